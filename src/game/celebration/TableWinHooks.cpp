/*
 * Connects the win celebration to the game table through a set of callbacks. TableWinHooks wires
 * them once, while the stage callback measures the table each time it is called, so a fountain
 * gets the cards and places of that moment. Positions are converted from the play area's frame to
 * world coordinates on the way. Many callbacks hold a reference to the page, so the page must
 * outlive both the hooks and the stage.
 */
#include "game/celebration/TableWinHooks.h"

#include "game/celebration/WinPanel.h"
#include "game/table/DeviceChange.h"
#include "game/table/NewGamePage.h"
#include "game/table/PokerCard.h"
#include "game/table/TableButton.h"
#include "panels/HomePagePanel.h"
#include "panels/PanelPopupHelper.h"
#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "resources/ResourcesHelper.h"
#include "scene/Canvas.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

namespace {

// Converts x and y only; the depth is always 0.
Vec3 ToWorld(const Node* frame, Vec3 local) {
  const Vec2 world = frame->LocalToWorld({local.x, local.y});
  return {world.x, world.y, 0};
}

// A still picture of a card where it is drawn now: its face at its drawn size.
Node* StillCopy(const PokerCard& card, Node* parent) {
  const Node& source = card.GetNode();
  Node* still = parent->CreateChild("Trail");
  still->SetSizeDelta({card.DrawnWidth(), card.DrawnHeight()});
  // Set after parenting and in world coordinates, because the copy hangs under another node than
  // the card. The scale below is copied as a local value, so the drawn sizes match only where both
  // parents are scaled alike.
  still->SetWorldPosition(source.WorldPosition());
  still->SetLocalScale(source.LocalScale());
  still->SetRotation(source.Rotation());
  auto* image = still->AddComponent<Image>(card.FaceSprite());
  image->raycastTarget = false;
  return still;
}

}  // namespace

FountainStage TableFountainStage(NewGamePage& page) {
  FountainStage stage;
  Node* area = page.PlayArea();
  for (int id : page.Table().CollectionCardsList) {
    // An id without a card view is skipped, so the stage may hold fewer cards than the table's
    // list.
    if (PokerCard* card = page.CardView(id)) stage.collection.push_back(&card->GetNode());
  }
  const Canvas* canvas = page.GetNode().GetCanvas();
  stage.referenceSize = canvas->ReferenceSize();
  stage.canvasSize = canvas->CanvasSize();
  stage.screenPixels = page.GetScene().ScreenSize();
  stage.portrait = page.Portrait();
  stage.leftHand = page.Settings().PlayerLeftHand;
  stage.stockPosition = ToWorld(area, page.StockPosition());
  // With no collected cards the place keeps its default value.
  if (!stage.collection.empty()) stage.collectionPlace = stage.collection.front()->WorldPosition();
  if (PokerCard* card = page.CardView(page.Table().CollectionCardsList.empty() ? -1 : page.Table().CollectionCardsList.front())) {
    // Converting the corner and the origin and subtracting them leaves the size with the play
    // area's scale applied, while the area's position cancels out.
    const Vec3 corner = ToWorld(area, {card->DrawnWidth(), card->DrawnHeight(), 0});
    const Vec3 origin = ToWorld(area, {0, 0, 0});
    stage.cardSize = {corner.x - origin.x, corner.y - origin.y};
  }
  stage.stillCopy = [](Node* cardNode, Node* parent) -> Node* {
    auto* card = cardNode->GetComponent<PokerCard>();
    // A node that carries no PokerCard gives null, so the fountain must allow for a missing copy.
    return card ? StillCopy(*card, parent) : nullptr;
  };
  stage.returnCard = [&page](Node* card) {
    card->SetParent(page.ContainerFor(11), true);
    // Clears whatever scale and rotation the fountain gave the card, so that it is upright and at
    // its normal size when shown again.
    card->SetLocalScale({1, 1, 1});
    card->SetRotation(0);
    card->SetActive(false);
  };
  return stage;
}

WinCelebration::Hooks TableWinHooks(NewGamePage& page) {
  WinCelebration::Hooks hooks;
  hooks.pageRoot = &page.GetNode();
  hooks.font = page.TitleFont();
  // Builds the stage on demand; wiring happens earlier, when the collection may not be full.
  hooks.fountainStage = [&page] { return TableFountainStage(page); };
  hooks.setWinMask = [&page](bool on) { page.SetWinMask(on); };
  // Only hiding is acted on; a call with true does nothing.
  hooks.showGameKind = [&page](bool shown) {
    if (!shown) page.HideGameKind();
  };
  // Each lock needs a matching call with false. Without a DeviceChange both calls do nothing.
  hooks.lockRotation = [](bool locked) {
    if (!DeviceChange::Instance) return;
    if (locked) {
      DeviceChange::Instance->LockForPlay();
    } else {
      DeviceChange::Instance->ReleaseAfterPlay();
    }
  };
  // If the table has no such button the hook stays unset, and the celebration leaves out the
  // button's pulse.
  if (TableButton* button = page.Button("newgame")) hooks.newGameButton = &button->GetNode();
  hooks.openHome = [] { HomePagePanel::Open(PanelFromSource::NewGamePage); };
  hooks.hideHome = [] {
    if (HomePagePanel::Instance && HomePagePanel::Instance->Shown()) HomePagePanel::Instance->HidePanel();
  };
  hooks.queuePopup = [](const std::string& path) {
    // Without a queue the popup is dropped and only the log tells of it.
    if (PanelPopupHelper::Instance) PanelPopupHelper::Instance->AddPopupPanel(path);
    else Log("win: no popup queue for " + path);
  };
  hooks.winPanelExists = [] { return WinPanel::Instance != nullptr; };
  hooks.playOneShot = [&page](const std::string& name) { page.PlayOneShot(name); };
  hooks.addScore = [&page](int bonus) { page.AddScore(bonus); };
  // Without a loader the heart file keeps its default value.
  if (ResourceLoader* loader = ResourcesHelper::Loader()) hooks.heartFile = loader->Resolve("BezierLine", ".json");
  return hooks;
}

}  // namespace tessaly
