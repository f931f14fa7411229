#pragma once
// The game table: the one owner of a Spider game on screen. It keeps the table state, the
// 104 card pictures, the column layout, the table buttons, score, moves and clock, and runs
// every rule of play in its timed order: the opening deal, moves, collections, row deals,
// undo, hints, the win and the dead end. Other parts reach it through Instance.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/engine/Deck.h"
#include "game/engine/HintCardObj.h"
#include "game/engine/SpiderTable.h"
#include "game/table/CardArtwork.h"
#include "game/table/CardsDealSpace.h"
#include "game/table/TablePopup.h"
#include "platform/Renderer.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/CardOptions.h"
#include "scene/Component.h"
#include "scene/RoutineHandle.h"
#include "scene/Vec3.h"

namespace tessaly {

class AppGameData;
class Canvas;
class Image;
class PokerCard;
class Scene;
class TableButton;
class Text;

class NewGamePage : public Component {
 public:
  // What the page needs from the application around it.
  struct Services {
    Renderer* renderer = nullptr;
    // Every label's font; 0: the game's title and text fonts from the bound resources, or
    // the system's DejaVu Sans when those are missing.
    FontId font = 0;
    // Sound effects by name ("putcard", "collect" ...); may be empty.
    std::function<void(const std::string&)> PlayOneShot;
    // Shows the message box keyed "Alert.<name>"; empty: the page's own box.
    std::function<void(const std::string& key)> ShowAlert;
    // Starts the win celebration, which then records the win's statistics; empty: the page's
    // own short win notice, which records them itself.
    std::function<void()> StartWinSequence;
    // Where the pictures come from; empty: the resources bound to ResourcesHelper, or the
    // generated stand-ins when those are missing.
    std::shared_ptr<CardArtwork> artwork;
    // Downloaded themes: whether the package of a theme location is on the device, and a
    // picture ("vertical", "horizontal") from it. Empty: no downloaded theme is ever ready.
    std::function<bool(int location)> ThemeResourceReady;
    std::function<TablePicture(int location, const std::string& spriteName)> LoadThemePicture;
    Deck::RandomInt random;  // empty: a device-seeded generator
  };

  static NewGamePage* Instance;

  // Builds the table canvas and the page on it (once; a second call returns Instance).
  static NewGamePage* Create(Scene& scene, Services services);

  explicit NewGamePage(Services services);
  ~NewGamePage() override;

  // --- the running game ------------------------------------------------------------
  // The running game's progress fields live in the progress record itself.
  static AppGameData& Progress() { return AppGameData::Instance(); }
  // The player's settings: the settings record itself, so a change reaches the table at once.
  APPGlobalSetting& Settings();
  // The setting's play mode, or one suit when the record holds no valid mode.
  int PlayMode();
  const SpiderTable& Table() const { return table_; }
  SpiderTable& Table() { return table_; }
  PokerCard* CardView(int id) const;

  // Starts or replays a game as the progress fields say (GameReStart, the deal list).
  void StartGame(bool showAd);
  // A new random game of the given mode.
  void StartNewRandomGame(int mode);
  // A game from a prepared deal; a list that is not a full deal falls back to a random one.
  void StartPreparedGame(const std::vector<CardReStart>& deal, int mode);
  void ClearGame();

  // --- input entries (cards and buttons) ---------------------------------------------
  void OnCardPress(PokerCard& card);
  void OnCardRelease(PokerCard& card);
  void ClickCardBackToOpen(PokerCard& card);
  void DragSelection(Vec3 delta);
  void OnPopStepRelease();
  void OnHintRelease();
  void OnStartGameRelease();

