/*
 * Owns the table's components and ties them together through one shared context, ctx_. The
 * constructor makes the components and then enters them in the context; Awake builds their nodes,
 * lays the table out and clears it for a game; Update drives them each frame. Most other methods
 * forward to one component. What stays here is work that spans several of them: saving, relayout,
 * restyling and the bookkeeping when a card lands or leaves.
 */
#include "game/table/NewGamePage.h"

#include "game/table/DeviceChange.h"
#include "game/table/FirstGameGuide.h"

#include "game/engine/CardLocation.h"
#include "game/table/BestMoveHint.h"
#include "game/table/CardMoves.h"
#include "game/table/CardViews.h"
#include "game/table/ColumnLayout.h"
#include "game/table/GameOutcome.h"
#include "game/table/GameStarter.h"
#include "game/table/HintPlayer.h"
#include "game/table/PokerCard.h"
#include "game/table/RuleTiming.h"
#include "game/table/SavedGame.h"
#include "game/table/ScreenLayout.h"
#include "game/table/SuitCollector.h"
#include "game/table/TableButtons.h"
#include "game/table/TableCounters.h"
#include "game/table/TableDresser.h"
#include "game/table/TableNodes.h"
#include "game/table/TablePanels.h"
#include "game/table/UndoSteps.h"
#include "game/table/WinSequence.h"
#include "game/table/WinnableMark.h"
#include "game/table/WinnableRewind.h"
#include "game/table/WinnableWatch.h"
#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "scene/Canvas.h"
#include "scene/Node.h"
#include "scene/RoutineWaits.h"
#include "scene/Scene.h"

