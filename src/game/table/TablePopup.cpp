/*
 * Builds a popup as a full-size backdrop with a box inside it, and animates the two separately.
 * Create leaves the node inactive; titles, texts and buttons are then added as children of the
 * box, and Show activates the node and starts the tweens that Hide ends. Show and Refit both take
 * the box's scale from FitScale and its position from Place. Both of those read the overhang, so a
 * change to it while the popup is shown takes effect only at the next Refit or Show.
 */
#include "game/table/TablePopup.h"

#include <algorithm>

#include "game/table/TableButton.h"
#include "scene/Canvas.h"
#include "scene/CanvasGroup.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

namespace {

constexpr float kDimAlpha = 0.55f;
constexpr float kStartScale = 0.7f;
constexpr float kMargin = 24;  // kept free around a box on a small screen
constexpr Rgba kPlainFrame{0.96f, 0.97f, 0.98f, 1};
constexpr Rgba kPlainHeader{0.22f, 0.45f, 0.85f, 1};

}  // namespace

TablePopup* TablePopup::Create(Node* parent, const std::string& name, Vec2 boxSize,
                               const Look& look) {
  Node* node = parent->CreateChild(name);
  // Anchors at opposite corners with a zero size delta stretch the node over its whole parent, so
  // the backdrop follows a change of screen size by itself.
  node->SetAnchors({0, 0}, {1, 1});
  node->SetSizeDelta({0, 0});
  node->SetAnchoredPosition({0, 0});
  auto* backdrop = node->AddComponent<Image>();
  backdrop->color = Rgba{0, 0, 0, kDimAlpha};

  Node* box = node->CreateChild("Box");
  box->SetSizeDelta(boxSize);
  auto* frame = box->AddComponent<Image>(look.frame);
  frame->sliced = look.frame.HasBorders();
  frame->color = look.frame.Valid() ? Rgba{1, 1, 1, 1} : kPlainFrame;

  auto* popup = node->AddComponent<TablePopup>();
  popup->look_ = look;
  popup->box_ = box;
  popup->backdrop_ = backdrop;
  popup->boxGroup_ = box->AddComponent<CanvasGroup>();
  node->SetActive(false);
  return popup;
}

Text* TablePopup::SetTitle(const std::string& title) {
  Vec2 size = box_->SizeDelta();
  Node* ribbon = box_->CreateChild("Header");
  ribbon->SetSizeDelta({size.x * 0.78f, 92});
  ribbon->SetLocalPosition({0, size.y / 2 - 6, 0});
  auto* image = ribbon->AddComponent<Image>(look_.header);
  image->sliced = look_.header.HasBorders();
  image->color = look_.header.Valid() ? Rgba{1, 1, 1, 1} : kPlainHeader;
  image->raycastTarget = false;
  const Vec2 titleBox{size.x * 0.78f - 80, 70};
  Node* shadowNode = ribbon->CreateChild("Shadow");
  shadowNode->SetLocalPosition({0, -3, 0});
  shadowNode->SetSizeDelta(titleBox);
  auto* shadow = shadowNode->AddComponent<Text>(title, look_.titleFont, 40);
  shadow->shrinkToFit = true;
  shadow->color = Rgba{0, 0, 0, 0.3f};
  shadow->raycastTarget = false;
  Node* textNode = ribbon->CreateChild("Title");
  textNode->SetSizeDelta(titleBox);
  auto* text = textNode->AddComponent<Text>(title, look_.titleFont, 40);
  text->shrinkToFit = true;
  text->raycastTarget = false;
  // The ribbon is 92 high and centred 6 below the box's top edge, so it reaches 46 - 6 = 40 above
  // it. A larger overhang set earlier is kept, but a SetOverhang call after this one replaces the
  // value.
  overhang_ = std::max(overhang_, 40.0f);
  return text;
}

