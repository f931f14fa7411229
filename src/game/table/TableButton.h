#pragma once
// A table button: a plate with a label that grows a little while pressed and acts on
// release; optionally it repeats its action every ActionPerTime seconds of real time while
// held (the undo button).

#include <functional>
#include <memory>
#include <string>

#include "platform/Renderer.h"
#include "scene/Component.h"
#include "scene/Sprite.h"

namespace tessaly {

class Image;
class Text;
class TextSizeGroup;

class TableButton : public Component {
 public:
  // Makes a named button node under parent, centred at the given position.
  static TableButton* Create(Node* parent, const std::string& name, const std::string& label,
                             Sprite plate, FontId font, Vec2 position, Vec2 size);
  // Makes a glossy pill button: the stretched pill picture with a white shadowed label, or a
  // plain coloured bar of the same size when the picture is missing.
  static TableButton* CreatePill(Node* parent, const std::string& name, const std::string& label,
                                 Sprite pill, FontId font, Vec2 position, Vec2 size);
  // Makes a round icon button with its label underneath; without an icon picture it falls
  // back to a labelled plate of the same width.
  static TableButton* CreateIcon(Node* parent, const std::string& name, const std::string& label,
                                 Sprite icon, FontId font, Vec2 position, float iconSize);

  std::function<void()> onRelease;
  // Long-press repeat: runs every ActionPerTime while the pointer stays down.
  std::function<void()> PerTimeAction;
  float ActionPerTime = 0.5f;
  float PressScale = 1.1f;

  // A button that is not usable is dimmed and ignores presses.
  void SetUsable(bool usable);
  bool Usable() const { return usable_; }
  void SetLabel(const std::string& label);
  // The label (and its shadow) takes one size with the other labels of the group: the buttons
  // of one row read alike.
  void ShareLabelSize(const std::shared_ptr<TextSizeGroup>& group);
  // The label's text (empty for a button without one).
  std::string Label() const;
  // Whether the button is an icon with its label underneath (CreateIcon with a picture).
  bool HasIcon() const { return icon_; }
  // Places an icon button: its size, and whether the label shows underneath.
  void SetIconLayout(float iconSize, bool showLabel);

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDisable() override { pointDown_ = false; }

 private:
  Image* image_ = nullptr;
  Text* text_ = nullptr;
  Text* shadow_ = nullptr;  // pill buttons: the dark copy under the label
  bool usable_ = true;
  bool icon_ = false;
  bool pointDown_ = false;
  double startDownTime_ = 0;
};

}  // namespace tessaly
