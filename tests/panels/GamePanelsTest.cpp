// The home panel and the new-game sheet over a real table.

#include <string>
#include <vector>

#include "GamePanelsFixture.h"
#include "game/engine/DealText.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "scene/Text.h"

namespace tessaly::test {
namespace {

// The accessors return references to shared record instances, so a test sets up a situation by
// plain assignment and reads back what the panels wrote.
class GamePanelsTest : public GamePanelsFixture {
 protected:
  AppGameData& Progress() { return AppGameData::Instance(); }
  APPGlobalSetting& Settings() { return APPGlobalSetting::Instance(); }
  AppStatisticsData& Statistics() { return AppStatisticsData::Instance(); }
  // Formatting the restart list as text gives a value that can be kept and compared: equal text
  // means the same deal is on the table.
  std::string Deal() { return DealText::Format(Progress().CardReStartList); }
  HomePagePanel* Home() { return HomePagePanel::Open(PanelFromSource::NewGamePage); }
  // A game of one suit in play on the table.
  void PlayingGame() {
    table.Page().StartNewRandomGame(1);
    // Three seconds of frames let the dealing run before a test looks at the table or opens a
    // panel over it.
    table.Seconds(3);
  }
};

TEST_F(GamePanelsTest, FourSuitsAndPlayStartAFourSuitGameInPlaceOfTheOldOne) {
  PlayingGame();
  // Play leads a player without this flag into the guided game, so it has to be set for the chosen
  // mode to count.
  Statistics().OlderPlayer = true;
  Settings().WinDeal = false;
  Progress().GameContinue = true;  // the table's home button says a game waits
  const std::string before = Deal();
  ASSERT_NE(Home(), nullptr);
  EXPECT_TRUE(layer->FindTarget("home.continue"));
  ASSERT_TRUE(Tap("home.mode4"));
  EXPECT_EQ(Settings().PlayCardMode, 4);
  // The mode arrays go by position, not by number of suits: four suits are entry 2.
  EXPECT_EQ(HomePagePanel::Instance->ModeTexts[2]->color.g, 1) << "the chosen label is white";
  EXPECT_NE(HomePagePanel::Instance->ModeTexts[0]->color.g, 1);
  // One marker serves all modes and is moved by hanging it under the chosen mode's transform.
  EXPECT_EQ(HomePagePanel::Instance->SelectImage1Transform->Parent(), HomePagePanel::Instance->ModeTransforms[2]);
  ASSERT_TRUE(Tap("home.play"));
  table.Seconds(3);
  EXPECT_FALSE(HomePagePanel::Instance->Shown());
  // PlayCardMode is the player's choice and GameScoreMode the mode of the game on the table; the
  // two agree here only because Play has started a new game.
  EXPECT_EQ(Progress().GameScoreMode, 4);
  EXPECT_FALSE(Progress().GameContinue);
  EXPECT_NE(Deal(), before);
  EXPECT_EQ(table.Dump()["mode"], 4);
}

TEST_F(GamePanelsTest, TheFirstPlayStartsTheGuidedGameWhateverTheMode) {
  Statistics().OlderPlayer = false;
  Statistics().NeedGuide = true;
  // Two suits are chosen so that the prepared deal has to win over a mode the player picked.
  Settings().PlayCardMode = 2;
  Home();
  EXPECT_TRUE(HomePagePanel::Instance->GuideGo->ActiveSelf()) << "the new-player marker";
  ASSERT_TRUE(Tap("home.play"));
  table.Seconds(3);
  EXPECT_TRUE(Statistics().OlderPlayer);
  EXPECT_TRUE(Statistics().ShowGuide);
  EXPECT_FALSE(Statistics().NeedGuide);
  // Twenty characters hold the leading 5, two whole card names and the start of a third, which is
  // enough to tell the prepared deal from a dealt one.
  EXPECT_EQ(Deal().substr(0, 20), "5|Spade_4|Spade_8|Sp") << "the prepared deal CardData/Card1/4";
  // The panel is opened again so that the marker is judged with the flags the first play has just
  // changed.
  Home();
  EXPECT_FALSE(HomePagePanel::Instance->GuideGo->ActiveSelf());
}

TEST_F(GamePanelsTest, TheWelcomeOfTheFirstGameStartsTheGuidedGame) {
  PanelStyle style;
  // The base fixture leaves this template out, and Play then starts the guided game directly, as
  // in the test above. With the template registered, Play stops at the welcome first.
  layer->RegisterTemplate(FirstGamePanel::Path, [style](Node* p) { return FirstGamePanel::Build(p, style); });
  Statistics().OlderPlayer = false;
  Home();
  ASSERT_TRUE(Tap("home.play"));
  ASSERT_NE(FirstGamePanel::Instance, nullptr);
  EXPECT_EQ(layer->Screens(), std::vector<std::string>{"FirstGamePanel"});
  // Opening the welcome does not use up the flag; it is cleared only once the game is started from
  // there.
  EXPECT_TRUE(Statistics().NeedGuide);
  Back();
  EXPECT_NE(FirstGamePanel::Instance, nullptr) << "the back key does nothing here";
  // The fixture's handler at the bottom of the back keys sets quit, so false means the press was
  // taken before it got that far.
  EXPECT_FALSE(quit);
  ASSERT_TRUE(Tap("guide.play"));
  table.Seconds(3);
  EXPECT_EQ(FirstGamePanel::Instance, nullptr);
  EXPECT_FALSE(Statistics().NeedGuide);
  EXPECT_TRUE(Statistics().ShowGuide);
  EXPECT_TRUE(table.Dump()["guide"]["pointer"].is_object());
  EXPECT_EQ(layer->Screens(), std::vector<std::string>{});
}

TEST_F(GamePanelsTest, TheBackKeyDoesNothingWhileTheHomePanelIsUp) {
  Home();
  Back();
  Back();
  EXPECT_FALSE(quit);
  EXPECT_TRUE(HomePagePanel::Instance->Shown());
  EXPECT_EQ(layer->Screens(), std::vector<std::string>{"HomePagePanel"});
  // Continuing hides the panel, and with it goes its hold on the back key: the next press reaches
  // the fixture's handler.
  HomePagePanel::Instance->OnClick(0);  // continue
  Back();
  EXPECT_TRUE(quit) << "the bare table quits";
}

TEST_F(GamePanelsTest, UnknownHomeIndicesChangeNothing) {
  // Both settings get known values first, so an index that strayed into a mode or deal case would
  // show.
  Settings().PlayCardMode = 2;
  Settings().WinDeal = true;
  Home();
  for (int index : {9, 10, 11, 14, -1}) HomePagePanel::Instance->OnClick(index);
  EXPECT_EQ(Settings().PlayCardMode, 2);
  EXPECT_TRUE(Settings().WinDeal);
  EXPECT_TRUE(HomePagePanel::Instance->Shown());
  // Tap reports only that the button was found and pressed; the list of screens is what proves
  // that nothing opened.
  ASSERT_TRUE(Tap("home.settings")) << "a panel of later work logs and opens nothing";
  EXPECT_EQ(layer->Screens(), std::vector<std::string>{"HomePagePanel"});
}

TEST_F(GamePanelsTest, TheHomeLayoutFollowsTheOrientationAndTheWaitingGame) {
  struct Case {
    SizeI screen;
    bool waiting;
    Vec3 play;
    Vec3 content;
  };
  // In landscape the start button stands at 30 while the continue button is below it at -122, and
  // drops to -19 when there is no game to continue. The content block keeps its place either way.
  const Case cases[] = {
      {{450, 800}, true, {0, -244, 0}, {0, 0, 0}},
      {{800, 450}, true, {221, 30, 0}, {-270, -50, 0}},
      {{800, 450}, false, {221, -19, 0}, {-270, -50, 0}},
  };
  for (const Case& c : cases) {
    Resize(c.screen.width, c.screen.height);
    // Size and flag are both set before the panel is opened, because the layout is read right
    // after Home() with no frame in between.
    Progress().GameContinue = c.waiting;
    HomePagePanel* home = Home();
    EXPECT_EQ(home->BtnStarTransform->LocalPosition().x, c.play.x);
    EXPECT_EQ(home->BtnStarTransform->LocalPosition().y, c.play.y);
    EXPECT_EQ(home->ContenTransform->LocalPosition().x, c.content.x);
    EXPECT_EQ(home->BtnContinueTransform->ActiveSelf(), c.waiting);
    if (c.waiting) {
      // Wider than high means landscape: 800x450 expects -122 and 450x800 expects -397.
      EXPECT_EQ(home->BtnContinueTransform->LocalPosition().y, c.screen.width > c.screen.height ? -122 : -397);
    }
    home->HidePanel();
  }
}

// A portrait screen lower than the reference draws the home panel smaller as a whole and
// brings its icon row up: all of it stays on the screen, the icons clear of the buttons.
TEST_F(GamePanelsTest, TheHomePanelStaysWholeOnALowPortraitScreen) {
  // 450x800 has the proportions 9:16; the other shapes are lower for their width, down to the
  // square one.
  const SizeI shapes[] = {{640, 700}, {800, 800}, {900, 1000}, {720, 1100}, {450, 800}};
  for (const SizeI shape : shapes) {
    for (bool waiting : {false, true}) {
      SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) +
                   (waiting ? " with a game waiting" : ""));
      Resize(shape.width, shape.height);
      Progress().GameContinue = waiting;
      HomePagePanel* home = Home();
      // The panel's own box stands for the screen. Both sides of each comparison are world boxes,
      // so the check holds at whatever scale the panel is drawn.
      const RectF screen = WorldBox(home->GetNode());
      auto onScreen = [&screen](const RectF& box) {
        return box.x >= screen.x && box.y >= screen.y && box.x + box.w <= screen.x + screen.w &&
               box.y + box.h <= screen.y + screen.h;
      };
      std::vector<RectF> taken;
      for (Node* part : {home->LogoTransform, home->ContenTransform, home->BtnStarTransform, home->BtnContinueTransform}) {
        // Without a waiting game the continue button is inactive; its box must not count as space
        // the icons have to avoid.
        if (!part->ActiveSelf()) continue;
        taken.push_back(WorldBox(*part));
        EXPECT_TRUE(onScreen(taken.back())) << part->Name();
      }
      for (int i = 0; i < home->IconRow->ChildCount(); ++i) {
        Node* icon = home->IconRow->Child(i);
        // The caption is measured apart from its icon, since a child's box can reach beyond its
        // parent's.
        for (Node* part : {icon, icon->Find("Text")}) {
          const RectF box = WorldBox(*part);
          EXPECT_TRUE(onScreen(box)) << icon->Name() << " " << part->Name();
          for (const RectF& other : taken) EXPECT_FALSE(Overlap(box, other)) << icon->Name();
        }
      }
      home->HidePanel();
    }
  }
}

