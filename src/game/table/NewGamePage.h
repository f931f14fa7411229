#pragma once
// The game table: the one owner of a Spider game on screen. It makes and owns the table's
// components (each a file of its own: the node tree, the card pictures, the screen and
// column layouts, the rule timing, the counters, the buttons, the panels, the win
// sequence, the dressing, starting games, moves, undo, hints, collections and the game's
// outcome) and keeps the operations other parts call, forwarding each to its component.
// Other parts reach it through Instance.

#include <memory>
#include <string>
#include <vector>

#include "game/engine/HintCardObj.h"
#include "game/engine/SpiderTable.h"
#include "game/table/CardArtwork.h"
#include "game/table/CardsDealSpace.h"
#include "game/table/GameStarter.h"
#include "game/table/TableContext.h"
#include "game/table/TableServices.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/CardReStart.h"
#include "scene/Component.h"
#include "scene/Sprite.h"
#include "scene/Vec3.h"

namespace tessaly {

class APPGlobalSetting;
class AppGameData;
class ColumnLayout;
class DeviceChange;
class FirstGameGuide;
class Node;
class PokerCard;
class Scene;
class TableButton;

class NewGamePage : public Component {
 public:
  using Services = TableServices;

  static NewGamePage* Instance;

  // Builds the table canvas and the page on it (once; a second call returns Instance).
  static NewGamePage* Create(Scene& scene, Services services);

  explicit NewGamePage(Services services);
  ~NewGamePage() override;

  // --- the running game ------------------------------------------------------------
  // The running game's progress fields live in the progress record itself.
  AppGameData& Progress() const { return ctx_.progress; }
  // The player's settings: the settings record itself, so a change reaches the table at once.
  APPGlobalSetting& Settings() const { return ctx_.settings; }
  // The setting's play mode, or one suit when the record holds no valid mode.
  int PlayMode() const;
  const SpiderTable& Table() const { return ctx_.table; }
  PokerCard* CardView(int id) const;

  // Starts or replays a game as the progress fields say (GameReStart, the deal list).
  void StartGame(bool showAd);
  // A new random game of the given mode.
  void StartNewRandomGame(int mode);
  // A game from a prepared deal; a list that is not a full deal falls back to a random one.
  void StartPreparedGame(const std::vector<CardReStart>& deal, int mode,
                         GameStarter::DealKind kind = GameStarter::DealKind::Plain);
  void StartCodedGame(const DealCodeGame& game);
  void ClearGame();

  // --- the win celebration's hold on the table ----------------------------------------
  // The win mask holds every touch from the win until the celebration lets go.
  void SetWinMask(bool on);
  // Hides the game-kind line under the won game's panel (the next game writes it again).
  void HideGameKind();
  // Adds to the running score (the won game's time bonus).
  void AddScore(int score);

  // --- input entries (cards and buttons) ---------------------------------------------
  void OnCardPress(PokerCard& card);
  void OnCardRelease(PokerCard& card);
  void ClickCardBackToOpen(PokerCard& card);
  void DragSelection(Vec3 delta);
  void OnPopStepRelease();
  void OnHintRelease();
  void OnStartGameRelease();
  // The home button: a game in play is kept to be continued, and the home panel opens.
  void OnHomeRelease();
  // The top bar's buttons: the settings panel, and the style panel with all its pages.
  void OnSettingRelease();
  void OnMapBtnRelease();
  // The notice dot on the settings button.
  void ShowSettingNotice(bool show);
  bool SettingNoticeShown() const;
  // The player changed hands in the settings: the table is laid out again for the new hand.
  void RefreshLeftHand();
  // Shows the daily reminder dot on the new-game button while TodayShowDaily is set.
  void RefreshDailyRedPoint();
  bool DailyRedPointShown() const;

  // --- saving and resuming -----------------------------------------------------------
  // Copies the table and undo history into the record (its counters are the live ones) and
  // stores it.
  void GameDataSave(AppGameData& record);
  // Rebuilds the table from the progress record's saved game; false (logged, table left
  // empty) when the saved game is damaged.
  bool GameDataGet();
  // Puts a stored record's counters right before the page plays from them.
  static void CheckStoredProgress(AppGameData& record);

  // --- play without a pointer (automatic play, benchmarks) ------------------------------
  // Picks up column's run from index and drops it on toColumn, as a drag would.
  bool PlayMove(int column, int index, int toColumn);
  // The stock's top card pressed: deals a row when the rules allow.
  void PlayRowDeal();