namespace tessaly {

// Set in Awake and cleared by OnDestroy or the destructor, in each case only by the page that
// holds it.
NewGamePage* NewGamePage::Instance = nullptr;

// When a page exists already, the services passed in are dropped and the first page keeps its own.
NewGamePage* NewGamePage::Create(Scene& scene, Services services) {
  if (Instance) return Instance;
  Node* root = scene.CreateCanvas("NewGamePage", Canvas::kPortraitReference, 0);
  return root->AddComponent<NewGamePage>(std::move(services));
}

// Records given in the services replace the global ones. The context refers to the progress and
// settings records rather than copying them, so they must outlive the page. ctx_ reads services_
// after the parameter has been moved from, which works because services_ is declared, and so
// initialised, first.
NewGamePage::NewGamePage(Services services)
    : services_(std::move(services)),
      ctx_{*this,
           services_,
           services_.progress ? *services_.progress : AppGameData::Instance(),
           services_.settings ? *services_.settings : APPGlobalSetting::Instance(),
           services_.statistics ? *services_.statistics : AppStatisticsData::Instance(),
           services_.random ? services_.random : Deck::DefaultRandom(),
           services_.artwork,
           SpiderTable{}} {
  // Each component receives the context while its component pointers are not yet filled in, so a
  // component's constructor must not reach for another component through it.
  nodes_ = std::make_unique<TableNodes>(ctx_);
  cards_ = std::make_unique<CardViews>(ctx_);
  screen_ = std::make_unique<ScreenLayout>(ctx_);
  layout_ = std::make_unique<ColumnLayout>(ctx_);
  timing_ = std::make_unique<RuleTiming>(ctx_);
  counters_ = std::make_unique<TableCounters>(ctx_);
  buttons_ = std::make_unique<TableButtons>(ctx_);
  panels_ = std::make_unique<TablePanels>(ctx_);
  win_ = std::make_unique<WinSequence>(ctx_);
  dresser_ = std::make_unique<TableDresser>(ctx_);
  starter_ = std::make_unique<GameStarter>(ctx_);
  moves_ = std::make_unique<CardMoves>(ctx_);
  undo_ = std::make_unique<UndoSteps>(ctx_);
  hints_ = std::make_unique<HintPlayer>(ctx_);
  collector_ = std::make_unique<SuitCollector>(ctx_);
  outcome_ = std::make_unique<GameOutcome>(ctx_);
  guide_ = std::make_unique<FirstGameGuide>(ctx_);
  watch_ = std::make_unique<WinnableWatch>(ctx_);
  mark_ = std::make_unique<WinnableMark>(ctx_);
  bestMove_ = std::make_unique<BestMoveHint>(ctx_);
  rewind_ = std::make_unique<WinnableRewind>(ctx_);
  // The context gets plain pointers and the unique_ptr members keep ownership. A new component
  // needs both its creation above and its entry here, or the others cannot find it.
  ctx_.nodes = nodes_.get();
  ctx_.cards = cards_.get();
  ctx_.screen = screen_.get();
  ctx_.layout = layout_.get();
  ctx_.timing = timing_.get();
  ctx_.counters = counters_.get();
  ctx_.buttons = buttons_.get();
  ctx_.panels = panels_.get();
  ctx_.win = win_.get();
  ctx_.dresser = dresser_.get();
  ctx_.starter = starter_.get();
  ctx_.moves = moves_.get();
  ctx_.undo = undo_.get();
  ctx_.hints = hints_.get();
  ctx_.collector = collector_.get();
  ctx_.outcome = outcome_.get();
  ctx_.guide = guide_.get();
  ctx_.watch = watch_.get();
  ctx_.mark = mark_.get();
  ctx_.bestMove = bestMove_.get();
  ctx_.rewind = rewind_.get();
}

// The watch is shut down while the other components still exist. Members are then destroyed in
// reverse order of declaration, so the components go before the context they were built on.
NewGamePage::~NewGamePage() {
  watch_->Shutdown();
  if (Instance == this) Instance = nullptr;
}

// The order carries dependencies: artwork and fonts are chosen before Build makes the nodes that
// show them, and the layout is set before ClearGame leaves the table ready for a game.
void NewGamePage::Awake() {
  if (Instance && Instance != this) {
    // One table only: a second page removes itself.
    GetNode().Destroy();
    return;
  }
  Instance = this;
  dresser_->ChooseArtwork();
  dresser_->CheckStyleNumbers();
  dresser_->PrefetchBackground();
  nodes_->LoadFonts();
  Build();
  // The held run is put back at once, while the layout it was picked up in still stands; only the
  // layout itself waits for the end of the frame.
  auto relayout = [this] {
    moves_->CancelSelectCardList(true);
    // Lay out once the new canvas size is in force.
    GetNode().StartRoutine([this]() -> Routine {
      co_await EndOfFrame();
      screen_->ChangeDevice();
    });
  };
  // With the orientation notifier the table follows its orientation lock and rotation
  // locks; without one, every resize.
  if (DeviceChange::Instance) {
    // The notifier is remembered because OnDestroy must disconnect from this same one, and only
    // one of the two connections is made.
    device_ = DeviceChange::Instance;
    screenConnection_ = device_->OnScreenChange.Connect(relayout);
  } else {
    resizeConnection_ = GetScene().onResized.Connect([relayout](SizeI) { relayout(); });
  }
  // The first layout runs directly, since no resize has to settle, and gives ClearGame valid
  // positions.
  screen_->ChangeDevice();
  ClearGame();
}

// Table nodes come first because the plates, buttons and counters belong to them; the overlays
// come before the panels that lie above the table.
void NewGamePage::Build() {
  nodes_->BuildTable();
  dresser_->DressPlates();
  buttons_->Build();
  counters_->Build();
  mark_->Build();
  rewind_->Build();
  nodes_->BuildOverlays();
  panels_->BuildAlert();
  panels_->BuildGameOverPanel();
  guide_->Build();
}

// Undoes what Awake set up outside the page's own nodes: the signal connections and the overlays,
// which have a canvas of their own and would otherwise stay in the scene.
void NewGamePage::OnDestroy() {
  watch_->Shutdown();
  dresser_->StopWaiting();
  GetScene().onResized.Disconnect(resizeConnection_);
  // Comparing with the current Instance avoids touching a notifier that has gone away or been
  // replaced since Awake.
  if (device_ && DeviceChange::Instance == device_) device_->OnScreenChange.Disconnect(screenConnection_);
  nodes_->DestroyOverlays();
  if (Instance == this) Instance = nullptr;
}

// Timed steps go first, so the components after them see the table as those steps leave it. The
// info line and the game-over figures come last and show this frame's result.
void NewGamePage::Update(float dt) {
  timing_->Tick(dt);
  starter_->Update(dt);
  // The clock stands still in every state but Playing, such as Pause or Win.
  if (ctx_.progress.Status == GameStatus::Playing) counters_->Tick(dt);
  hints_->Update(dt);
  watch_->Update();
  bestMove_->Update();
  rewind_->Update();
  mark_->Update();
  counters_->RefreshInfoLine();
  panels_->RefreshGameOverStats();
}

// --- the running game ------------------------------------------------------------------

int NewGamePage::PlayMode() const {
  int mode = ctx_.settings.PlayCardMode;
  return mode == 1 || mode == 2 || mode == 4 ? mode : 1;
}

PokerCard* NewGamePage::CardView(int id) const { return cards_->View(id); }

void NewGamePage::StartGame(bool showAd) { starter_->StartGame(showAd); }
void NewGamePage::StartNewRandomGame(int mode) { starter_->StartNewRandomGame(mode); }
void NewGamePage::StartPreparedGame(const std::vector<CardReStart>& deal, int mode,
                                     GameStarter::DealKind kind) {
  starter_->StartPreparedGame(deal, mode, kind);
}
void NewGamePage::StartCodedGame(const DealCodeGame& game) { starter_->StartCodedGame(game); }
void NewGamePage::ClearGame() { starter_->ClearGame(); }

// --- input -----------------------------------------------------------------------------

void NewGamePage::OnCardPress(PokerCard& card) { moves_->OnCardPress(card); }
void NewGamePage::OnCardRelease(PokerCard& card) { moves_->OnCardRelease(card); }
// The card is not passed on, so the press means the same whichever card back reports it.
void NewGamePage::ClickCardBackToOpen(PokerCard&) { moves_->ClickCardBackToOpen(); }
void NewGamePage::DragSelection(Vec3 delta) { moves_->DragSelection(delta); }
void NewGamePage::OnPopStepRelease() { undo_->OnPopStepRelease(); }
void NewGamePage::OnHintRelease() { hints_->OnHintRelease(); }

// A change of hand takes the same path as a rotation, so there is a single place that positions
// the table. It runs at once, as the canvas size has not changed.
void NewGamePage::RefreshLeftHand() { screen_->ChangeDevice(); }
void NewGamePage::RefreshDailyRedPoint() { buttons_->RefreshDailyRedPoint(); }
bool NewGamePage::DailyRedPointShown() const { return buttons_->DailyRedPointShown(); }

void NewGamePage::OnHomeRelease() {
  // In any other state the flag is left as it was, and the home panel opens all the same.
  const GameStatus status = Progress().Status;
  // Only a game on the table can be continued from the home panel.
  if (status == GameStatus::Playing || status == GameStatus::Pause) Progress().GameContinue = true;
  if (services_.OpenHomePanel) services_.OpenHomePanel();
}

void NewGamePage::OnSettingRelease() {
  if (services_.OpenSettingPanel) {
    services_.OpenSettingPanel();
  } else {
    Log("the settings button has no settings panel to open");
  }
}

void NewGamePage::OnMapBtnRelease() {
  if (services_.OpenStylePanel) {
    services_.OpenStylePanel();
  } else {
    Log("the style button has no style panel to open");
  }
}

void NewGamePage::ShowSettingNotice(bool show) { buttons_->ShowSettingNotice(show); }
bool NewGamePage::SettingNoticeShown() const { return buttons_->SettingNoticeShown(); }

// With a sheet available the player chooses there and nothing starts yet; without one a random
// game starts at once in the current mode.
void NewGamePage::OnStartGameRelease() {
  if (services_.OpenNewGameSheet) {
    services_.OpenNewGameSheet();
    return;
  }
  StartNewRandomGame(PlayMode());
}

bool NewGamePage::PlayMove(int column, int index, int toColumn) {
  return moves_->PlayMove(column, index, toColumn);
}
void NewGamePage::PlayRowDeal() { moves_->PlayRowDeal(); }

// --- saving and resuming ---------------------------------------------------------------

void NewGamePage::GameDataSave(AppGameData& record) {
  // A run held by the pointer goes back into its column first, so every card is in a list,
  // and a step still under way (a collection, the undo of one, a row landing) is finished,
  // so the saved table is whole.
  moves_->CancelSelectCardList(true);
  // Remembered before the pending steps are finished, because finishing one can end the game and
  // change this flag.
  const bool resume = ctx_.progress.GameContinue;
  timing_->FinishPendingSteps();
  // A dead end that a finished step reveals stays resumable, as one met in play does.
  if (ctx_.progress.Status != GameStatus::Win) ctx_.progress.GameContinue = resume;
  // Column cards still moving are brought to rest before their positions are written, so the
  // record does not hold a place halfway along a glide. Ids without a view are skipped.
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    for (int id : ctx_.table.Column(c)) {
      if (PokerCard* view = cards_->View(id)) view->CompleteGlide();
    }
  }
  // The table comes from the context and the positions from the layout, through a callback, so the
  // writer needs to know nothing of the views. Save follows only once the record is filled.
  SavedGame::Write(
      ctx_.table, [this](int id) { return layout_->SavedPosition(id); }, record);
  record.Save();
}