  // --- saving and resuming (NewGamePage.Save.cpp) --------------------------------------
  // Copies the table and undo history into the record (its counters are the live ones) and
  // stores it.
  void GameDataSave(AppGameData& record);
  // Rebuilds the table from the record's saved game; false (logged, table left empty) when
  // the saved game is damaged.
  bool GameDataGet(const AppGameData& record);
  // Puts a stored record's counters right before the page plays from them: a mode other
  // than 1, 2 or 4 becomes 1, a negative clock 0, and a missing clock text is rebuilt.
  static void CheckStoredProgress(AppGameData& record);

  // --- play without a pointer (automatic play, benchmarks) ------------------------------
  // Picks up column's run from index and drops it on toColumn, as a drag would.
  bool PlayMove(int column, int index, int toColumn);
  // The stock's top card pressed: deals a row when the rules allow.
  void PlayRowDeal();

  // --- state the driver and tests read ------------------------------------------------
  int Score() const { return score_; }
  float ClockTime() const { return clockTime_; }
  const std::string& ClockText() const { return clockText_; }
  const std::vector<HintCardObj>& HintCheckList() const { return hintCheckList_; }
  bool ShowingHints() const { return showHint_; }
  const std::string& HintLine() const { return hintLine_; }
  bool DealMaskOn() const;
  bool WinMaskOn() const;
  bool GameOver() const { return gameOver_; }
  // Key of the message box on screen ("Alert.EmptyDealCard"), empty when none.
  const std::string& AlertKey() const { return alertKey_; }
  bool GameOverPanelShown() const;
  // The page's own win notice (when no win celebration is wired).
  bool WinNoticeShown() const;
  bool Portrait() const { return portrait_; }
  // Where the stock, a column's slot and a table button are drawn, in table units.
  Vec3 StockPosition() const { return initCardPos_; }
  Vec3 ColumnBase(int column) const;
  Node* PlayArea() const { return middleUI_; }
  // Table buttons "undo", "hint", "newgame"; panel buttons "gameover.replay",
  // "gameover.newgame", "gameover.continue", "alert.ok", "win.newgame" while shown.
  TableButton* Button(const std::string& name) const;
  bool UndoUsable() const;

  // --- game-over panel choices ---------------------------------------------------------
  void GameOverReplay();
  void GameOverNewGame();
  void GameOverContinue();
  void CloseAlert();

  // --- used by the cards --------------------------------------------------------------
  Node* ContainerFor(int cardColumn) const;
  Node* SelectionContainer() const { return selectList_; }
  bool UsePokerBig() const;
  void OnCardLanded(PokerCard& card, bool refreshSite);
  void OnCardLeftForStock(int column);
  void PlayOneShot(const std::string& name);

  // --- dressing: background, faces and backs from the settings record -----------------
  // Shows the background CardBackgroundIndex names, in the picture of the orientation; a
  // downloaded theme that is not on the device yet is waited for (DelayLoadBackground).
  void RefreshBackground();
  // Waits, frame by frame, until the theme package of the background is ready, then shows
  // its picture. Ends with the page, or when another background is chosen.
  void DelayLoadBackground();
  bool WaitingForBackground() const;
  // Redraws every card of the stock, the columns and the collection (held cards keep theirs).
  void RefreshCardFace();
  void RefreshCardBack();
  // The picture GameBg shows now (invalid: the plain felt).
  const Sprite& BackgroundSprite() const;
  CardArtwork& Artwork() { return *artwork_; }
  std::shared_ptr<CardArtwork> SharedArtwork() const { return artwork_; }
  // The fonts of the table's texts and of its titles, values and buttons.
  FontId TextFont() const { return font_; }
  FontId TitleFont() const { return titleFont_; }
  TablePicture GetGameScreenSprite(const std::string& name);
  TablePicture CardFacePicture(CardSuit suit, int number);
  TablePicture CardBackPicture();

