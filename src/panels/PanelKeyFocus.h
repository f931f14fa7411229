#pragma once
// Keyboard focus over the buttons of the topmost panel, for every panel alike: Tab, Right and
// Down go to the next button (in reading order: top to bottom, left to right), Shift+Tab, Left
// and Up to the one before, Enter or Space presses it as a tap would. Escape stays the back key.
// The buttons are those a panel names for the driver (PanelLayer::NameTarget).

#include <memory>
#include <string>
#include <vector>

#include "scene/Component.h"

namespace tessaly {

class FocusRing;
class Node;
struct PlatformEvent;

class PanelKeyFocus : public Component {
 public:
  static PanelKeyFocus* Instance;

  PanelKeyFocus();
  ~PanelKeyFocus() override;

  // The focused button's driver name, empty when no panel has the focus.
  std::string FocusedName() const;

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  struct Target {
    std::string name;
    Node* node;
  };
  void OnKey(const PlatformEvent& event);
  // The named buttons on screen under the topmost panel, in reading order.
  std::vector<Target> TopPanelTargets() const;
  void Refresh();

  std::unique_ptr<FocusRing> ring_;
  std::string focused_;
  bool used_ = false;
  int keyConnection_ = 0;
};

}  // namespace tessaly