  // --- state the driver and tests read ------------------------------------------------
  int Score() const;
  float ClockTime() const;
  const std::string& ClockText() const;
  const std::vector<HintCardObj>& HintCheckList() const;
  bool ShowingHints() const;
  const std::string& HintLine() const;
  bool DealMaskOn() const;
  bool WinMaskOn() const;
  bool GameOver() const;
  // Key of the message box on screen ("Alert.EmptyDealCard"), empty when none.
  const std::string& AlertKey() const;
  bool GameOverPanelShown() const;
  bool Portrait() const;
  // Where the stock and a column's slot are drawn, in table units.
  Vec3 StockPosition() const;
  Vec3 ColumnBase(int column) const;
  const ColumnLayout& Layout() const { return *layout_; }
  // The first game's pointer.
  const FirstGameGuide& Guide() const { return *guide_; }
  const CardsDealSpace& DealSpace(int column) const;
  Node* PlayArea() const;
  // Table buttons "home", "newgame" (or "startgame"), "hint", "undo", "table.settings",
  // "table.style", "rewind" (while offered);
  // panel buttons "gameover.rewind", "gameover.replay", "gameover.newgame",
  // "gameover.continue", "alert.ok" while shown.
  TableButton* Button(const std::string& name) const;
  bool UndoUsable() const;
  // The still-winnable mark's state ("winnable", "not winnable", "unknown"), empty when off.
  std::string WinnableText() const;
  // The rewind: "offered", "searching", "rewinding", or empty.
  std::string RewindText() const;
  bool WinnableMarkShown() const;

  // --- game-over panel choices ---------------------------------------------------------
  void GameOverReplay();
  void GameOverNewGame();
  void GameOverContinue();
  // Rewind to the last winnable position (the game-over panel's and the table's offer).
  void RewindToWinnable();
  void CloseAlert();

  // --- used by the cards --------------------------------------------------------------
  Node* ContainerFor(int cardColumn) const;
  Node* SelectionContainer() const;
  bool UsePokerBig() const;
  void OnCardLanded(PokerCard& card, bool refreshSite);
  void OnCardLeftForStock(int column);
  void PlayOneShot(const std::string& name);

  // --- dressing: background, faces and backs from the settings record -----------------
  void RefreshBackground();
  void DelayLoadBackground();
  bool WaitingForBackground() const;
  // Redraws every card of the stock, the columns and the collection (held cards keep theirs).
  void RefreshCardFace();
  void RefreshCardBack();
  // The picture GameBg shows now (invalid: the plain felt).
  const Sprite& BackgroundSprite() const;
  CardArtwork& Artwork() { return *ctx_.artwork; }
  std::shared_ptr<CardArtwork> SharedArtwork() const { return ctx_.artwork; }
  // The fonts of the table's texts and of its titles, values and buttons.
  FontId TextFont() const;
  FontId TitleFont() const;
  TablePicture GetGameScreenSprite(const std::string& name);
  TablePicture CardFacePicture(CardSuit suit, int number);
  TablePicture CardBackPicture();

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  Services services_;
  TableContext ctx_;
  std::unique_ptr<TableNodes> nodes_;
  std::unique_ptr<CardViews> cards_;
  std::unique_ptr<ScreenLayout> screen_;
  std::unique_ptr<ColumnLayout> layout_;
  std::unique_ptr<RuleTiming> timing_;
  std::unique_ptr<TableCounters> counters_;
  std::unique_ptr<TableButtons> buttons_;
  std::unique_ptr<TablePanels> panels_;
  std::unique_ptr<WinSequence> win_;
  std::unique_ptr<TableDresser> dresser_;
  std::unique_ptr<GameStarter> starter_;
  std::unique_ptr<CardMoves> moves_;
  std::unique_ptr<UndoSteps> undo_;
  std::unique_ptr<HintPlayer> hints_;
  std::unique_ptr<SuitCollector> collector_;
  std::unique_ptr<GameOutcome> outcome_;
  std::unique_ptr<FirstGameGuide> guide_;
  std::unique_ptr<WinnableWatch> watch_;
  std::unique_ptr<WinnableMark> mark_;
  std::unique_ptr<BestMoveHint> bestMove_;
  std::unique_ptr<WinnableRewind> rewind_;
  int resizeConnection_ = 0;
  DeviceChange* device_ = nullptr;
  int screenConnection_ = 0;

  void Build();
};

}  // namespace tessaly
