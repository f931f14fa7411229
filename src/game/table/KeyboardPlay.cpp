/*
 * Turns key presses into table play through a cursor (column_ and depth_, the number of cards
 * counted from the bottom) and an optional picked-up run. OnKey filters the key, PlayKey carries
 * it out through NewGamePage, and Refresh then fits the two rings to the new state. Picking up a
 * run just records its column and count; the cards stay put until the drop, so putting it back
 * means clearing those two fields.
 */
#include "game/table/KeyboardPlay.h"

#include <algorithm>
#include <array>

#include "game/table/FocusRing.h"
#include "game/table/NewGamePage.h"
#include "game/table/PokerCard.h"
#include "platform/PlatformEvent.h"
#include "records/AppGameData.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

KeyboardPlay* KeyboardPlay::Instance = nullptr;

namespace {
constexpr std::size_t Ix(int i) { return static_cast<std::size_t>(i); }
// The focus in light blue, a picked-up run in gold: both clear on the felt and on the cards.
constexpr Rgba kFocusColour{0.45f, 0.82f, 1.0f, 1.0f};
constexpr Rgba kPickedColour{1.0f, 0.78f, 0.2f, 1.0f};
}  // namespace

KeyboardPlay::KeyboardPlay(NewGamePage& page, Hooks hooks) : page_(page), hooks_(std::move(hooks)) {}

// Defined here, where FocusRing is a complete type, because the unique_ptr members need that to
// delete their rings.
KeyboardPlay::~KeyboardPlay() = default;

void KeyboardPlay::Awake() {
  Instance = this;
  picked_ = std::make_unique<FocusRing>(page_.PlayArea(), "KeyboardPicked", kPickedColour);
  focus_ = std::make_unique<FocusRing>(page_.PlayArea(), "KeyboardFocus", kFocusColour);
  keyConnection_ = GetScene().onKey.Connect([this](const PlatformEvent& event) { OnKey(event.key); });
}

void KeyboardPlay::OnDestroy() {
  GetScene().onKey.Disconnect(keyConnection_);
  // Another KeyboardPlay may have taken Instance in its own Awake; the test keeps this one from
  // clearing that pointer.
  if (Instance == this) Instance = nullptr;
}

// Cards move under the focus (deals, undo, collections, a turned window): it follows them.
void KeyboardPlay::Update(float) {
  // No ring shows until a first key has been used for play.
  if (used_) Refresh();
}

std::optional<int> KeyboardPlay::PickedColumn() const {
  if (pickedColumn_ < 0) return std::nullopt;
  return pickedColumn_;
}

bool KeyboardPlay::FocusShown() const { return focus_ && focus_->Shown(); }

bool KeyboardPlay::OnKey(const std::string& key) {
  // Handled ahead of the other checks, so full screen can be toggled while keys are taken
  // elsewhere or no game is in play.
  if (key == "F11") {
    if (hooks_.toggleFullScreen) hooks_.toggleFullScreen();
    return true;
  }
  if (hooks_.keysTakenElsewhere && hooks_.keysTakenElsewhere()) return false;
  const bool used = PlayKey(key);
  if (used) {
    used_ = true;
    Refresh();
  }
  return used;
}

bool KeyboardPlay::PlayKey(const std::string& key) {
  // Comes before the status check, so a new game can be started when none is being played.
  if (key == "N") {
    PutBackPick();
    page_.OnStartGameRelease();
    return true;
  }
  if (page_.Progress().Status != GameStatus::Playing) return false;
  if (key == "Left" || key == "Right") {
    MoveAcross(key == "Left" ? -1 : 1);
  } else if (key == "Up" || key == "Down") {
    // Up raises depth_, taking in one more card above the current ones.
    MoveAlong(key == "Up" ? 1 : -1);
  } else if (key == "Enter" || key == "Space") {
    Activate();
  } else if (key == "D") {
    // The pick is a count from the column's bottom, so after a deal it would name other cards; it
    // is put back first. The same holds for undo below.
    PutBackPick();
    page_.PlayRowDeal();
  } else if (key == "Z" || key == "Backspace") {
    PutBackPick();
    page_.OnPopStepRelease();
  } else if (key == "H") {
    PutBackPick();
    page_.OnHintRelease();
  } else {
    return false;
  }
  return true;
}

// Left and right follow the columns' places on screen, whatever the orientation or hand.
void KeyboardPlay::MoveAcross(int step) {
  std::array<int, SpiderTable::ColumnCount> order{};
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) order[Ix(c)] = c;
  // Sorts column numbers by their x, so order[place] is the column at that place. If the columns
  // run from right to left, Right from column 1 leads to column 0.
  std::stable_sort(order.begin(), order.end(),
                   [this](int a, int b) { return page_.ColumnBase(a).x < page_.ColumnBase(b).x; });
  const auto at = std::find(order.begin(), order.end(), column_) - order.begin();
  // Clamped, so the focus stops at the outer columns and does not wrap round.
  const auto next = std::clamp<long>(at + step, 0, SpiderTable::ColumnCount - 1);
  column_ = order[Ix(static_cast<int>(next))];
  depth_ = 1;
}

