/*
 * Runs a hint show as a small timed state machine. HintCheck or ShowOne fills the list and raises
 * showHint_; Update then walks the list, writing the line and building ghost nodes on the hint
 * layer, and closes the show one step after the last hint. Ghosts fade, glide and disappear
 * through their own tweens and timers, so Update keeps just an index and a delay. A press during
 * the show goes to StopHints, which clears line and ghosts at once.
 */
#include "game/table/HintPlayer.h"

#include "game/table/BestMoveHint.h"
#include "game/table/CardMoves.h"
#include "game/table/CardViews.h"
#include "game/table/ColumnLayout.h"
#include "game/table/GameOutcome.h"
#include "game/table/NewGamePage.h"
#include "game/table/PokerCard.h"
#include "game/table/RuleTiming.h"
#include "game/table/ScreenLayout.h"
#include "game/table/TableContext.h"
#include "game/table/TableCounters.h"
#include "game/table/TableDresser.h"
#include "game/table/TableNodes.h"
#include "language/LanguageService.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/TweenManager.h"

namespace tessaly {

namespace {

// Fades a ghost's glow in and out and takes the ghost away after a second.
void FadeInOut(TableContext& ctx, Node* ghost, const char* glowName) {
  auto& tweens = ctx.page.GetScene().Tweens();
  auto* glow = ghost->Find(glowName)->GetComponent<Image>();
  tweens.Fade(glow, 1, 0.5f).SetUpdate(true).SetLink(ghost);
  tweens.Fade(glow, 0, 0.25f).SetDelay(1).SetUpdate(true).SetLink(ghost);
  // The ghost may be destroyed earlier by StopHints or ClearGhosts, so the timer holds a weak
  // handle and does nothing if the node is gone.
  ctx.timing->After(1, true, [ghost = ghost->Weak()] {
    if (auto node = ghost.lock()) node->Destroy();
  });
}

}  // namespace

void HintPlayer::OnHintRelease() {
  if (ctx_.progress.Status != GameStatus::Playing || ctx_.nodes->DealMaskOn()) return;
  ctx_.progress.StartPlayGame = true;
  if (ctx_.settings.BestMoveHint) {
    // With the best-move setting on, the request goes to bestMove instead of the usual search, and
    // not while a show is still running.
    if (!showHint_) ctx_.bestMove->Request();
    return;
  }
  HintCheck();
}

void HintPlayer::ShowOne(const HintCardObj& hint, const std::string& line) {
  if (ctx_.progress.Status != GameStatus::Playing || showHint_) return;
  ctx_.moves->CancelSelectCardList(true);
  hintCheckList_ = {hint};
  ownLine_ = line;
  // Index −1 and a delay below zero make the next Update step straight to hint 0 without waiting.
  currentHintinfo_ = -1;
  hintCheckDelay_ = -1;
  showHint_ = true;
}

void HintPlayer::HintCheck() {
  if (ctx_.progress.Status != GameStatus::Playing || showHint_) return;
  ctx_.moves->CancelSelectCardList(true);
  // Drops the line left by an earlier ShowOne, so that this show counts its hints again.
  ownLine_.clear();
  bool anyMove = ctx_.table.HintOperate(false, hintCheckList_);
  currentHintinfo_ = -1;
  hintCheckDelay_ = -1;
  // The list and the result are judged separately: an empty list starts no show, while a false
  // result leads to LostGame.
  if (!hintCheckList_.empty()) showHint_ = true;
  if (!anyMove) ctx_.outcome->LostGame();
}

void HintPlayer::Update(float dt) {
  if (!showHint_) return;
  if (ctx_.page.GetScene().Input().IsPressed()) {
    StopHints();
    return;
  }
  hintCheckDelay_ -= dt;
  if (hintCheckDelay_ >= 0) return;
  // With three hints the steps come at about 0, 1.25 and 2.5 seconds; at 3.75 the index reaches 3,
  // the count, and the show ends.
  hintCheckDelay_ = 1.25f;
  ++currentHintinfo_;
  int count = static_cast<int>(hintCheckList_.size());
  if (currentHintinfo_ < count) {
    SetHintLine(!ownLine_.empty()
                    ? ownLine_
                    : LanguageService::Instance().FormatFromFile(
                          "UI", "Play.HintDesc", "Hint {0} of {1}",
                          {std::to_string(currentHintinfo_ + 1), std::to_string(count)}));
    ShowHint(hintCheckList_[static_cast<std::size_t>(currentHintinfo_)]);
  } else {
    showHint_ = false;
    SetHintLine("");
  }
}

void HintPlayer::SetHintLine(const std::string& line) {
  hintLine_ = line;
  ctx_.counters->SetHintLine(hintLine_);
}

void HintPlayer::ClearHintLine() {
  if (!hintLine_.empty()) SetHintLine("");
}

Node* HintPlayer::MakeGhost(int cardId, Vec3 position, bool first) {
  const CardData& data = ctx_.table.Card(cardId);
  Node* ghost = ctx_.nodes->HintLayer()->CreateChild("ghost");
  ghost->SetLocalPosition(position);
  PokerCard* card = ctx_.cards->View(cardId);
  Vec2 size{card->DrawnWidth(), card->DrawnHeight()};
  Node* face = ghost->CreateChild("face");
  face->SetSizeDelta(size);
  // A face-down card gets a ghost with its back, so the hint does not give away its face.
  auto* image = face->AddComponent<Image>(data.IsBack ? card->BackSprite() : card->FaceSprite());
  image->raycastTarget = false;
  const char* effect = first ? "cardEffect" : "cardEffect_empty";
  Node* glow = ghost->CreateChild(effect);
  // The glow grows in proportion to the card: a 66×95 card gets a 92×117 glow.
  glow->SetSizeDelta({size.x * 92 / 66, size.y * 117 / 95});
  auto* highlight = glow->AddComponent<Image>(ctx_.dresser->GetGameScreenSprite(effect).sprite);
  highlight->raycastTarget = false;
  // Starts transparent; the caller has to start the fade that makes it visible.
  highlight->color = Rgba{1, 1, 1, 0};
  return ghost;
}

void HintPlayer::ShowStockHint() {
  if (ctx_.table.washedCardsList.empty()) return;
  int top = ctx_.table.washedCardsList.back();
  FadeInOut(ctx_, MakeGhost(top, ctx_.cards->View(top)->CurrentPosition(), true), "cardEffect");
}

void HintPlayer::ShowEmptyColumnHint(int column) {
  Node* ghost = ctx_.nodes->HintLayer()->CreateChild("hint");
  ghost->SetLocalPosition(ctx_.nodes->ColumnPlate(column)->LocalPosition());
  Node* glow = ghost->CreateChild("cardEffect");
  TablePicture effect = ctx_.dresser->GetGameScreenSprite("cardEffect");
  glow->SetSizeDelta(ctx_.screen->UsePokerBig() ? effect.size : Vec2{85, 120});
  auto* image = glow->AddComponent<Image>(effect.sprite);
  image->raycastTarget = false;
  image->color = Rgba{1, 1, 1, 0};
  FadeInOut(ctx_, ghost, "cardEffect");
}

void HintPlayer::ShowHint(const HintCardObj& hint) {
  // From selects the kind of hint: −2 points at the stock, −1 at the empty column in To, and other
  // values are a source column whose run begins at index Start.
  if (hint.From == -2) {
    ShowStockHint();
    return;
  }
  if (hint.From == -1) {
    ShowEmptyColumnHint(hint.To);
    return;
  }
  const auto& column = ctx_.table.Column(hint.From);
  // The list was filled when the show began, so Start is checked against the column as it stands
  // now.
  if (hint.Start < 0 || hint.Start >= static_cast<int>(column.size())) return;
  auto& tweens = ctx_.page.GetScene().Tweens();
  const float gap = ctx_.layout->RunGap();
  int firstId = column[static_cast<std::size_t>(hint.Start)];
  Node* first = MakeGhost(firstId, ctx_.cards->View(firstId)->CurrentPosition(), true);
  for (std::size_t k = 1; k + static_cast<std::size_t>(hint.Start) < column.size(); ++k) {
    int id = column[static_cast<std::size_t>(hint.Start) + k];
    Node* below = MakeGhost(id, {0, -static_cast<float>(k) * gap, 0}, false);
    // The lower cards become children of the first ghost, so one move tween carries the whole run.
    // Their positions are then relative to it: with a gap of 20, the card at k = 2 sits at y =
    // −40.
    below->SetParent(first, false);
    below->SetLocalPosition({0, -static_cast<float>(k) * gap, 0});
    tweens.Fade(below->Find("cardEffect_empty")->GetComponent<Image>(), 1, 0.4f)
        .SetUpdate(true)
        .SetLink(below);
  }
  tweens.Fade(first->Find("cardEffect")->GetComponent<Image>(), 1, 0.4f)
      .SetUpdate(true)
      .SetLink(first);
  // A negative id means the column has no exposed card, and its base is used instead; one gap is
  // then taken off y in both cases.
  int exposed = ctx_.table.ExposedCard(hint.To);
  Vec3 target = exposed >= 0 ? ctx_.cards->View(exposed)->CurrentPosition()
                             : ctx_.layout->ColumnBase(hint.To);
  target.y -= gap;
  tweens.MoveLocal(first, target, 0.5f)
      .SetDelay(0.3f)
      .SetEase(Ease::OutQuad)
      .SetUpdate(true)
      .SetLink(first);
  // The glide ends after 0.3 + 0.5 = 0.8 seconds and the run rests for 0.3 more. The 1.1 total
  // stays below the 1.25 step, so the ghosts are due to go before the next hint appears.
  ctx_.timing->After(1.1f, true, [ghost = first->Weak()] {
    if (auto node = ghost.lock()) node->Destroy();
  });
}

void HintPlayer::StopHints() {
  showHint_ = false;
  SetHintLine("");
  Node* layer = ctx_.nodes->HintLayer();
  for (int i = 0; i < layer->ChildCount(); ++i) {
    Node* ghost = layer->Child(i);
    // Tweens on the ghost are killed before it is destroyed. Its removal timer may still fire
    // later and then finds the weak handle empty.
    ctx_.page.GetScene().Tweens().KillTweensOf(ghost);
    ghost->Destroy();
  }
}

// Removes the nodes alone: showHint_, the list and the line keep their values, unlike in
// StopHints.
void HintPlayer::ClearGhosts() {
  Node* layer = ctx_.nodes->HintLayer();
  for (int i = 0; i < layer->ChildCount(); ++i) layer->Child(i)->Destroy();
}

}  // namespace tessaly
