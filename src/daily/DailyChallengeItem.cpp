/*
 * Draws one day cell and reports presses on it, without knowing the month or the records. Build
 * makes the plate, the number and both crowns once; Initialize then shows the parts that suit the
 * day's values. Those values are stored, so UnPlayerChoose can redraw the cell after PlayerChoose
 * has coloured it.
 */
#include "daily/DailyChallengeItem.h"

#include <string>

#include "panels/PanelStyle.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/PointerTarget.h"
#include "scene/Text.h"

namespace tessaly {

namespace {

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kClear{0, 0, 0, 0};

// The crown that flew in stays: gold for a day won on its date, silver for one won later.
Node* Crown(Node* cell, const char* name, const char* sprite, const PanelStyle& style, Rgba fallback) {
  Node* node = cell->CreateChild(name);
  node->SetSizeDelta({66, 53});
  auto* image = node->AddComponent<Image>(style.SpriteOf("WinGame", sprite));
  // A missing sprite is replaced by a gold or silver tint, so the two kinds of crown stay
  // distinct.
  image->color = image->sprite.Valid() ? kWhite : fallback;
  image->preserveAspect = true;
  image->raycastTarget = false;
  node->SetActive(false);
  return node;
}

}  // namespace

DailyChallengeItem* DailyChallengeItem::Build(Node* parent, int dateNumber, const PanelStyle& style) {
  Node* node = parent->CreateChild("Day" + std::to_string(dateNumber));
  node->SetSizeDelta({Width, Height});
  auto* item = node->AddComponent<DailyChallengeItem>();
  item->DateNumber = dateNumber;
  const Sprite plate = style.SpriteOf("DailyChallenge", "cell_day");
  item->NumberBg = node->AddComponent<Image>(plate);
  item->NumberBg->sliced = plate.HasBorders();
  item->NumberTextGo = node->CreateChild("Number");
  item->NumberTextGo->SetSizeDelta({Width, Height});
  item->numberText = item->NumberTextGo->AddComponent<Text>(std::to_string(dateNumber), style.titleFont, 30);
  item->numberText->raycastTarget = false;
  item->CompleteIcon1 = Crown(node, "CompleteIcon1", "win_crow1", style, {0.95f, 0.75f, 0.20f, 1});
  item->CompleteIcon2 = Crown(node, "CompleteIcon2", "win_crow", style, {0.80f, 0.83f, 0.90f, 1});
  auto* touch = node->AddComponent<PointerTarget>();
  touch->onClick = [item](const PointerEvent&) { item->OnPress(); };
  item->InitializeStatus();
  return item;
}

void DailyChallengeItem::InitializeStatus() {
  numberText->color = kWhite;
  NumberTextGo->SetActive(false);
  NumberBg->color = kWhite;
  CompleteIcon1->SetActive(false);
  CompleteIcon2->SetActive(false);
}

void DailyChallengeItem::Initialize(int reachtime, int complete) {
  // A cell is reused from month to month, so the last look is wiped before the new one is drawn.
  // The selection flag is left alone, which is why the panel calls UnPlayerChoose before it draws
  // another month.
  InitializeStatus();
  completeStatus = complete;
  reachTime = reachtime;
  if (reachtime != 1) {
    NumberTextGo->SetActive(true);
    numberText->color = UnreachColor;
    NumberBg->color = kClear;
    return;
  }
  numberText->color = PlayableTextColor;
  if (complete == 2) {
    CompleteIcon2->SetActive(true);
  } else if (complete == 1) {
    CompleteIcon1->SetActive(true);
  } else {
    NumberTextGo->SetActive(true);
  }
}

void DailyChallengeItem::PlayerChoose() {
  numberText->color = kWhite;
  // Only colours change here; a won day keeps showing its crown and its number stays hidden.
  NumberBg->color = completeStatus == 0 ? status0 : statusNo0;
  PlayerChooseItem = true;
}

void DailyChallengeItem::UnPlayerChoose() {
  if (!PlayerChooseItem) return;
  PlayerChooseItem = false;
  // Redrawn as it was before the selection, so it matches the cells never selected.
  Initialize(reachTime, completeStatus);
}

void DailyChallengeItem::OnPress() {
  // The cell does not colour itself. It passes on its day, and the panel calls PlayerChoose after
  // it has cleared the other cells.
  if (Pressable() && onChoose) onChoose(DateNumber);
}

}  // namespace tessaly