void KeyboardPlay::MoveAlong(int step) {
  if (pickedColumn_ >= 0) return;  // the picked-up run is fixed until it is dropped
  depth_ = std::clamp(depth_ + step, 1, MovableCount(column_));
}

void KeyboardPlay::Activate() {
  if (page_.DealMaskOn()) return;
  const SpiderTable& table = page_.Table();
  if (pickedColumn_ < 0) {
    // The table gives the index where the column's movable run starts; a negative value means
    // there is nothing to pick up.
    const int movable = table.CardListAbleToMoveNumber[Ix(column_)];
    if (table.Column(column_).empty() || movable < 0) return;
    pickedColumn_ = column_;
    pickedCount_ = std::min(depth_, MovableCount(column_));
    return;
  }
  const int from = pickedColumn_;
  const auto& cards = table.Column(from);
  // Index of the run's first card: with 8 cards and 3 picked up it is 5.
  const int index = static_cast<int>(cards.size()) - pickedCount_;
  // The pick is cleared before the move is made, so it is gone whether or not the move succeeds.
  pickedColumn_ = -1;
  pickedCount_ = 0;
  if (index < 0) return;  // the column changed under the pick (a deal): nothing to drop
  if (column_ == from) {
    // The same column: a tap on the run, which sends it where it fits best.
    PokerCard* card = page_.CardView(cards[Ix(index)]);
    page_.OnCardPress(*card);
    page_.OnCardRelease(*card);
  } else {
    page_.PlayMove(from, index, column_);
  }
  depth_ = 1;
}

bool KeyboardPlay::PutBackPick() {
  if (pickedColumn_ < 0) return false;
  pickedColumn_ = -1;
  pickedCount_ = 0;
  Refresh();
  return true;
}

int KeyboardPlay::MovableCount(int column) const {
  const SpiderTable& table = page_.Table();
  const int start = table.CardListAbleToMoveNumber[Ix(column)];
  const int size = static_cast<int>(table.Column(column).size());
  // The result is at least 1, even for an empty column, which keeps the clamps on depth_ valid.
  // With 8 cards and a run starting at index 5 it is 3.
  return start < 0 || start >= size ? 1 : size - start;
}

void KeyboardPlay::Refresh() {
  if (!used_ || page_.Progress().Status != GameStatus::Playing) {
    focus_->Hide();
    picked_->Hide();
    return;
  }
  // The column may have changed since the last key, so the depth is fitted to it again before
  // drawing.
  depth_ = std::clamp(depth_, 1, MovableCount(column_));
  if (pickedColumn_ >= 0 && pickedCount_ > static_cast<int>(page_.Table().Column(pickedColumn_).size())) {
    pickedColumn_ = -1;
  }
  if (pickedColumn_ >= 0) {
    SurroundRun(*picked_, pickedColumn_, pickedCount_, 7);
  } else {
    picked_->Hide();
  }
  // While a run is held, the focus marks a single card as the place to drop. Over the picked
  // column its margin grows from 7 to 14, which sets it apart from the picked ring.
  SurroundRun(*focus_, column_, pickedColumn_ >= 0 ? 1 : depth_, pickedColumn_ == column_ ? 14 : 7);
}

// The ring goes round the bottom `count` cards of the column, or its empty slot.
void KeyboardPlay::SurroundRun(FocusRing& ring, int column, int count, float margin) const {
  const auto& cards = page_.Table().Column(column);
  // Card 0 stands in for the size of the others; without a view, 66×95 is used.
  const PokerCard* any = page_.CardView(0);
  const float width = any ? any->DrawnWidth() : 66;
  const float height = any ? any->DrawnHeight() : 95;
  if (cards.empty()) {
    const Vec3 base = page_.ColumnBase(column);
    ring.Surround(base.x, base.y, width, height, margin);
    return;
  }
  const int first = std::max(0, static_cast<int>(cards.size()) - count);
  const Vec3 top = page_.CardView(cards[Ix(first)])->CurrentPosition();
  const Vec3 bottom = page_.CardView(cards.back())->CurrentPosition();
  // Positions are card centres and y grows upward. For centres at 140 and 100 and a height of 95,
  // the ring runs from 187.5 down to 52.5: centre 120, height 135.
  const float upper = top.y + height / 2;
  const float lower = bottom.y - height / 2;
  ring.Surround(bottom.x, (upper + lower) / 2, width, upper - lower, margin);
}

}  // namespace tessaly
