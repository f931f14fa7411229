// The win's timeline on a bare stage: the text's blinks, the fountain after 1 s, one
// hand-back, the panel step 0.3 s later with the rate prompt before the win panel, the win's
// records settled once at that step, and a new game cutting everything short.

#include "game/celebration/WinCelebration.h"

#include <gtest/gtest.h>

#include "game/celebration/WinPanel.h"
#include "game/celebration/fountains/BaseCardAnimation.h"
#include "panels/PanelStyle.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "scene/Canvas.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {
namespace {

// Drives the win celebration through its hooks and checks the order and timing of what it sets
// off. SetUp builds 104 cards, hands the component references to fresh records and turns each hook
// into something a test can read: queued holds popup paths, events holds the rotation lock and
// home calls, and mask holds the win mask. A test sets the records, calls StartCelebration() and
// steps frames to just before and just after a moment to pin it down. The records are shared with
// the component, so what it settles shows in the fixture's own fields.
class WinCelebrationTest : public ::testing::Test {
 protected:
  Scene scene;
  Node* canvas = scene.CreateCanvas("Table", Canvas::kPortraitReference, 0);
  Node* collection = canvas->CreateChild("collection");
  std::vector<Node*> cards;
  Node* newGameButton = canvas->CreateChild("btnStartGame");
  AppGameData progress = AppGameData::CreateFresh();
  AppStatisticsData statistics = AppStatisticsData::CreateFresh();
  APPGlobalSetting settings = APPGlobalSetting::CreateFresh();
  std::vector<std::string> queued;
  std::vector<std::string> events;
  // Starts on, so that a test can see the celebration switch it off.
  bool mask = true;
  WinCelebration* win = nullptr;

