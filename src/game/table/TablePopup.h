#pragma once
// A message panel over the table: a dimmed backdrop that swallows every touch, a framed box
// with an optional title ribbon, texts and pill buttons, and a short pop-in when shown. The
// box shrinks to fit a screen too small for it.

#include <string>
#include <vector>

#include "platform/Renderer.h"
#include "scene/Component.h"
#include "scene/Rgba.h"
#include "scene/Sprite.h"

namespace tessaly {

class CanvasGroup;
class Image;
class TableButton;
class Text;

class TablePopup : public Component {
 public:
  // The pictures and fonts popups are drawn with; invalid sprites draw plain boxes.
  struct Look {
    Sprite frame;   // nine-slice panel
    Sprite header;  // nine-slice title ribbon
    FontId titleFont = 0;
    FontId textFont = 0;
  };

  static constexpr float ShowSeconds = 0.25f;
  static constexpr Rgba TextColor{0.24f, 0.28f, 0.34f, 1};
  static constexpr Rgba CaptionColor{0.50f, 0.54f, 0.60f, 1};

  // Makes the popup node (hidden) under parent, with its box (child "Box") of the given size.
  static TablePopup* Create(Node* parent, const std::string& name, Vec2 boxSize, const Look& look);

  Node* Box() const { return box_; }
  const Look& GetLook() const { return look_; }
  // A ribbon across the top edge of the box carrying the title.
  Text* SetTitle(const std::string& title);
  // A centred line in the box at height y; an invalid colour (alpha 0) means TextColor.
  Text* AddText(const std::string& name, const std::string& value, float y, float size,
                FontId font, Rgba color = {0, 0, 0, 0});
  // A pill button in the box, centred at height y.
  TableButton* AddButton(const std::string& name, const std::string& label, const Sprite& pill,
                         float y, Vec2 size);
  // A decoration that pulses gently while the popup is shown, starting after delay seconds.
  void AddTwinkle(Node* node, float delay);
  // Extra height the box needs above its rectangle (a ribbon or picture reaching out).
  void SetOverhang(float units) { overhang_ = units; }

  // Shows the popup with its fade and pop-in (real time), on top of the other popups.
  void Show();
  void Hide();
  bool Shown() const;
  // Fits the box to the screen again (after a change of orientation).
  void Refit();

 private:
  float FitScale() const;
  void Place(float fit);

  Look look_;
  Node* box_ = nullptr;
  Image* backdrop_ = nullptr;
  CanvasGroup* boxGroup_ = nullptr;
  float overhang_ = 0;
  struct Twinkle {
    Node* node;
    float delay;
  };
  std::vector<Twinkle> twinkles_;
};

}  // namespace tessaly
