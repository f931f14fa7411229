/*
 * Finds possible moves and plays them one by one as ghost cards on hintLayer_, leaving the real
 * cards where they are. HintCheck fills hintCheckList_ and sets showHint_; Update then calls
 * HintStep, which hands each entry to ShowHint at its time. Ghosts remove themselves after about a
 * second, while StopHints clears them at once.
 */
#include "game/table/NewGamePage.h"

#include "game/table/CardArtwork.h"
#include "game/table/PokerCard.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"
#include "scene/TweenManager.h"

namespace tessaly {

void NewGamePage::OnHintRelease() {
  if (Progress().Status != GameStatus::Playing || DealMaskOn()) return;
  Progress().StartPlayGame = true;
  HintCheck();
}

void NewGamePage::HintCheck() {
  if (Progress().Status != GameStatus::Playing || showHint_) return;
  CancelSelectCardList(true);
  haveCanMoveCards_ = table_.HintOperate(false, hintCheckList_);
  currentHintinfo_ = -1;
  // A negative delay makes the next HintStep show the first hint immediately, with the index
  // rising from -1 to 0.
  hintCheckDelay_ = -1;
  if (!hintCheckList_.empty()) showHint_ = true;
  // Having no move at all ends the game, so asking for a hint can bring up the game over panel.
  if (!haveCanMoveCards_) LostGame();
}

void NewGamePage::HintStep(float dt) {
  // Any press ends the hints, so the player never has to wait for them.
  if (GetScene().Input().IsPressed()) {
    StopHints();
    return;
  }
  hintCheckDelay_ -= dt;
  if (hintCheckDelay_ >= 0) return;
  // Slightly longer than the 1.1 seconds a moving ghost lives, so one hint is gone before the next
  // appears.
  hintCheckDelay_ = 1.25f;
  ++currentHintinfo_;
  int count = static_cast<int>(hintCheckList_.size());
  if (currentHintinfo_ < count) {
    hintLine_ = "Hint " + std::to_string(currentHintinfo_ + 1) + " of " + std::to_string(count);
    SetText(hintText_, hintLine_);
    ShowHint(hintCheckList_[static_cast<std::size_t>(currentHintinfo_)]);
  } else {
    showHint_ = false;
    hintLine_.clear();
    SetText(hintText_, "");
  }
}

Node* NewGamePage::MakeGhost(int cardId, Vec3 position, bool first) {
  const CardData& data = table_.Card(cardId);
  Node* ghost = hintLayer_->CreateChild("ghost");
  ghost->SetLocalPosition(position);
  PokerCard* card = CardView(cardId);
  Vec2 size{card->DrawnWidth(), card->DrawnHeight()};
  Node* face = ghost->CreateChild("face");
  face->SetSizeDelta(size);
  auto* image = face->AddComponent<Image>(data.IsBack ? card->BackSprite() : card->FaceSprite());
  image->raycastTarget = false;
  Node* glow = ghost->CreateChild(first ? "cardEffect" : "cardEffect_empty");
  // The glow reaches beyond the card in fixed proportion: a 66 by 95 card gets a 92 by 117 glow.
  glow->SetSizeDelta({size.x * 92 / 66, size.y * 117 / 95});
  auto* highlight = glow->AddComponent<Image>(GetGameScreenSprite(first ? "cardEffect" : "cardEffect_empty").sprite);
  highlight->raycastTarget = false;
  // The glow starts transparent and ShowHint fades it in, finding it by the name chosen above.
  highlight->color = Rgba{1, 1, 1, 0};
  return ghost;
}

void NewGamePage::ShowHint(const HintCardObj& hint) {
  auto& tweens = GetScene().Tweens();
  auto fadeInOut = [&](Node* ghost, const char* glowName) {
    auto* glow = ghost->Find(glowName)->GetComponent<Image>();
    tweens.Fade(glow, 1, 0.5f).SetUpdate(true).SetLink(ghost);
    tweens.Fade(glow, 0, 0.25f).SetDelay(1).SetUpdate(true).SetLink(ghost);
    // StopHints may destroy the ghost earlier, so the timer holds a weak reference and does
    // nothing if it is gone.
    After(1, true, [ghost = ghost->Weak()] {
      if (auto node = ghost.lock()) node->Destroy();
    });
  };
  // From is a column index, or -2 for a hint to deal from the stock, or -1 to mark the column To
  // by its plate alone.
  if (hint.From == -2) {
    if (table_.washedCardsList.empty()) return;
    int top = table_.washedCardsList.back();
    fadeInOut(MakeGhost(top, CardView(top)->CurrentPosition(), true), "cardEffect");
    return;
  }
  if (hint.From == -1) {
    Node* ghost = hintLayer_->CreateChild("hint");
    ghost->SetLocalPosition(dealcardbgground_[static_cast<std::size_t>(hint.To)]->LocalPosition());
    Node* glow = ghost->CreateChild("cardEffect");
    TablePicture effect = GetGameScreenSprite("cardEffect");
    glow->SetSizeDelta(UsePokerBig() ? effect.size : Vec2{85, 120});
    auto* image = glow->AddComponent<Image>(effect.sprite);
    image->raycastTarget = false;
    image->color = Rgba{1, 1, 1, 0};
    fadeInOut(ghost, "cardEffect");
    return;
  }
  const auto& column = table_.Column(hint.From);
  if (hint.Start < 0 || hint.Start >= static_cast<int>(column.size())) return;
  int firstId = column[static_cast<std::size_t>(hint.Start)];
  Node* first = MakeGhost(firstId, CardView(firstId)->CurrentPosition(), true);
  for (std::size_t k = 1; k + hint.Start < column.size(); ++k) {
    int id = column[static_cast<std::size_t>(hint.Start) + k];
    Node* below = MakeGhost(id, {0, -static_cast<float>(k) * dealcardAreaIntervalY, 0}, false);
    // The rest of the run hangs under the first ghost, so moving that one carries them all. The
    // position is set again because it now counts from the parent: with k = 2, two intervals below
    // the first card.
    below->SetParent(first, false);
    below->SetLocalPosition({0, -static_cast<float>(k) * dealcardAreaIntervalY, 0});
    tweens.Fade(below->Find("cardEffect_empty")->GetComponent<Image>(), 1, 0.4f).SetUpdate(true).SetLink(below);
  }
  tweens.Fade(first->Find("cardEffect")->GetComponent<Image>(), 1, 0.4f).SetUpdate(true).SetLink(first);
  int exposed = table_.ExposedCard(hint.To);
  // An empty column has no exposed card, so its base position is used instead.
  Vec3 target = exposed >= 0 ? CardView(exposed)->CurrentPosition() : ColumnBase(hint.To);
  target.y -= dealcardAreaIntervalY;
  // The move ends after 0.3 + 0.5 = 0.8 seconds, and the run rests at its target until it is
  // removed at 1.1.
  tweens.MoveLocal(first, target, 0.5f).SetDelay(0.3f).SetEase(Ease::OutQuad).SetUpdate(true).SetLink(first);
  After(1.1f, true, [ghost = first->Weak()] {
    if (auto node = ghost.lock()) node->Destroy();
  });
}

void NewGamePage::StopHints() {
  showHint_ = false;
  hintLine_.clear();
  SetText(hintText_, "");
  for (int i = 0; i < hintLayer_->ChildCount(); ++i) {
    Node* ghost = hintLayer_->Child(i);
    // Tweens are stopped before their ghost is destroyed, so none goes on driving a node that is
    // being removed.
    GetScene().Tweens().KillTweensOf(ghost);
    ghost->Destroy();
  }
}

}  // namespace tessaly
