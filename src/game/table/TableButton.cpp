/*
 * Builds three kinds of button from scene nodes and gives them one shared press behaviour. The
 * factory functions attach the button component first and fill in its picture and texts
 * afterwards, so the pointer wiring in Awake uses none of those. Pointer events set and clear the
 * held state, which Update reads to repeat the action. The usable flag is tested at each press,
 * click and repeat, so it takes effect even in the middle of a press.
 */
#include "game/table/TableButton.h"

#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/PointerTarget.h"
#include "scene/Scene.h"
#include "scene/Text.h"
#include "scene/TextSizeGroup.h"

#include <algorithm>

namespace tessaly {

TableButton* TableButton::Create(Node* parent, const std::string& name, const std::string& label,
                                 Sprite plate, FontId font, Vec2 position, Vec2 size) {
  Node* node = parent->CreateChild(name);
  node->SetLocalPosition({position.x, position.y, 0});
  node->SetSizeDelta(size);
  auto* image = node->AddComponent<Image>(plate);
  image->sliced = false;
  image->color = Rgba{0.16f, 0.32f, 0.22f, 1};
  Node* textNode = node->CreateChild("Text");
  textNode->SetSizeDelta({size.x * 0.9f, size.y * 0.8f});
  // The smaller limit wins: a 200 by 60 plate gets min(24, 28) = 24 units before any shrinking.
  auto* text = textNode->AddComponent<Text>(label, font, std::min(size.y * 0.4f, size.x * 0.14f));
  text->shrinkToFit = true;  // long words in some languages
  // The label lets the pointer through, so the plate's node takes the press.
  text->raycastTarget = false;
  auto* button = node->AddComponent<TableButton>();
  button->image_ = image;
  button->text_ = text;
  return button;
}

TableButton* TableButton::CreatePill(Node* parent, const std::string& name, const std::string& label,
                                     Sprite pill, FontId font, Vec2 position, Vec2 size) {
  Node* node = parent->CreateChild(name);
  node->SetLocalPosition({position.x, position.y, 0});
  node->SetSizeDelta(size);
  auto* image = node->AddComponent<Image>(pill);
  // Slicing needs borders in the picture; with them the ends keep their shape when the pill is
  // stretched.
  image->sliced = pill.HasBorders();
  image->color = pill.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.20f, 0.55f, 0.30f, 1};
  // The pill's lower part is its drop shadow, so the label sits a little above the middle.
  const float lift = pill.Valid() ? size.y * 0.04f : 0;
  // The text size also sets the side margins: a 300 by 100 pill gets min(36, 34) = 34, which
  // leaves a label box 300 - 68 = 232 wide.
  const float textSize = std::min(size.y * 0.36f, 34.0f);
  const Vec2 labelBox{size.x - 2 * textSize, size.y * 0.6f};
  Node* shadowNode = node->CreateChild("Shadow");
  shadowNode->SetLocalPosition({0, lift - 2, 0});
  shadowNode->SetSizeDelta(labelBox);
  auto* shadow = shadowNode->AddComponent<Text>(label, font, textSize);
  shadow->shrinkToFit = true;
  shadow->color = Rgba{0, 0, 0, 0.28f};
  shadow->raycastTarget = false;
  Node* textNode = node->CreateChild("Text");
  textNode->SetLocalPosition({0, lift, 0});
  textNode->SetSizeDelta(labelBox);
  auto* text = textNode->AddComponent<Text>(label, font, textSize);
  text->shrinkToFit = true;
  text->raycastTarget = false;
  auto* button = node->AddComponent<TableButton>();
  button->image_ = image;
  button->text_ = text;
  button->shadow_ = shadow;
  // A pill shrinks under the finger, unlike the other kinds, which keep the default of 1.1 and
  // grow.
  button->PressScale = 0.95f;
  return button;
}