TEST_F(GamePanelsTest, TheSheetSlidesUpAndItsBackKeyIsItsCloseButton) {
  PlayingGame();
  NewGamePanel* sheet = NewGamePanel::Instance();
  ASSERT_NE(sheet, nullptr);
  EXPECT_FALSE(sheet->PanelTransform->ActiveSelf()) << "made but not shown: invisible";
  sheet->ShowPanel();
  // The sheet needs time to slide in; its resting position is compared only after that.
  table.Seconds(0.6f);
  EXPECT_FLOAT_EQ(sheet->PanelTransform->AnchoredPosition().y, NewGamePanel::ShownY);
  EXPECT_TRUE(sheet->UIMask->ActiveInHierarchy()) << "the table is dimmed and out of reach";
  // The size is in canvas units, so it can exceed 700 on a screen 450 pixels wide.
  EXPECT_GT(sheet->UIMask->RectSize().x, 700);
  const std::string deal = Deal();
  Back();
  // The flag goes up as soon as the exit begins, while the sheet turns inactive only when the
  // slide is over.
  EXPECT_TRUE(sheet->panelhide);
  table.Seconds(0.6f);
  EXPECT_FALSE(sheet->PanelTransform->ActiveSelf());
  EXPECT_FALSE(HomePagePanel::Instance && HomePagePanel::Instance->Shown()) << "a game in play stays";
  EXPECT_EQ(Deal(), deal);

  // Closing the sheet leads to the home panel only when no game is being played, so the same key
  // press now ends differently.
  Progress().Status = GameStatus::LevelClear;  // no game in play
  sheet->ShowPanel();
  table.Seconds(0.6f);
  Back();
  ASSERT_NE(HomePagePanel::Instance, nullptr);
  EXPECT_TRUE(HomePagePanel::Instance->Shown());
}