bool NewGamePage::GameDataGet() { return starter_->GameDataGet(); }

void NewGamePage::CheckStoredProgress(AppGameData& record) {
  SavedGame::CheckStoredProgress(record);
}

// --- state -----------------------------------------------------------------------------

int NewGamePage::Score() const { return counters_->Score(); }
float NewGamePage::ClockTime() const { return counters_->ClockTime(); }
const std::string& NewGamePage::ClockText() const { return counters_->ClockText(); }
const std::vector<HintCardObj>& NewGamePage::HintCheckList() const {
  return hints_->HintCheckList();
}
bool NewGamePage::ShowingHints() const { return hints_->ShowingHints(); }
const std::string& NewGamePage::HintLine() const { return hints_->HintLine(); }
bool NewGamePage::DealMaskOn() const { return nodes_->DealMaskOn(); }
bool NewGamePage::WinMaskOn() const { return nodes_->WinMaskOn(); }
void NewGamePage::SetWinMask(bool on) { nodes_->SetWinMask(on); }
void NewGamePage::HideGameKind() { counters_->SetGameKind(""); }
void NewGamePage::AddScore(int score) { counters_->ScoreModify(score); }
bool NewGamePage::GameOver() const { return outcome_->GameOver(); }
const std::string& NewGamePage::AlertKey() const { return panels_->AlertKey(); }
bool NewGamePage::GameOverPanelShown() const { return panels_->GameOverPanelShown(); }
bool NewGamePage::Portrait() const { return screen_->Portrait(); }
Vec3 NewGamePage::StockPosition() const { return layout_->StockPosition(); }
Vec3 NewGamePage::ColumnBase(int column) const { return layout_->ColumnBase(column); }
const CardsDealSpace& NewGamePage::DealSpace(int column) const { return layout_->Space(column); }
Node* NewGamePage::PlayArea() const { return nodes_->MiddleUI(); }
bool NewGamePage::UndoUsable() const { return buttons_->UndoUsable(); }
// Checks the setting on each call, so switching it off empties the text at once, whatever the
// watch has found.
std::string NewGamePage::WinnableText() const {
  return ctx_.settings.ShowWinnable ? watch_->StateText() : "";
}
std::string NewGamePage::RewindText() const { return rewind_->PhaseText(); }
bool NewGamePage::WinnableMarkShown() const { return mark_->Shown(); }

