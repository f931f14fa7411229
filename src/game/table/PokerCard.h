#pragma once
// The picture of one card on the table and its touch handling: face, back and shadow, the
// grey tint, the two sizes, and every animation the game asks of a card (deal flight,
// glide, flight to the collection, turning up, flying back to the stock, the refusal shake).
// Its logical state (suit, number, place) is the table's CardData of the same id.

#include <functional>
#include <string>

#include "game/engine/CardSuit.h"
#include "platform/Geometry.h"
#include "scene/Component.h"
#include "scene/Sprite.h"
#include "scene/Tween.h"
#include "scene/Vec3.h"

namespace tessaly {

class Image;
class NewGamePage;
class PointerTarget;
struct PointerEvent;

class ScaleAdjust;

class PokerCard : public Component {
 public:
  static constexpr float SmallWidth = 66;
  static constexpr float SmallHeight = 95;

  PokerCard(NewGamePage& page, int id) : page_(page), id_(id) {}

  // Builds the card's parts under its node ("Content/shadow", face, back), draws face and
  // back in the player's styles and leaves it face down at where the node stands.
  void Initialize(CardSuit suit, int number);

  int Id() const { return id_; }
  // "Red" for hearts and diamonds, "Black" for spades and clubs.
  const std::string& CardColor() const { return cardColor_; }

  // --- dressing ---------------------------------------------------------------------
  // Draws the face in the face style of the settings (style 0: no face picture).
  void RefreshCardFace();
  // Draws the back in the back style of the settings.
  void RefreshCardBack();
  const Sprite& FaceSprite() const;
  const Sprite& BackSprite() const;

  // --- positions -------------------------------------------------------------------
  Vec3 CurrentPosition() const;
  void SetCurrentPosition(Vec3 position);
  Vec3 TargetPosition;
  // The slot a layout sent the card to; returns into the column measure from it.
  Vec3 TargetPosByTween;
  void SetCurrentAndTargetPosition(Vec3 position);
  // True from the first drag movement until the release is handled.
  bool DragOrNot = false;

  // --- visual state -----------------------------------------------------------------
  // Shows the face (true) or the back at once.
  void SetCardFrontActive(bool isActive);
  bool FrontShown() const { return frontShown_; }
  void SetCardShadow(bool show);
  // The location code decides the shadow: only a face-up card in a column casts one.
  void RefreshShadowForColumn(int cardColumn);
  void SetMaskEnable(bool showmask);
  bool Masked() const { return masked_; }
  // Big cards are drawn at their pictures' own size, small ones at 66 × 95.
  void SetCardSize(bool big);
  // Whether a press on the face or on the back reaches the page.
  void SetFacePressEnabled(bool on) { facePress_ = on; }
  void SetBackPressEnabled(bool on) { backPress_ = on; }
  bool BackPressEnabled() const { return backPress_; }
  void SetDragEnabled(bool on) { dragEnabled_ = on; }

  // --- animations --------------------------------------------------------------------
  // Flight of a deal; returns the wait before the next card of the same deal (0.03 s).
  float DealCard(Vec3 targetPos, float delay, bool opencard, bool refreshSite);
  void DealCard(Vec3 targetPos, float time, float delay, bool opencard, bool refreshSite);
  // Glide used by layout, returns and undo; completes a running glide first.
  void MoveTo(Vec3 targetPos, float time, float delay, bool resetParent);
  // Flight to a collected pile above the table.
  void MoveToForCollect(Vec3 targetPos, float time, float delay, bool resetParent);
  // Turns the card face up; ignored while a turn runs.
  void CardBackToOpen(float time, float delay);
  // Flight back to the stock from a column, turning face down on the way.
  void OpenToBack(Vec3 targetPos, float time, float delay, int fromColumn,
                  std::function<void()> callback);
  // Refusal shake on game time; always ends where it started.
  void Shake();
  // Finishes a running glide at once (its completion runs).
  void CompleteGlide();
  bool Gliding() const { return glide_.IsActive(); }
  bool Turning() const { return backtoopen_; }
  bool Shaking() const { return shakeornot_; }

  // Puts the card into the container its location code names, keeping where it is drawn.
  void SetParentToColumn();

  // The face part (press target) and the card's on-screen size in table units.
  Node* FaceNode() const { return face_; }
  float DrawnHeight() const { return size_.y; }
  float DrawnWidth() const { return size_.x; }

 private:
  NewGamePage& page_;
  int id_;
  CardSuit suit_ = CardSuit::Spade;
  int number_ = 1;
  std::string cardColor_ = "Black";
  Node* content_ = nullptr;
  Node* shadow_ = nullptr;
  Node* face_ = nullptr;
  Node* back_ = nullptr;
  Image* faceImage_ = nullptr;
  Image* backImage_ = nullptr;
  Image* shadowImage_ = nullptr;
  Vec2 size_{SmallWidth, SmallHeight};
  Vec2 bigSize_{92, 132};
  Tween glide_;
  bool frontShown_ = false;
  bool masked_ = false;
  bool facePress_ = true;
  bool backPress_ = false;
  bool dragEnabled_ = false;  // may carry the selection (set on pick-up)
  // What the running glide keeps from the player: a glide into place takes no touches, a
  // flight to the collection no presses. Only while it runs, however it ends.
  bool glideHoldsPress_ = false;
  bool glideHoldsTouch_ = false;
  bool backtoopen_ = false;
  bool shakeornot_ = false;
  ScaleAdjust* scaleAdjust_ = nullptr;  // the settle after a landing
  Vec2 lastDragCanvas_;

  void SetScaleToScale();
  void HoldTouchesWhileGliding(bool press, bool touch);
  bool PressHeld() const { return (glideHoldsPress_ || glideHoldsTouch_) && glide_.IsActive(); }
  bool TouchHeld() const { return glideHoldsTouch_ && glide_.IsActive(); }
  void OnFaceDown(const PointerEvent& event);
  void OnFaceDrag(const PointerEvent& event);
  void OnFaceUp(const PointerEvent& event);
  Vec2 ToCanvas(Vec2 screen) const;
};

}  // namespace tessaly