  // --- layout (also used after a change of screen) -------------------------------------
  void RefreshOneColumnMask(int index, bool maskenable);
  void CalcOneColumnSpace(int column);
  void CalcColumnSpaceAvg(int column);
  Vec3 RefreshColumnSite(int column, bool quick, int expect, bool downUpQuick, float delay);
  Vec3 RefreshColumnSite(int column, float moveTime, float delay, bool cancollect);
  void RefreshAllColumnSite(bool quick);
  const CardsDealSpace& DealSpace(int column) const { return CardsDealSpaceList[static_cast<std::size_t>(column)]; }

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  // Deal and start (NewGamePage.Deal.cpp).
  void StartDealtGame();
  void StartRandomCards();
  void Init52CardsForRestart();
  void CreateCardViews();
  void Deal52Cards();
  void EndOpeningDeal();
  void RefreshWashedCardListCollider();
  void ClearAllDataLists();
  Vec3 StockSlot(int k) const;

  // Moves (NewGamePage.Moves.cpp).
  void RefreshSelected(int selectIndex);
  void CheckSelectCardAllowMoveIn(int selectColumn);
  void ResetAllowStatus();
  void OnCardRelease(int cardColumn, int toColumn, bool click);
  void AutoMoveToAvaiblePlace();
  bool CardsFromSelectedToPlayPool(int index, bool click, bool quickBackSite, bool totalMatch);
  void BackToTheOriginalColumnByTween(bool quickSite);
  void CancelSelectCardList(bool quick);
  bool CheckLastCard(int columu);
  void CheckLastCard();
  int ChooseDropColumn() const;
  Vec3 SlotBelow(int column, int previousCard) const;

  // Suits, win and dead end (NewGamePage.Collect.cpp).
  void CheckCanCollect();
  void CollectCard(int index);
  bool CheckIsWin();
  void RunDeadEndTest();
  // The win's statistics: the win, the final score, the mode's best values and the streak.
  void RecordWin();
  void LostGame();
  void ShowAlert(const std::string& name);

  // Undo (NewGamePage.Undo.cpp).
  void UodoUserStep(const UserStep& step);
  // The 0.9 s step after a collection is undone: takes back what completed the suit.
  void UndoCompletingStep();
  void ShowPopStep(bool show);
  void EnableUndoIfNeeded();

  // Hints (NewGamePage.Hints.cpp).
  void HintCheck();
  void HintStep(float dt);
  void ShowHint(const HintCardObj& hint);
  void StopHints();
  Node* MakeGhost(int cardId, Vec3 position, bool first);

  // Resuming (NewGamePage.Save.cpp).
  void ResumeSavedGame();
  void CreateSavedCardView(int id, const CardOptions& saved);

  // Counters and the frame (NewGamePage.Frame.cpp).
  void ScoreModify(int score);
  void StepModify(int step);
  void CaculateTime(float totalTime, bool reset);
  // Runs fn after the wait unless a new game started meanwhile.
  void After(float seconds, bool realTime, std::function<void()> fn);

  // The page's nodes (NewGamePage.View.cpp).
  void BuildView();
  void ChangeDevice();
  void RefreshPositionAfterLhOrDeviceChange();
  void SetDealMask(bool on);
  void SetWinMask(bool on);
  void SetText(Text* text, const std::string& value);
  void LoadFonts();

  // Score, moves and clock with their captions, the game-kind label and the hint line
  // (NewGamePage.Bars.cpp).
  void BuildCounters();
  // Lays the counters out for the orientation; in landscape the strip's size is set first.
  void LayoutCounters();
  static float LandscapeCountersHeight();
  void RefreshInfoLine();

  // Popups over the table (NewGamePage.Panels.cpp).
  void BuildPanels();
  TablePopup::Look PopupLook(const char* frameGroup, const char* frameName);
  void BuildAlert();
  void BuildWinNotice();
  void BuildGameOverPanel();
  void ShowWinNotice();
  void ShowGameOverPanel();
  void HidePanels();
  void RefitPanels();
  // A row of score, moves and time cells in a popup, centred at height y.
  std::array<Text*, 3> AddStatRow(TablePopup& popup, float y);
  void FillStatRow(const std::array<Text*, 3>& row);

