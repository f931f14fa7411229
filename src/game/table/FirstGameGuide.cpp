/*
 * Shows a new player which card to act on and moves on when that card is used. GuideStep1 is the
 * centre: it turns GuideIndex and the table into a marked card, a line of text and a pointer
 * position, or ends the guide by clearing ShowGuide. OnSelectionReleased and OnStockPressed
 * compare the player's action with the marked card, raise GuideIndex and call it again. Build must
 * have made the nodes before a step is shown.
 */
#include "game/table/FirstGameGuide.h"

#include "game/table/CardViews.h"
#include "game/table/PokerCard.h"
#include "game/table/ScreenLayout.h"
#include "game/table/TableContext.h"
#include "game/table/TableNodes.h"
#include "language/LanguageService.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "records/GameStatus.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {

namespace {
constexpr Vec2 kPointerSize{96, 96};
constexpr float kLineWidth = 300;
// How far right of its picture's centre the stock pointer's fingertip lies.
constexpr float kStockFingertipX = 34;
}  // namespace

void FirstGameGuide::Build() {
  // Hand and line hang under one node, so a single move or SetActive carries both, while the hand
  // can still be shifted by itself.
  pointer_ = ctx_.nodes->MiddleUI()->CreateChild("GuideGo");
  pointer_->SetSizeDelta(kPointerSize);
  hand_ = pointer_->CreateChild("Hand");
  hand_->SetSizeDelta(kPointerSize);
  picture_ = hand_->AddComponent<Image>(ctx_.artwork->GetSprite("NewGamePage", "guide").sprite);
  // The picture, the plate and the text all ignore raycasts, so the card or stock underneath still
  // receives the press.
  picture_->raycastTarget = false;
  Node* line = pointer_->CreateChild("Line");
  line->SetSizeDelta({kLineWidth, 60});
  line->SetLocalPosition({0, -kPointerSize.y / 2 - 30, 0});
  auto* plate = line->AddComponent<Image>();
  plate->color = Rgba{0.05f, 0.12f, 0.08f, 0.8f};
  plate->raycastTarget = false;
  Node* textNode = line->CreateChild("Text");
  textNode->SetSizeDelta({kLineWidth - 16, 56});
  line_ = textNode->AddComponent<Text>("", ctx_.nodes->Font(), 20);
  line_->wrap = true;
  line_->shrinkToFit = true;
  line_->raycastTarget = false;
  pointer_->SetActive(false);
}

bool FirstGameGuide::Running() const { return ctx_.statistics.ShowGuide; }
bool FirstGameGuide::PointerShown() const { return pointer_ && pointer_->ActiveSelf(); }
Vec3 FirstGameGuide::PointerPosition() const { return pointer_ ? pointer_->LocalPosition() : Vec3{}; }

void FirstGameGuide::GuideStep1() {
  AppStatisticsData& statistics = ctx_.statistics;
  const SpiderTable& table = ctx_.table;
  marked_ = -1;
  // Gives 0 for a column without an exposed card or with a face-down one, which matches no rank
  // tested below.
  auto exposedNumber = [&table](int column) {
    const int id = table.ExposedCard(column);
    return id >= 0 && !table.Card(id).IsBack ? table.Card(id).CardNumber : 0;
  };
  // The first step needs a queen exposed on column 0 and a king on column 2. On another table it
  // falls through to the last branch, which ends the guide.
  if (statistics.GuideIndex == 0 && exposedNumber(0) == 12 && exposedNumber(2) == 13) {
    marked_ = table.ExposedCard(0);
    SetLine("Guide.MoveCard", "Drag this card onto a card one rank higher.");
    // Uses the place the card is bound for, not where it is drawn, so a card still gliding gets
    // its pointer at the right spot.
    SetGuidePosition(ctx_.cards->View(marked_)->TargetPosByTween, true);
    PlaceLine(false);
  } else if (statistics.GuideIndex == 1 && !table.washedCardsList.empty()) {
    marked_ = table.washedCardsList.back();
    SetLine("Guide.DealRow", "No more moves? Tap the stock to deal a new row.");
    SetGuidePosition(ctx_.cards->View(marked_)->CurrentPosition(), false);
    PlaceLine(true);
  } else {
    statistics.ShowGuide = false;
    Hide();
  }
}