  void SetUp() override {
    for (int i = 0; i < 104; ++i) {
      Node* card = collection->CreateChild("card");
      card->SetSizeDelta({66, 95});
      card->AddComponent<Image>();
      cards.push_back(card);
    }
    WinCelebration::Hooks hooks;
    hooks.pageRoot = canvas;
    // Fills in just the cards and the way back. A tap still ends the fountain in the tests below,
    // so the touch and the hand-back do not depend on this stage.
    hooks.fountainStage = [this] {
      FountainStage stage;
      stage.collection = cards;
      stage.returnCard = [this](Node* card) { card->SetParent(collection, true); };
      return stage;
    };
    hooks.setWinMask = [this](bool on) { mask = on; };
    hooks.lockRotation = [this](bool locked) { events.push_back(locked ? "lock" : "unlock"); };
    hooks.queuePopup = [this](const std::string& path) { queued.push_back(path); };
    hooks.seed = 3;
    hooks.newGameButton = newGameButton;
    hooks.openHome = [this] { events.push_back("home"); };
    hooks.hideHome = [this] { events.push_back("hide home"); };
    Node* node = canvas->CreateChild("WinCelebration");
    win = node->AddComponent<WinCelebration>(hooks, settings, progress, statistics);
    // With score mode 1 the tests find the win's figures in slot 0 of the statistics arrays.
    progress.GameScoreMode = 1;
    progress.Status = GameStatus::Win;
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Step(1.0 / 60.0);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  bool TextShown() const { return win->WinText()->GetNode().ActiveInHierarchy(); }
  // The press lasts one stepped frame. The release is set afterwards and is seen by the next step
  // the test makes.
  void Tap() {
    scene.Input().PointerDown({300, 600});
    Frames(1);
    scene.Input().PointerUp({300, 600});
  }
};

TEST_F(WinCelebrationTest, TheWinTextBlinksThreeTimesAndIsGoneAt1Point4Seconds) {
  settings.ShowWinAnimation = false;
  win->StartCelebration();
  std::string seen;
  for (int frame = 0; frame < 100; ++frame) {
    // Twelve frames make 0.2 s, so samples fall on frames 6, 18, 30 and so on up to 90. The
    // seventh sample, in the step from 1.2 s to 1.4 s, still shows the text; the eighth, at 1.5 s,
    // does not.
    if (frame % 12 == 6) seen += TextShown() ? 'X' : '.';  // the middle of each 0.2 s step
    Frames(1);
  }
  EXPECT_EQ(seen, "X.X.X.X.");
}

TEST_F(WinCelebrationTest, WithoutTheAnimationThePanelStepComesAt1Point5Seconds) {
  settings.ShowWinAnimation = false;
  win->StartCelebration();
  Seconds(1.45f);
  EXPECT_TRUE(queued.empty());
  // The two waits stop at 1.45 s and 1.55 s, on either side of the 1.5 s.
  Seconds(0.1f);
  EXPECT_EQ(queued, std::vector<std::string>{"Prefabs/WinPanel"});
  // Status, mask and win count change together with the queued panel, so by the time the panel is
  // in the queue the records already hold the win.
  EXPECT_EQ(progress.Status, GameStatus::LevelClear);
  EXPECT_FALSE(mask);
  EXPECT_EQ(statistics.CardWinCount[0], 1);
  EXPECT_TRUE(events.empty()) << "no fountain, no rotation lock";
}

TEST_F(WinCelebrationTest, ATouchEndsTheFountainAndThePanelFollows0Point3SecondsLater) {
  settings.ShowWinAnimation = true;
  win->ForceNextAnimation(2);
  win->StartCelebration();
  Seconds(0.95f);
  EXPECT_EQ(win->PlayingAnimation(), nullptr) << "the fountain waits 1 s";
  Seconds(0.1f);
  ASSERT_NE(win->PlayingAnimation(), nullptr);
  EXPECT_EQ(win->PlayingAnimation()->Number(), 2);
  Seconds(0.5f);
  Tap();
  EXPECT_EQ(win->PlayingAnimation(), nullptr);
  // The status changes with the touch itself, while the panel is still 0.3 s away.
  EXPECT_EQ(progress.Status, GameStatus::LevelClear);
  EXPECT_EQ((std::vector<std::string>{"lock", "unlock"}), events);
  // Checks at 0.25 s and 0.35 s after the tap enclose the 0.3 s wait.
  Seconds(0.25f);
  EXPECT_TRUE(queued.empty());
  Seconds(0.1f);
  EXPECT_EQ(queued.size(), 1u);
  // Long enough to pass the time at which an untouched fountain would have ended by itself; that
  // must not lead to a second panel step.
  Seconds(15);
  EXPECT_EQ(win->PanelSteps(), 1) << "one hand-back, one panel step";
  EXPECT_EQ(queued.size(), 1u);
}

TEST_F(WinCelebrationTest, TheThirdWinQueuesTheRatePromptBeforeTheWinPanelOnceADay) {
  settings.ShowWinAnimation = false;
  // Two wins on record make this the third, the one that brings the prompt.
  statistics.CardWinCount = {2, 0, 0, 0};
  win->StartCelebration();
  Seconds(2);
  EXPECT_EQ((std::vector<std::string>{"Prefabs/RateUsPanel", "Prefabs/WinPanel"}), queued);
  EXPECT_TRUE(progress.TodayShowRateUs);

  queued.clear();
  // This win becomes the sixth. TodayShowRateUs is still set from the run above, and that keeps
  // the prompt out.
  statistics.CardWinCount = {5, 0, 0, 0};
  win->StartCelebration();
  Seconds(2);
  EXPECT_EQ(queued, std::vector<std::string>{"Prefabs/WinPanel"}) << "already offered today";
}

TEST_F(WinCelebrationTest, TheWinIsSettledOnceWhenCountedAndItsPanelShowsThoseFigures) {
  settings.ShowWinAnimation = false;
  statistics.CardWinCount = {2, 0, 0, 0};  // the rate prompt waits in front of the panel
  // The records are chosen so that each mark has its own reason. The score of 500 passes 2400 only
  // with the time bonus of 2000, which makes 2500; the time of 350 beats 400; the 120 moves do not
  // beat 100.
  statistics.CardHighScore[0] = 2400;
  statistics.CardShortTime[0] = 400;
  statistics.CardMinStep[0] = 100;
  progress.GameScore = 500;
  progress.GameTotalTime = 350;
  progress.GameStep = 120;
  win->StartCelebration();
  Seconds(2);
  ASSERT_EQ((std::vector<std::string>{"Prefabs/RateUsPanel", "Prefabs/WinPanel"}), queued);
  // Stored as they stand, a save before the panel keeps the whole win.
  EXPECT_EQ(progress.GameScore, 2500);
  EXPECT_EQ(statistics.CardHighScore[0], 2500);
  EXPECT_EQ(statistics.CardShortTime[0], 350);
  EXPECT_EQ(statistics.CardMinStep[0], 100);
  EXPECT_EQ(statistics.CardWinStreak[0], 1);

  // The panel opening later shows the settlement's marks and settles nothing again.
  WinPanel::Services services;
  // The panel takes its figures through this call instead of working them out from the records,
  // which is why opening it late changes nothing.
  services.settledWin = [this] { return win->TakeSettledWin(); };
  WinPanel::Build(canvas, PanelStyle{}, services);
  ASSERT_NE(WinPanel::Instance, nullptr);
  const WinFigures& shown = WinPanel::Instance->Figures();
  EXPECT_EQ(shown.yourScore, 2500);
  EXPECT_EQ(shown.bestScore, 2500);
  // Best values include this win: the time is the new 350, while the moves keep the old record of
  // 100, so their mark stays off.
  EXPECT_EQ(shown.bestTime, 350);
  EXPECT_EQ(shown.bestMoves, 100);
  EXPECT_TRUE(shown.marks.score);
  EXPECT_TRUE(shown.marks.time);
  EXPECT_FALSE(shown.marks.moves);
  // Settling again would add the bonus a second time and raise the streak to 2.
  EXPECT_EQ(progress.GameScore, 2500) << "no second time bonus";
  EXPECT_EQ(statistics.CardWinStreak[0], 1);
  EXPECT_FALSE(win->TakeSettledWin()) << "handed to one panel only";

  win->StartCelebration();
  EXPECT_FALSE(win->TakeSettledWin()) << "a new win starts without the last one's figures";
}

TEST_F(WinCelebrationTest, ANewGameDuringTheFountainCancelsItWithoutAHandBack) {
  settings.ShowWinAnimation = true;
  for (int number = 0; number < 6; ++number) {
    SCOPED_TRACE(number);
    win->ForceNextAnimation(number);
    win->StartCelebration();
    // The fountain starts after 1 s, so it has been playing for about a second when it is
    // cancelled.
    Seconds(2);
    ASSERT_NE(win->PlayingAnimation(), nullptr);
    win->Cancel();
    // Waits far beyond the fountain's start and the panel step, so anything still pending after
    // Cancel() would show up in queued.
    Seconds(15);
    EXPECT_TRUE(queued.empty());
    EXPECT_FALSE(TextShown());
    // Cancelling gives the cards back to their collection even though no panel step follows.
    for (Node* card : cards) EXPECT_EQ(card->Parent(), collection);
    EXPECT_EQ(win->AnimationTransform()->ChildCount(), 0);
  }
}

TEST_F(WinCelebrationTest, TheNewGameButtonInvitesANewGameUntilTheNextDeal) {
  progress.Status = GameStatus::LevelClear;
  win->SetNewGameEffect(true, true);
  // The home call is made at once, before a frame is stepped.
  EXPECT_EQ(events, std::vector<std::string>{"home"});
  Seconds(0.3f);
  EXPECT_NE(newGameButton->LocalScale().x, 0.85f) << "pulsing";
  // Nothing tells the component about the new deal. It notices the changed status while frames
  // run, and two are enough.
  progress.Status = GameStatus::Start;
  Frames(2);
  EXPECT_FLOAT_EQ(newGameButton->LocalScale().x, 1);
  EXPECT_EQ((std::vector<std::string>{"home", "hide home"}), events);
  // A pulse still running could pass through 1 by chance, so the scale is read again half a second
  // later.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(newGameButton->LocalScale().x, 1) << "the pulse is off";
}

}  // namespace
}  // namespace tessaly
