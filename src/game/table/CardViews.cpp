/*
 * Keeps one picture per card in a list whose position is the card id, and carries the table's
 * state over to those pictures. They are made either all at once for a new deal or one by one from
 * a saved game, and then live as components on scene nodes until DestroyAll. Masks, stock presses
 * and style changes read the table's lists and reach the pictures through View.
 */
#include "game/table/CardViews.h"

#include "game/engine/CardLocation.h"
#include "game/table/ColumnLayout.h"
#include "game/table/NewGamePage.h"
#include "game/table/PokerCard.h"
#include "game/table/ScreenLayout.h"
#include "game/table/TableContext.h"
#include "game/table/TableNodes.h"
#include "scene/Node.h"

namespace tessaly {

namespace {
Vec3 ToVec3(const Position3& p) { return {p.x, p.y, p.z}; }
}  // namespace

// Gives null for an id outside the list, which includes every id before the pictures are made and
// after DestroyAll.
PokerCard* CardViews::View(int id) const {
  if (id < 0 || id >= static_cast<int>(cards_.size())) return nullptr;
  return cards_[static_cast<std::size_t>(id)];
}

// Only the list is cleared, not the nodes, so pictures of an earlier game must be gone through
// DestroyAll first.
void CardViews::CreateForDeal() {
  cards_.clear();
  const SpiderTable& table = ctx_.table;
  for (std::size_t id = 0; id < table.Cards.size(); ++id) {
    const CardData& data = table.Cards[id];
    Node* node = ctx_.nodes->StockStorage()->CreateChild("card");
    node->SetLocalPosition(ctx_.layout->StockPosition());
    auto* card = node->AddComponent<PokerCard>(ctx_.page, static_cast<int>(id));
    card->Initialize(data.CardSuit, data.CardNumber);
    card->SetCurrentAndTargetPosition(ctx_.layout->StockSlot(data.CardIndex));
    card->SetCardSize(ctx_.screen->UsePokerBig());
    card->SetCardShadow(false);
    card->SetBackPressEnabled(false);
    cards_.push_back(card);
  }
}

// The picture is appended, so calls must come in id order from 0 on an empty list, or View would
// return the wrong card.
void CardViews::CreateSaved(int id, const CardOptions& saved) {
  const CardData& data = ctx_.table.Card(id);
  Node* node = ctx_.nodes->ContainerFor(data.CardColumn)->CreateChild("card");
  node->SetLocalPosition(ToVec3(saved.CardPosition));
  auto* card = node->AddComponent<PokerCard>(ctx_.page, id);
  card->Initialize(data.CardSuit, data.CardNumber);
  card->SetCurrentAndTargetPosition(ToVec3(saved.CardPosition));
  // Later cards are hung from this position by SlotBelow, so it must hold before any glide has
  // run.
  card->TargetPosByTween = card->TargetPosition;
  card->SetCardSize(ctx_.screen->UsePokerBig());
  card->SetCardFrontActive(!data.IsBack);
  card->SetBackPressEnabled(false);
  if (data.CardColumn == CardLocation::Stock) {
    card->SetCardShadow(false);
  } else if (data.CardColumn == CardLocation::Collected) {
    // A collected suit lies on one spot, so a single shadow, under the king, serves all thirteen
    // cards.
    card->SetCardShadow(data.CardNumber == 13);
  } else {
    card->RefreshShadowForColumn(data.CardColumn);
  }
  cards_.push_back(card);
}

// Pointers kept elsewhere die with the nodes; CardMoves drops its own through ForgetPressedCard.
void CardViews::DestroyAll() {
  for (PokerCard* card : cards_) card->GetNode().Destroy();
  cards_.clear();
}

// The run is worked out even without showMask, because the column's spacing depends on it.
void CardViews::RefreshOneColumnMask(int column, bool showMask) {
  ctx_.table.RefreshOneColumnMask(column);
  if (!showMask) return;
  const auto& cards = ctx_.table.Column(column);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    View(cards[i])->SetMaskEnable(ctx_.table.IsMasked(column, static_cast<int>(i)));
  }
}

void CardViews::RefreshStockPresses() {
  const auto& stock = ctx_.table.washedCardsList;
  if (stock.empty()) return;
  PokerCard* top = View(stock.back());
  top->GetNode().SetAsLastSibling();
  if (stock.size() > 1) {
    for (int id : stock) {
      PokerCard* card = View(id);
      card->SetCardShadow(true);
      card->GetNode().SetActive(true);
      card->SetBackPressEnabled(false);
    }
  }
  // Comes after the loop, which turns off presses for the top card too.
  top->SetBackPressEnabled(true);
}

template <class Redraw>
void CardViews::ForEachPlaced(Redraw redraw) {
  auto each = [&](const std::vector<int>& ids) {
    for (int id : ids) {
      if (PokerCard* card = View(id)) redraw(*card);
    }
  };
  each(ctx_.table.washedCardsList);
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) each(ctx_.table.Column(c));
  each(ctx_.table.CollectionCardsList);
}

void CardViews::RefreshCardFace() {
  ForEachPlaced([](PokerCard& card) { card.RefreshCardFace(); });
}

void CardViews::RefreshCardBack() {
  ForEachPlaced([](PokerCard& card) { card.RefreshCardBack(); });
}

}  // namespace tessaly