// Searches the table's buttons, then the rewind's, then the panels'. The first match wins, so a
// name used in two places would hide the later one; the panels' answer is returned as it is.
TableButton* NewGamePage::Button(const std::string& name) const {
  if (TableButton* button = buttons_->Find(name)) return button;
  if (TableButton* button = rewind_->Button(name)) return button;
  return panels_->Button(name);
}

// --- game-over panel -------------------------------------------------------------------

void NewGamePage::GameOverReplay() { outcome_->GameOverReplay(); }
void NewGamePage::GameOverNewGame() { outcome_->GameOverNewGame(); }
void NewGamePage::GameOverContinue() { outcome_->GameOverContinue(); }
void NewGamePage::RewindToWinnable() { rewind_->Start(); }
void NewGamePage::CloseAlert() { panels_->CloseAlert(); }

// --- used by the cards -----------------------------------------------------------------

Node* NewGamePage::ContainerFor(int cardColumn) const { return nodes_->ContainerFor(cardColumn); }
Node* NewGamePage::SelectionContainer() const { return nodes_->SelectionStorage(); }
bool NewGamePage::UsePokerBig() const { return screen_->UsePokerBig(); }

// The column is taken from the table's data, not from where the view lies. Cards whose place is
// not a column, such as those in the stock, need no mask refresh.
void NewGamePage::OnCardLanded(PokerCard& card, bool refreshSite) {
  int column = ctx_.table.Card(card.Id()).CardColumn;
  if (refreshSite && CardLocation::IsColumn(column)) cards_->RefreshOneColumnMask(column, true);
}