  // Dressing (NewGamePage.Dressing.cpp).
  void ChooseArtwork();
  void ShowBackground(const TablePicture& picture);
  void FitBackground();
  bool ShowThemeBackground(int location);
  void DressPlates();

  Services services_;
  std::shared_ptr<CardArtwork> artwork_;
  Deck::RandomInt random_;
  SpiderTable table_;
  std::vector<PokerCard*> cards_;  // by card id
  unsigned generation_ = 0;

 public:
  // Per-column spacing and drop permission.
  std::array<CardsDealSpace, SpiderTable::ColumnCount> CardsDealSpaceList;
  // Geometry in table units (play-area frame).
  Vec3 dealCardsPosition{-201, 126, 0};
  float dealcardAreaDeltaX = 100;
  float backCardDeltaY = 10;
  float dealcardAreaIntervalY = 35;
  float checkCollectAreaY = 130;
  float middleLocalpositionY = -805;

 private:
  Vec3 initCardPos_;
  Vec3 firstEndPos_;
  float dealCardTime_ = 1.9f;
  float popStepTime_ = 0.2f;
  bool gameOver_ = false;
  bool haveCanMoveCards_ = false;
  int collectionHolds_ = 0;  // collections whose 1.1 s input hold is still running
  std::vector<HintCardObj> hintCheckList_;
  int currentHintinfo_ = -1;
  bool showHint_ = false;
  float hintCheckDelay_ = 2;
  std::string hintLine_;
  int score_ = 0;
  float clockTime_ = 0;
  float lasttotalTime_ = -1;
  std::string clockText_ = "00:00:00";
  std::string alertKey_;
  bool portrait_ = true;
  PokerCard* selectedCard_ = nullptr;  // SelectedCardTransform

  // Nodes.
  Canvas* canvas_ = nullptr;
  Node* root_ = nullptr;
  Node* background_ = nullptr;
  Image* gameBg_ = nullptr;
  Vec2 backgroundPixels_;
  RoutineHandle backgroundWait_;  // the running DelayLoadBackground
  Node* middleUI_ = nullptr;
  Node* topUI_ = nullptr;
  Node* bottomUI_ = nullptr;
  std::array<Node*, SpiderTable::ColumnCount> dealcardbgground_{};
  std::array<Node*, SpiderTable::ColumnCount> dealAreaStorage_{};
  Node* cardCollectionbgground_ = nullptr;
  Node* btnResetBackCards_ = nullptr;
  Node* washCardsStorage_ = nullptr;
  Node* collectAreaStorage_ = nullptr;
  Node* selectList_ = nullptr;
  Node* hintLayer_ = nullptr;
  Node* maskForDealCard_ = nullptr;
  Node* overlayCanvasRoot_ = nullptr;
  Canvas* overlayCanvas_ = nullptr;
  Node* maskForWin_ = nullptr;
  TablePopup* alertPanel_ = nullptr;
  std::array<Text*, 2> alertLines_{};
  TablePopup* gameOverPanel_ = nullptr;
  TablePopup* winNotice_ = nullptr;
  std::array<Text*, 3> gameOverStats_{};
  std::array<Text*, 3> winStats_{};
  Node* countersStrip_ = nullptr;
  std::array<Node*, 3> counterCells_{};  // score, moves, time
  Text* scoreValueNumber_ = nullptr;
  Text* stepCountsNumber_ = nullptr;
  Text* clockValueNumber_ = nullptr;
  Text* hintText_ = nullptr;
  Text* gameInfoText_ = nullptr;
  TableButton* btnStartGame_ = nullptr;
  TableButton* btnHint_ = nullptr;
  TableButton* btnPopStep_ = nullptr;
  int resizeConnection_ = 0;
  FontId font_ = 0;       // text labels
  FontId titleFont_ = 0;  // titles, counters' values, button labels
};

}  // namespace tessaly