TableButton* TableButton::CreateIcon(Node* parent, const std::string& name, const std::string& label,
                                     Sprite icon, FontId font, Vec2 position, float iconSize) {
  // The fallback plate never gets the icon flag, so HasIcon is false for it and SetIconLayout
  // leaves it alone. An icon size of 100 gives a plate of 220 by 90.
  if (!icon.Valid()) {
    return Create(parent, name, label, icon, font, position, {iconSize * 2.2f, iconSize * 0.9f});
  }
  Node* node = parent->CreateChild(name);
  node->SetLocalPosition({position.x, position.y, 0});
  node->SetSizeDelta({iconSize, iconSize});
  auto* image = node->AddComponent<Image>(icon);
  Node* textNode = node->CreateChild("Text");
  // The label box is 30 high and centred 16 below the icon's lower edge, which leaves a gap of 1
  // unit between them.
  textNode->SetLocalPosition({0, -iconSize / 2 - 16, 0});
  textNode->SetSizeDelta({iconSize * 2, 30});  // neighbouring buttons stand about 170 units apart
  auto* text = textNode->AddComponent<Text>(label, font, 22);
  text->shrinkToFit = true;
  text->raycastTarget = false;
  auto* button = node->AddComponent<TableButton>();
  button->image_ = image;
  button->text_ = text;
  button->icon_ = true;
  return button;
}

void TableButton::SetIconLayout(float iconSize, bool showLabel) {
  if (!icon_) return;
  GetNode().SetSizeDelta({iconSize, iconSize});
  // The label hangs from the icon's lower edge, so its place must follow each change of size.
  text_->GetNode().SetLocalPosition({0, -iconSize / 2 - 16, 0});
  text_->GetNode().SetActive(showLabel);
}

void TableButton::Awake() {
  auto* target = GetNode().AddComponent<PointerTarget>();
  target->onPointerDown = [this](const PointerEvent&) {
    if (!usable_) return;
    GetNode().SetLocalScale({PressScale, PressScale, PressScale});
    pointDown_ = true;
    // Counting starts at the press, so the first repeat comes one full interval later. Real time
    // keeps it independent of the game clock.
    startDownTime_ = GetScene().Time().RealTime();
  };
  // Does not test the usable flag, so a button disabled while held still returns to its normal
  // size.
  target->onPointerUp = [this](const PointerEvent&) {
    GetNode().SetLocalScale({1, 1, 1});
    pointDown_ = false;
  };
  target->onClick = [this](const PointerEvent&) {
    if (usable_ && onRelease) onRelease();
  };
}

void TableButton::Update(float) {
  if (!pointDown_ || !PerTimeAction || !usable_) return;
  double now = GetScene().Time().RealTime();
  // With 0.5 s and a press at 10.0, the action runs in the first frame at or after 10.5. The next
  // interval counts from that frame, so a long frame causes one repeat and not a burst.
  if (now - startDownTime_ >= ActionPerTime) {
    PerTimeAction();
    startDownTime_ = now;
  }
  // Ends the hold on a release seen by the input itself, even if this button gets no pointer-up
  // event.
  if (GetScene().Input().ReleasedThisFrame()) pointDown_ = false;
}

void TableButton::SetUsable(bool usable) {
  usable_ = usable;
  if (image_) image_->color.a = usable ? 1.0f : 0.45f;
  if (text_) text_->color.a = usable ? 1.0f : 0.45f;
  // The shadow is switched off rather than faded, as it would show through the half-transparent
  // label.
  if (shadow_) shadow_->GetNode().SetActive(usable);
}

std::string TableButton::Label() const { return text_ ? text_->GetText() : std::string(); }

// Label and shadow join the same group, so both shrink to one size and stay aligned.
void TableButton::ShareLabelSize(const std::shared_ptr<TextSizeGroup>& group) {
  if (text_) text_->SetSizeGroup(group);
  if (shadow_) shadow_->SetSizeGroup(group);
}

void TableButton::SetLabel(const std::string& label) {
  if (text_) text_->SetText(label);
  if (shadow_) shadow_->SetText(label);
}

}  // namespace tessaly