void FirstGameGuide::Follow() {
  if (!Running() || ctx_.progress.Status != GameStatus::Playing) return;
  const SpiderTable& table = ctx_.table;
  std::size_t cards = table.washedCardsList.size() + table.CollectionCardsList.size();
  for (const auto& column : table.DealCardsTotalList) cards += column.size();
  // After the opening deal 50 cards in the stock and 54 in the columns make 104. An empty table
  // counts 0, and going on would make GuideStep1 find no target and end the guide for good.
  if (cards != SpiderTable::CardTotal) return;
  GuideStep1();
}

void FirstGameGuide::SetGuidePosition(Vec3 position, bool right) {
  pointer_->SetActive(true);
  pointer_->SetAsLastSibling();
  const bool leftEdgeStock = !right && ctx_.screen && !ctx_.screen->Portrait() && position.x < 0;
  const Sprite mirrored = leftEdgeStock ? ctx_.artwork->GetMirroredSprite("NewGamePage", "guide1").sprite : Sprite{};
  const Vec3 offset = right ? Vec3{50, -40, 0} : Vec3{-50, -40, 0};
  pointer_->SetLocalPosition(position + offset);
  // At a stock on the left edge the hand would lie off the screen: it turns over around its
  // fingertip and reaches in from the table's side, the fingertip where it was.
  hand_->SetLocalPosition({mirrored.Valid() ? 2 * kStockFingertipX : 0, 0, 0});
  // Mirroring takes the fingertip from x = 34 to −34, and the hand's shift of 68 brings it back to
  // 34. Without a valid mirrored sprite the hand stays unshifted with the plain picture.
  picture_->sprite = mirrored.Valid() ? mirrored : ctx_.artwork->GetSprite("NewGamePage", right ? "guide" : "guide1").sprite;
}

// Reads the positions of pointer and hand, so it has to run after SetGuidePosition.
void FirstGameGuide::PlaceLine(bool atStock) {
  Node* line = line_->GetNode().Parent();
  const float handX = hand_->LocalPosition().x;
  const float towardsMiddle = pointer_->LocalPosition().x + handX > 0 ? -1.0f : 1.0f;
  if (atStock && ctx_.screen && !ctx_.screen->Portrait()) {
    // Half of 96 + 300 is 198, the distance at which the line's near edge just touches the edge of
    // the hand's picture.
    line->SetLocalPosition({handX + towardsMiddle * (kPointerSize.x + kLineWidth) / 2, 0, 0});
  } else {
    line->SetLocalPosition({handX + towardsMiddle * 80, -kPointerSize.y / 2 - 30, 0});
  }
}

void FirstGameGuide::OnSelectionReleased(int firstCardId) {
  if (!Running() || marked_ < 0 || firstCardId != marked_) return;
  marked_ = -1;
  ctx_.statistics.GuideIndex += 1;
  GuideStep1();
}

void FirstGameGuide::OnStockPressed() {
  // The size test also guarantees that back() below has a card to return.
  if (!Running() || ctx_.table.washedCardsList.size() < SpiderTable::ColumnCount) return;
  AppStatisticsData& statistics = ctx_.statistics;
  if (statistics.GuideIndex == 0) {
    // Step 3 has no branch in GuideStep1, so the call ends the guide and clears the mark, and the
    // test below is then skipped.
    statistics.GuideIndex = 3;
    GuideStep1();
  }
  if (marked_ >= 0 && marked_ == ctx_.table.washedCardsList.back()) {
    marked_ = -1;
    // From step 1 this gives 2, which has no branch either: the guide ends after the deal.
    statistics.GuideIndex += 1;
    GuideStep1();
  }
}

// Leaves ShowGuide alone, so a hidden guide can come back through Follow. The null test allows a
// call before Build.
void FirstGameGuide::Hide() {
  marked_ = -1;
  if (pointer_) pointer_->SetActive(false);
}

void FirstGameGuide::SetLine(const std::string& key, const std::string& fallback) {
  const std::string text = LanguageService::Instance().GetStringFromFile("UI", key, fallback);
  if (line_->GetText() != text) line_->SetText(text);
}

}  // namespace tessaly
