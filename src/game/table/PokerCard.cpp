/*
 * Builds one card out of scene nodes, dresses them with the page's pictures, animates them and
 * passes touches on to the page. Flights move the card's own node while turns narrow and widen its
 * children, so both can run at once. The flights share one handle, glide_: each new one first
 * completes the one before, which runs its ending, and then sets which touches it holds back.
 * Endings read the card's column from the page's table by id, so the state at landing decides the
 * parent. Initialize has to run first, as the node pointers are null before it.
 */
#include "game/table/PokerCard.h"

#include "game/celebration/effects/ScaleAdjust.h"
#include "game/celebration/effects/ScaleEffect1.h"
#include "game/engine/CardLocation.h"
#include "game/table/CardArtwork.h"
#include "game/engine/CardSuit.h"
#include "game/table/NewGamePage.h"
#include "scene/Canvas.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/PointerTarget.h"
#include "scene/Scene.h"
#include "scene/Sequence.h"
#include "scene/TweenManager.h"

namespace tessaly {

namespace {
constexpr Rgba kCardGray{199 / 255.0f, 199 / 255.0f, 199 / 255.0f, 1};
constexpr Vec2 kSmallShadow{76, 105};
// Both shadows have fixed sizes: the small one is 10 units larger than the 66 × 95 card each way,
// while the big one does not follow the size of the card's picture.
constexpr Vec2 kBigShadow{102.5f, 156};
}  // namespace

void PokerCard::Initialize(CardSuit suit, int number) {
  suit_ = suit;
  number_ = number;
  Node& node = GetNode();
  node.SetName(CardName(suit, number));
  node.SetLocalScale({1, 1, 1});
  // The settle after a landing, and the pulse the win animations switch on.
  if (!scaleAdjust_) {
    scaleAdjust_ = node.AddComponent<ScaleAdjust>();
    node.AddComponent<ScaleEffect1>()->Initialize(0.8f, 0.7f, 0.2f, false);
  }
  content_ = node.CreateChild("Content");
  shadow_ = content_->CreateChild("shadow");
  TablePicture shadow = page_.GetGameScreenSprite("card_shadow");
  shadowImage_ = shadow_->AddComponent<Image>(shadow.sprite);
  shadowImage_->raycastTarget = false;
  // Without its picture the shadow would be a solid block.
  shadowImage_->invisible = !shadow.Valid();
  face_ = content_->CreateChild("face");
  faceImage_ = face_->AddComponent<Image>();
  auto* press = face_->AddComponent<PointerTarget>();
  press->onPointerDown = [this](const PointerEvent& e) { OnFaceDown(e); };
  press->onDrag = [this](const PointerEvent& e) { OnFaceDrag(e); };
  press->onPointerUp = [this](const PointerEvent& e) { OnFaceUp(e); };
  back_ = node.CreateChild("back");
  backImage_ = back_->AddComponent<Image>();
  auto* button = back_->AddComponent<PointerTarget>();
  button->onClick = [this](const PointerEvent&) {
    if (backPress_ && back_->ActiveInHierarchy()) page_.ClickCardBackToOpen(*this);
  };
  // The back goes first: no face picture is set yet, so a valid back gives bigSize_ its size, and
  // a valid face then replaces it. With the face missing, the back's size stays.
  RefreshCardBack();
  RefreshCardFace();
  SetCardFrontActive(false);
  SetCardShadow(false);
  TargetPosition = TargetPosByTween = CurrentPosition();
}

void PokerCard::RefreshCardFace() {
  cardColor_ = CardColorOf(suit_);
  TablePicture face = page_.CardFacePicture(suit_, number_);
  faceImage_->sprite = face.sprite;
  if (face.Valid()) bigSize_ = face.size;
  SetCardSize(true);
}

void PokerCard::RefreshCardBack() {
  TablePicture back = page_.CardBackPicture();
  backImage_->sprite = back.sprite;
  // The big layout follows the face; a missing face leaves the back's own size.
  if (back.Valid() && !faceImage_->sprite.Valid()) bigSize_ = back.size;
  if (face_) SetCardSize(true);
}

const Sprite& PokerCard::FaceSprite() const { return faceImage_->sprite; }
const Sprite& PokerCard::BackSprite() const { return backImage_->sprite; }

Vec3 PokerCard::CurrentPosition() const { return GetNode().LocalPosition(); }

void PokerCard::SetCurrentPosition(Vec3 position) { GetNode().SetLocalPosition(position); }

void PokerCard::SetCurrentAndTargetPosition(Vec3 position) {
  TargetPosition = position;
  SetCurrentPosition(position);
}

void PokerCard::SetCardFrontActive(bool isActive) {
  frontShown_ = isActive;
  back_->SetActive(!isActive);
  face_->SetActive(isActive);
  // The shadow has two switches: this one enables its image along with the face, SetCardShadow
  // activates its node. Both must be on for it to be drawn, so a face-down card shows none.
  shadowImage_->SetEnabled(isActive);
}

void PokerCard::SetCardShadow(bool show) { shadow_->SetActive(show); }

void PokerCard::RefreshShadowForColumn(int cardColumn) {
  SetCardShadow(CardLocation::IsColumn(cardColumn) && frontShown_);
}

void PokerCard::SetMaskEnable(bool showmask) {
  masked_ = showmask;
  faceImage_->color = showmask ? kCardGray : Rgba{};
}

void PokerCard::SetCardSize(bool big) {
  (void)big;  // the page's layout decides, as it does for every card
  bool useBig = page_.UsePokerBig();
  size_ = useBig ? bigSize_ : Vec2{SmallWidth, SmallHeight};
  Vec2 shadow = useBig ? kBigShadow : kSmallShadow;
  // Face and back get the same size, so a turn does not change the card's outline.
  face_->SetSizeDelta(size_);
  back_->SetSizeDelta(size_);
  shadow_->SetSizeDelta(shadow);
}

// --- animations --------------------------------------------------------------------------

float PokerCard::DealCard(Vec3 targetPos, float delay, bool opencard, bool refreshSite) {
  DealCard(targetPos, 0.03f, delay, opencard, refreshSite);
  return 0.03f;
}

void PokerCard::DealCard(Vec3 targetPos, float time, float delay, bool opencard,
                         bool refreshSite) {
  CompleteGlide();
  // Comes after CompleteGlide because the flags describe the flight about to start. Both false
  // leave the face open to touches during a deal.
  HoldTouchesWhileGliding(false, false);
  auto& tweens = GetScene().Tweens();
  glide_ = tweens.MoveLocal(&GetNode(), targetPos, time)
               .SetDelay(delay)
               .SetEase(Ease::Linear)
               .SetUpdate(true)
               .OnComplete([this, targetPos, refreshSite] {
                 // Set before the parent changes, because targetPos is local to the parent the
                 // card flew under; SetParentToColumn then keeps the card where it is drawn.
                 SetCurrentAndTargetPosition(targetPos);
                 content_->SetLocalScale({1, 1, 1});
                 SetScaleToScale();
                 page_.OnCardLanded(*this, refreshSite);
                 // Landing puts the card on top of its column, so the deal ends in order.
                 SetParentToColumn();
                 GetNode().SetAsLastSibling();
               });
  // The turn waits for the landing: with time 0.03 and delay 0.3 it starts at 0.33, and its two
  // halves of 0.1 end at about 0.53.
  if (opencard) CardBackToOpen(0.1f, time + delay);
}

void PokerCard::MoveTo(Vec3 targetPos, float time, float delay, bool resetParent) {
  CompleteGlide();
  HoldTouchesWhileGliding(true, true);
  glide_ = GetScene()
               .Tweens()
               .MoveLocal(&GetNode(), targetPos, time)
               .SetDelay(delay)
               .SetEase(Ease::OutQuad)
               .SetUpdate(true)
               .OnComplete([this, targetPos, resetParent] {
                 SetCurrentAndTargetPosition(targetPos);
                 SetScaleToScale();
                 if (resetParent) SetParentToColumn();
               });
}

void PokerCard::MoveToForCollect(Vec3 targetPos, float time, float delay, bool resetParent) {
  CompleteGlide();
  HoldTouchesWhileGliding(true, false);
  Node* selection = page_.SelectionContainer();
  // The card rises above the table only when its flight starts.
  auto sequence = GetScene().Tweens().CreateSequence();
  sequence.AppendInterval(delay);
  sequence.AppendCallback([this, selection] { GetNode().SetParent(selection, true); });
  // The parent has already changed when this step runs, so targetPos is measured in the selection
  // container, not in the column the card left.
  sequence.Append(GetScene().Tweens().MoveLocal(&GetNode(), targetPos, time).SetEase(Ease::OutQuad));
  sequence.SetUpdate(true).SetLink(&GetNode()).SetTarget(&GetNode()).OnComplete([this, targetPos, resetParent] {
    SetCurrentAndTargetPosition(targetPos);
    SetScaleToScale();
    if (page_.Table().Card(id_).CardNumber == 13) SetCardShadow(true);
    // Read at landing, not at the start of the flight. A card whose column code is 9 or lower
    // stays in the selection container even when resetParent is true.
    if (resetParent && page_.Table().Card(id_).CardColumn > 9) SetParentToColumn();
  });
  glide_ = sequence;
}

void PokerCard::CardBackToOpen(float time, float delay) {
  if (backtoopen_) return;
  backtoopen_ = true;
  auto& tweens = GetScene().Tweens();
  // A turn has two halves of the given time: the back narrows to nothing, the sides swap, then
  // Content widens. A time of 0.1 makes a turn of 0.2 after the delay.
  tweens.ScaleX(back_, 0, time)
      .SetDelay(delay)
      .SetEase(Ease::Linear)
      .SetUpdate(true)
      .SetLink(&GetNode())
      .OnComplete([this, time] {
        // Content must be at zero width before the face is switched on, or the face would appear
        // at full width and then jump to nothing.
        content_->SetLocalScale({0, 1, 1});
        SetCardFrontActive(true);
        // The back is hidden by now, so its width can be restored unseen for the next time it is
        // shown.
        back_->SetLocalScale({1, 1, 1});
        // Has to follow SetCardFrontActive, since it tests frontShown_.
        RefreshShadowForColumn(page_.Table().Card(id_).CardColumn);
        GetScene()
            .Tweens()
            .ScaleX(content_, 1, time)
            .SetEase(Ease::Linear)
            .SetUpdate(true)
            .SetLink(&GetNode())
            .OnComplete([this] { backtoopen_ = false; });
      });
}

void PokerCard::OpenToBack(Vec3 targetPos, float time, float delay, int fromColumn,
                           std::function<void()> callback) {
  // Narrowing and flight share time and delay and so end together, then the back widens for the
  // same time again. With a delay of 0.2 and a time of 0.1 the callback comes at 0.4. glide_
  // covers only the flight, so Gliding() does not report the widening.
  CompleteGlide();
  HoldTouchesWhileGliding(false, false);
  int leftColumn = fromColumn;
  auto& tweens = GetScene().Tweens();
  // The column it left is laid out again as soon as the card has narrowed away.
  tweens.ScaleX(content_, 0, time)
      .SetDelay(delay)
      .SetEase(Ease::Linear)
      .SetUpdate(true)
      .SetLink(&GetNode())
      .OnComplete([this, leftColumn] {
        content_->SetLocalScale({1, 1, 1});
        page_.OnCardLeftForStock(leftColumn);
      });
  glide_ = tweens.MoveLocal(&GetNode(), targetPos, time)
               .SetDelay(delay)
               .SetEase(Ease::Linear)
               .SetUpdate(true)
               .OnComplete([this, targetPos, time, callback] {
                 SetCardFrontActive(false);
                 SetCurrentAndTargetPosition(targetPos);
                 back_->SetLocalScale({0, 1, 1});
                 GetScene()
                     .Tweens()
                     .ScaleX(back_, 1, time)
                     .SetEase(Ease::Linear)
                     .SetUpdate(true)
                     .SetLink(&GetNode())
                     .OnComplete([this, callback] {
                       // This activates the shadow's node only; its image was disabled with the
                       // face, so the shadow appears once the card is turned up again.
                       SetCardShadow(true);
                       SetScaleToScale();
                       SetParentToColumn();
                       if (callback) callback();
                     });
               });
}

void PokerCard::Shake() {
  // A second shake started midway would take the displaced position as its resting place and leave
  // the card off its slot.
  if (shakeornot_) return;
  shakeornot_ = true;
  Vec3 p = CurrentPosition();
  auto& tweens = GetScene().Tweens();
  auto sequence = tweens.CreateSequence();
  // From x = 100 the card goes to 111, 89, 111 and back to 100, 0.05 s each, 0.2 s in all.
  const float xs[] = {p.x + 11, p.x - 11, p.x + 11, p.x};
  for (float x : xs) sequence.Append(tweens.MoveLocalX(&GetNode(), x, 0.05f));
  sequence.SetLink(&GetNode()).OnComplete([this, p] {
    SetCurrentPosition(p);
    shakeornot_ = false;
  });
}

void PokerCard::CompleteGlide() {
  if (glide_.IsActive()) glide_.Complete();
}

void PokerCard::HoldTouchesWhileGliding(bool press, bool touch) {
  glideHoldsPress_ = press;
  glideHoldsTouch_ = touch;
}

void PokerCard::SetScaleToScale() {
  if (scaleAdjust_) scaleAdjust_->SetScaleToScale();
}

void PokerCard::SetParentToColumn() {
  Node* container = page_.ContainerFor(page_.Table().Card(id_).CardColumn);
  // A null container leaves the card under its present parent.
  if (container && GetNode().Parent() != container) GetNode().SetParent(container, true);
}

// --- touches ---------------------------------------------------------------------------------

Vec2 PokerCard::ToCanvas(Vec2 screen) const {
  Canvas* canvas = GetNode().GetCanvas();
  return canvas ? canvas->ScreenToCanvas(screen) : screen;
}

void PokerCard::OnFaceDown(const PointerEvent& event) {
  // Recorded even when the press is held back or disabled, so that a drag measures from where the
  // finger went down.
  lastDragCanvas_ = ToCanvas(event.position);
  if (facePress_ && !PressHeld()) page_.OnCardPress(*this);
}

void PokerCard::OnFaceDrag(const PointerEvent& event) {
  if (!dragEnabled_ || TouchHeld()) return;
  Vec2 p = ToCanvas(event.position);
  // Each step is the movement since the last handled event, not since the press: from (100, 200)
  // to (110, 195) gives (10, -5, 0), which the page applies to the selection.
  Vec3 delta{p.x - lastDragCanvas_.x, p.y - lastDragCanvas_.y, 0};
  lastDragCanvas_ = p;
  DragOrNot = true;
  page_.DragSelection(delta);
}

void PokerCard::OnFaceUp(const PointerEvent&) {
  // Tests TouchHeld, not PressHeld, so a release still reaches the page during a flight to the
  // collection, which blocks new presses only.
  if (!TouchHeld()) page_.OnCardRelease(*this);
}

}  // namespace tessaly