Text* TablePopup::AddText(const std::string& name, const std::string& value, float y, float size,
                          FontId font, Rgba color) {
  Node* node = box_->CreateChild(name);
  node->SetLocalPosition({0, y, 0});
  node->SetSizeDelta({box_->SizeDelta().x - 80, size * 1.6f});
  auto* text = node->AddComponent<Text>(value, font, size);
  text->shrinkToFit = true;  // a long line in some languages
  text->color = color.a > 0 ? color : TextColor;
  text->raycastTarget = false;
  return text;
}

TableButton* TablePopup::AddButton(const std::string& name, const std::string& label,
                                   const Sprite& pill, float y, Vec2 size) {
  return TableButton::CreatePill(box_, name, label, pill, look_.titleFont, {0, y}, size);
}

void TablePopup::Show() {
  Node& node = GetNode();
  node.SetActive(true);
  node.SetAsLastSibling();
  TweenManager& tweens = GetScene().Tweens();
  // A popup shown again during its own pop-in would otherwise have old and new tweens driving the
  // same scale and alpha.
  tweens.KillTweensOf(box_);
  tweens.KillTweensOf(backdrop_);
  tweens.KillTweensOf(boxGroup_);
  const float fit = FitScale();
  backdrop_->color.a = 0;
  tweens.Fade(backdrop_, kDimAlpha, ShowSeconds).SetUpdate(true).SetEase(Ease::OutQuad);
  boxGroup_->alpha = 0;
  tweens.Fade(boxGroup_, 1, ShowSeconds * 0.6f).SetUpdate(true).SetEase(Ease::OutQuad);
  Place(fit);
  // The pop-in starts at 0.7 of the fitted scale, not of full size: with a fit of 0.8 the box
  // grows from 0.56 to 0.8.
  box_->SetLocalScale({fit * kStartScale, fit * kStartScale, 1});
  tweens.Scale(box_, fit, ShowSeconds).SetUpdate(true).SetEase(Ease::OutBack);
  for (const Twinkle& twinkle : twinkles_) {
    tweens.KillTweensOf(twinkle.node);
    twinkle.node->SetLocalScale({0.6f, 0.6f, 1});
    tweens.Scale(twinkle.node, 1.15f, 0.7f)
        .SetDelay(twinkle.delay)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetUpdate(true);
  }
}

void TablePopup::AddTwinkle(Node* node, float delay) { twinkles_.push_back({node, delay}); }

void TablePopup::Hide() {
  TweenManager& tweens = GetScene().Tweens();
  for (const Twinkle& twinkle : twinkles_) tweens.KillTweensOf(twinkle.node);
  tweens.KillTweensOf(box_, true);
  tweens.KillTweensOf(backdrop_, true);
  tweens.KillTweensOf(boxGroup_, true);
  GetNode().SetActive(false);
}

bool TablePopup::Shown() const { return GetNode().ActiveSelf(); }

void TablePopup::Refit() {
  // A pop-in still running would go on scaling towards the old fit and undo the scale set below.
  // The fades are left alone, since they don't depend on the screen size.
  GetScene().Tweens().KillTweensOf(box_);
  const float fit = FitScale();
  Place(fit);
  box_->SetLocalScale({fit, fit, 1});
}

void TablePopup::Place(float fit) {
  // What reaches out above the box is balanced by moving the box down.
  box_->SetLocalPosition({0, -overhang_ * 0.5f * fit, 0});
}

// Returns the largest scale at which the box and its overhang keep the margin on each side, but
// never enlarges. A box 600 wide on a canvas 480 wide gets (480 - 48) / 600 = 0.72, if the height
// allows as much. The floor of 0.3 wins on a tiny canvas, where the box may then run over the
// margin. Without a canvas the box keeps its full size.
float TablePopup::FitScale() const {
  const Canvas* canvas = GetNode().GetCanvas();
  if (!canvas) return 1;
  Vec2 screen = canvas->CanvasSize();
  Vec2 size = box_->SizeDelta();
  float wide = (screen.x - 2 * kMargin) / size.x;
  float tall = (screen.y - 2 * kMargin) / (size.y + overhang_);
  return std::clamp(std::min(wide, tall), 0.3f, 1.0f);
}

}  // namespace tessaly