TEST_F(GamePanelsTest, PressesDuringTheSheetsExitDoNothing) {
  PlayingGame();
  Settings().WinDeal = false;
  NewGamePanel* sheet = NewGamePanel::Instance();
  sheet->ShowPanel();
  table.Seconds(0.6f);
  const std::string deal = Deal();
  ASSERT_TRUE(Tap("newgame.new"));
  // The new deal is in the restart list right after the tap, while the sheet is still on its way
  // out.
  const std::string next = Deal();
  EXPECT_NE(next, deal);
  // OnClick is called directly, past the hit test, so it is the panel itself that has to refuse
  // the press during its exit.
  sheet->OnClick(1);
  sheet->OnClick(7);
  EXPECT_EQ(Deal(), next);
  EXPECT_EQ(Settings().PlayCardMode, 1) << "mode buttons are ignored too";
}

TEST_F(GamePanelsTest, RestartDealsTheSameDealAgainAndWinnableKeepsTheSheetUp) {
  PlayingGame();
  NewGamePanel* sheet = NewGamePanel::Instance();
  sheet->ShowPanel();
  table.Seconds(0.6f);
  ASSERT_TRUE(Tap("newgame.winnable"));
  EXPECT_TRUE(sheet->Shown());
  EXPECT_TRUE(Progress().GameWinDeal);
  table.Seconds(3);
  // Dealing a row takes ten cards from the stock, 50 down to 40. The later return to 50 therefore
  // proves a restart and not merely an untouched table.
  table.Page().PlayRowDeal();
  table.Seconds(1);
  ASSERT_EQ(table.Dump()["stock"].size(), 40u);
  const std::string deal = Deal();
  ASSERT_TRUE(Tap("newgame.restart"));
  table.Seconds(3);
  EXPECT_EQ(Deal(), deal);
  EXPECT_EQ(Progress().GameStep, 0);
  EXPECT_EQ(table.Dump()["stock"].size(), 50u) << "dealt again from the start";
  // A restart keeps the kind of the deal as well as its cards.
  EXPECT_TRUE(Progress().GameWinDeal);
}

TEST_F(GamePanelsTest, ModeAndDealKindWaitForTheNextGameUnlimitedDealingAppliesAtOnce) {
  PlayingGame();
  Settings().UnlimitedDealCard = false;
  NewGamePanel* sheet = NewGamePanel::Instance();
  sheet->ShowPanel();
  table.Seconds(0.6f);
  const std::string deal = Deal();
  ASSERT_TRUE(Tap("newgame.mode2"));
  ASSERT_TRUE(Tap("newgame.windeal"));
  ASSERT_TRUE(Tap("newgame.unlimited"));
  EXPECT_EQ(Settings().PlayCardMode, 2);
  EXPECT_TRUE(Settings().WinDeal);
  EXPECT_TRUE(Settings().UnlimitedDealCard);
  EXPECT_EQ(Deal(), deal) << "the game on the table goes on";
  // The choice is now two suits, yet the game in play is still scored as the one-suit game it
  // began as.
  EXPECT_EQ(Progress().GameScoreMode, 1);
  // The button is a toggle: a second tap takes the setting back.
  ASSERT_TRUE(Tap("newgame.unlimited"));
  EXPECT_FALSE(Settings().UnlimitedDealCard);
}

}  // namespace
}  // namespace tessaly::test