// Brings the column that lost a card up to date: first the masks, then the spacing for the cards
// that remain, and last their positions, which use that spacing.
void NewGamePage::OnCardLeftForStock(int column) {
  if (!CardLocation::IsColumn(column)) return;
  cards_->RefreshOneColumnMask(column, true);
  layout_->CalcOneColumnSpace(column);
  layout_->RefreshColumnSite(column, false, -1, false, 0);
}

void NewGamePage::PlayOneShot(const std::string& name) { ctx_.PlayOneShot(name); }

// --- dressing --------------------------------------------------------------------------

void NewGamePage::RefreshBackground() { dresser_->RefreshBackground(); }
void NewGamePage::DelayLoadBackground() { dresser_->DelayLoadBackground(); }
bool NewGamePage::WaitingForBackground() const { return dresser_->WaitingForBackground(); }
// Earlier styles are released last, because until the redraw is done the cards still show pictures
// from them.
void NewGamePage::RefreshCardFace() {
  dresser_->CheckStyleNumbers();
  cards_->RefreshCardFace();
  dresser_->ReleaseEarlierCardStyles();
}

// Keeps the same order as RefreshCardFace, for the same reason: redraw first, release afterwards.
void NewGamePage::RefreshCardBack() {
  dresser_->CheckStyleNumbers();
  cards_->RefreshCardBack();
  dresser_->ReleaseEarlierCardStyles();
}
FontId NewGamePage::TextFont() const { return nodes_->Font(); }
FontId NewGamePage::TitleFont() const { return nodes_->TitleFont(); }
const Sprite& NewGamePage::BackgroundSprite() const { return dresser_->BackgroundSprite(); }
TablePicture NewGamePage::GetGameScreenSprite(const std::string& name) {
  return dresser_->GetGameScreenSprite(name);
}
TablePicture NewGamePage::CardFacePicture(CardSuit suit, int number) {
  return dresser_->CardFacePicture(suit, number);
}
TablePicture NewGamePage::CardBackPicture() { return dresser_->CardBackPicture(); }

}  // namespace tessaly
