#pragma once
// The welcome of a player's very first game: a short word about the guided game and the
// button that starts it. The back key does nothing here; the panel is destroyed once the
// guided game starts.

#include <string>

#include "panels/BasePopupPanel.h"

namespace tessaly {

class TablePopup;
struct PanelStyle;

class FirstGamePanel : public BasePopupPanel {
 public:
  static constexpr const char* Path = "Prefabs/FirstGamePanel";
  static FirstGamePanel* Instance;

  static Node* Build(Node* parent, const PanelStyle& style);
  // Creates the panel on the main panel canvas and shows it; null without its template.
  static FirstGamePanel* Open(PanelFromSource from);

  void ShowPanel() override;
  // 1: the rules are shown when the guided game starts; 2: they are not; then HidePanel.
  void OnClick(int index);
  // Starts the guided game and destroys the panel.
  void HidePanel() override;

 protected:
  void OnDestroy() override;
  void DeviceChangeOnOnScreenChange() override;

 private:
  TablePopup* popup_ = nullptr;
  bool hidden_ = false;
};

}  // namespace tessaly
