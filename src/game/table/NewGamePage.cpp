#include "game/table/NewGamePage.h"

#include "game/engine/CardLocation.h"
#include "game/table/PokerCard.h"
#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "platform/Log.h"
#include "scene/Canvas.h"
#include "scene/Node.h"
#include "scene/RoutineWaits.h"
#include "scene/Scene.h"

namespace tessaly {

NewGamePage* NewGamePage::Instance = nullptr;

NewGamePage* NewGamePage::Create(Scene& scene, Services services) {
  if (Instance) return Instance;
  Node* root = scene.CreateCanvas("NewGamePage", Canvas::kPortraitReference, 0);
  return root->AddComponent<NewGamePage>(std::move(services));
}

NewGamePage::NewGamePage(Services services) : services_(std::move(services)) {
  random_ = services_.random ? services_.random : Deck::DefaultRandom();
  artwork_ = services_.artwork;
}

NewGamePage::~NewGamePage() {
  if (Instance == this) Instance = nullptr;
}

void NewGamePage::Awake() {
  if (Instance && Instance != this) {
    // One table only: a second page removes itself.
    GetNode().Destroy();
    return;
  }
  Instance = this;
  ChooseArtwork();
  LoadFonts();
  BuildView();
  resizeConnection_ = GetScene().onResized.Connect([this](SizeI) {
    CancelSelectCardList(true);
    // Lay out once the new canvas size is in force.
    GetNode().StartRoutine([this]() -> Routine {
      co_await EndOfFrame();
      ChangeDevice();
    });
  });
  ChangeDevice();
  ClearGame();
}

void NewGamePage::OnDestroy() {
  backgroundWait_.Stop();
  GetScene().onResized.Disconnect(resizeConnection_);
  if (overlayCanvasRoot_) overlayCanvasRoot_->Destroy();
  if (Instance == this) Instance = nullptr;
}

PokerCard* NewGamePage::CardView(int id) const {
  if (id < 0 || id >= static_cast<int>(cards_.size())) return nullptr;
  return cards_[static_cast<std::size_t>(id)];
}

Node* NewGamePage::ContainerFor(int cardColumn) const {
  if (cardColumn == CardLocation::Stock) return washCardsStorage_;
  if (CardLocation::IsColumn(cardColumn)) return dealAreaStorage_[static_cast<std::size_t>(cardColumn)];
  if (cardColumn >= 10) return collectAreaStorage_;
  return nullptr;
}

bool NewGamePage::UsePokerBig() const {
  if (!portrait_) return true;
  return canvas_ && canvas_->CanvasSize().x > 1100;
}

Vec3 NewGamePage::ColumnBase(int column) const {
  return dealCardsPosition + Vec3{static_cast<float>(column) * dealcardAreaDeltaX, 0, 0};
}

TableButton* NewGamePage::Button(const std::string& name) const {
  if (name == "undo") return btnPopStep_;
  if (name == "hint") return btnHint_;
  if (name == "newgame") return btnStartGame_;
  struct Panel {
    const char* prefix;
    TablePopup* popup;
  };
  const Panel panels[] = {{"gameover.", gameOverPanel_}, {"alert.", alertPanel_}, {"win.", winNotice_}};
  const std::pair<const char*, const char*> buttons[] = {
      {"gameover.replay", "Box/btnReplay"}, {"gameover.newgame", "Box/btnNewGame"},
      {"gameover.continue", "Box/btnContinue"}, {"alert.ok", "Box/btnOk"},
      {"win.newgame", "Box/btnNewGame"}};
  for (const auto& [target, path] : buttons) {
    if (name != target) continue;
    for (const Panel& panel : panels) {
      if (name.rfind(panel.prefix, 0) != 0 || !panel.popup || !panel.popup->Shown()) continue;
      if (Node* node = panel.popup->GetNode().Find(path)) return node->GetComponent<TableButton>();
    }
  }
  return nullptr;
}

APPGlobalSetting& NewGamePage::Settings() { return APPGlobalSetting::Instance(); }

int NewGamePage::PlayMode() {
  int mode = Settings().PlayCardMode;
  return mode == 1 || mode == 2 || mode == 4 ? mode : 1;
}

bool NewGamePage::UndoUsable() const { return btnPopStep_ && btnPopStep_->Usable(); }

void NewGamePage::PlayOneShot(const std::string& name) {
  if (services_.PlayOneShot) services_.PlayOneShot(name);
}

void NewGamePage::After(float seconds, bool realTime, std::function<void()> fn) {
  unsigned generation = generation_;
  GetNode().StartRoutine([this, seconds, realTime, fn = std::move(fn), generation]() -> Routine {
    if (realTime) {
      co_await WaitRealSeconds(seconds);
    } else {
      co_await WaitSeconds(seconds);
    }
    // A new game since the wait began makes the continuation meaningless.
    if (generation == generation_) fn();
  });
}

}  // namespace tessaly
