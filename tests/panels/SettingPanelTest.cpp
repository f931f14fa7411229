// The settings page, its help sub-panel and the rules popup over a real table.

#include "GamePanelsFixture.h"
#include "game/table/TableButton.h"
#include "panels/HelpPanel.h"
#include "panels/PanelPopupHelper.h"
#include "panels/RateUsPanel.h"
#include "panels/ShareNoticePanel.h"
#include "panels/RulePanel.h"
#include "panels/SettingServices.h"
#include "panels/SettingPanel.h"
#include "records/AppGameData.h"
#include "scene/CanvasGroup.h"

namespace tessaly::test {
namespace {

class SettingPanelTest : public GamePanelsFixture {
 protected:
  // The screen size is a parameter so that a derived fixture can run in landscape; it has to be
  // known before the base class builds the table.
  explicit SettingPanelTest(SizeI screen = {720, 1280}) : GamePanelsFixture(screen) {
    PanelStyle style;
    layer->RegisterTemplate(SettingPanel::Path, [style](Node* p) { return SettingPanel::Build(p, style); });
    layer->RegisterTemplate(HelpPanel::Path, [style](Node* p) { return HelpPanel::Build(p, style); });
    layer->RegisterTemplate(RateUsPanel::Path, [style](Node* p) { return RateUsPanel::Build(p, style); });
    layer->RegisterTemplate(RulePanel::Path, [style](Node* p) { return RulePanel::Build(p, style); });
  }
  SettingPanel* Open() {
    SettingPanel* panel = SettingPanel::Open(PanelFromSource::HomePanel);
    table.Frames(1);
    return panel;
  }
  RulePanel* OpenRules() {
    // The rules are opened through the popup queue rather than directly, so the queue's state can
    // be checked when they close.
    PanelPopupHelper::Instance->AddPopupPanel(PopupPanelDetail::RulePanel);
    table.Seconds(1.5f);
    return RulePanel::Instance;
  }
  void Swipe(float dx) {
    const float y = 700;
    const float x = 360;
    // The finger goes down mid-screen, moves in two halves and lifts where it stopped, one frame
    // for each event. For dx = -51 the x positions are 360, 334.5, 309 and 309.
    for (auto [type, at] : {std::pair{PlatformEvent::Type::PointerDown, x}, {PlatformEvent::Type::PointerMove, x + dx / 2},
                            {PlatformEvent::Type::PointerMove, x + dx}, {PlatformEvent::Type::PointerUp, x + dx}}) {
      PlatformEvent event;
      event.type = type;
      event.position = {at, y};
      table.Platform().Push(event);
      table.Frames(1);
    }
  }
  std::string Alert() {
    // A missing or hidden alert gives an empty string, so a test can check for silence and for a
    // message in the same way.
    AlertPopupPanel* alert = AlertPopupPanel::Existing();
    return alert && alert->Shown() ? alert->ShownKey() : "";
  }
};

TEST_F(SettingPanelTest, AnotherModeWhileAGameIsPlayedWarnsOnceAndTheTableKeepsItsMode) {
  // The warning depends on a game being in play, so one is really started and its status confirmed
  // first.
  table.Page().StartNewRandomGame(1);
  table.Seconds(3);
  ASSERT_EQ(AppGameData::Instance().Status, GameStatus::Playing);
  APPGlobalSetting::Instance().PlayCardMode = 1;
  SettingPanel* panel = Open();
  panel->OnClick(SettingPanel::kTwoSuits);
  table.Frames(1);
  EXPECT_EQ(Alert(), "Alert.ChangePlayMode");
  // The first alert is put away, otherwise it could not be told from a second one.
  AlertPopupPanel::Existing()->HidePanel();
  panel->OnClick(SettingPanel::kTwoSuits);
  table.Frames(1);
  EXPECT_EQ(Alert(), "") << "the same mode again says nothing";
  EXPECT_EQ(APPGlobalSetting::Instance().PlayCardMode, 2);
  EXPECT_EQ(table.Dump()["mode"], 1);
}

TEST_F(SettingPanelTest, NoWarningWithoutAGameAndClosingSaves) {
  // With the level cleared there is no game the change could affect, so the mode switches without
  // a warning.
  AppGameData::Instance().Status = GameStatus::LevelClear;
  APPGlobalSetting::Instance().PlayCardMode = 1;
  SettingPanel* panel = Open();
  panel->OnClick(SettingPanel::kFourSuits);
  table.Frames(1);
  EXPECT_EQ(Alert(), "");
  ASSERT_TRUE(Tap("settings.close"));
  EXPECT_FALSE(panel->Shown());
}

TEST_F(SettingPanelTest, TheCloseButtonClosesTheHelpPageFirstAndTheBackKeyToo) {
  SettingPanel* panel = Open();
  panel->OnClick(SettingPanel::kHelp);
  table.Frames(1);
  ASSERT_NE(HelpPanel::Instance, nullptr);
  EXPECT_EQ(panel->TopSubPanel(), HelpPanel::Instance);
  // The page's close button acts on the topmost sub-panel while there is one, and on the page
  // itself only after that.
  ASSERT_TRUE(Tap("settings.close"));
  table.Frames(1);
  EXPECT_EQ(HelpPanel::Instance, nullptr);
  EXPECT_TRUE(panel->Shown());
  panel->OnClick(SettingPanel::kHelp);
  table.Frames(1);
  Back();
  table.Frames(1);
  EXPECT_EQ(HelpPanel::Instance, nullptr);
  // The back key must also take the help page off this list; an entry left behind would cost the
  // player an extra press on the close button.
  EXPECT_TRUE(panel->settingSubPanels.empty());
  ASSERT_TRUE(Tap("settings.close"));
  EXPECT_FALSE(panel->Shown()) << "one press closes the page once the help page is gone";
}

// Reruns the same setup with width and height exchanged.
class SettingPanelLandscapeTest : public SettingPanelTest {
 protected:
  SettingPanelLandscapeTest() : SettingPanelTest({1280, 720}) {}
};

TEST_F(SettingPanelLandscapeTest, TheHelpPageHasItsOwnCloseButtonInLandscapeToo) {
  SettingPanel* panel = Open();
  panel->OnClick(SettingPanel::kHelp);
  table.Frames(1);
  ASSERT_NE(HelpPanel::Instance, nullptr);
  ASSERT_TRUE(Tap("help.close"));
  table.Frames(1);
  EXPECT_EQ(HelpPanel::Instance, nullptr);
  EXPECT_TRUE(panel->Shown()) << "only the help page closed";
}

TEST_F(SettingPanelTest, SwipesTurnRulePagesOnlyBeyondFiftyUnitsAndWithinTheFivePages) {
  RulePanel* rules = OpenRules();
  ASSERT_NE(rules, nullptr);
  struct Case {
    float dx;
    int before;
    int after;
  };
  // The pairs 49 and 51 stand on either side of the limit. A swipe to the left goes forward and
  // one to the right goes back; 80 on page 0 and -80 on page 4 are long enough but have no page to
  // go to.
  const Case cases[] = {{-49, 0, 0}, {-51, 0, 1}, {49, 1, 1}, {51, 1, 0}, {80, 0, 0}, {-80, 4, 4}, {80, 4, 3}};
  for (const Case& c : cases) {
    rules->currentStep = c.before;
    // The step is set directly, so the page has to be redrawn before the swipe.
    rules->ShowStep();
    Swipe(c.dx);
    EXPECT_EQ(rules->currentStep, c.after) << c.dx << " from page " << c.before;
  }
  rules->currentStep = 4;
  rules->ShowStep();
  EXPECT_FALSE(rules->BtnRightH->Usable());
  ASSERT_TRUE(Tap("rules.close"));
  // Closing only begins the exit. The queue stays taken until the panel is gone, which keeps
  // another popup from appearing over it.
  EXPECT_TRUE(PanelPopupHelper::Instance->IsPopupPanel) << "the queue waits for the exit";
  table.Seconds(1);
  EXPECT_EQ(RulePanel::Instance, nullptr);
  EXPECT_FALSE(PanelPopupHelper::Instance->IsPopupPanel);
}

TEST_F(SettingPanelTest, TheRateUsBackKeyWorksOnlyAfterItsEntranceAndASecondPressEndsTheExit) {
  PanelPopupHelper::Instance->AddPopupPanel(PopupPanelDetail::RateUsPanel);
  table.Frames(2);
  ASSERT_NE(RateUsPanel::Instance, nullptr);
  // The waits add up: about 0.5 s is still inside the entrance, and the 0.6 s further down brings
  // the total past one second.
  table.Seconds(0.5f);
  Back();
  EXPECT_TRUE(quit) << "within the first second the key goes past the prompt";
  EXPECT_FALSE(RateUsPanel::Instance->panelhide);
  // The first press set this flag through the fixture's handler; it is cleared so that the next
  // press is judged alone.
  quit = false;
  table.Seconds(0.6f);
  Back();
  EXPECT_FALSE(quit);
  EXPECT_TRUE(RateUsPanel::Instance->panelhide) << "the exit began";
  Back();
  table.Frames(2);
  EXPECT_EQ(RateUsPanel::Instance, nullptr) << "the second press finished the exit";
  EXPECT_FALSE(PanelPopupHelper::Instance->IsPopupPanel);
}

TEST_F(SettingPanelTest, GoodRatingsOpenTheStorePageAndSaveWhileOthersWriteOrJustClose) {
  struct Case {
    int stars;  // 0: the later button
    int storePages;
    int mails;
    bool rated;
  };
  // The line runs between 3 and 4 stars: 4 and 5 open the store page and count as rated, 1 and 3
  // write a mail, and the later button does neither.
  const Case cases[] = {{5, 1, 0, true}, {4, 1, 0, true}, {3, 0, 1, false}, {1, 0, 1, false}, {0, 0, 0, false}};
  SettingServices& services = SettingServices::Current();
  // The services are shared, and the callbacks set below refer to counters that live for one round
  // of the loop, so the originals are put back at the end.
  const SettingServices kept = services;
  for (const Case& c : cases) {
    int storePages = 0;
    int mails = 0;
    services.openStorePage = [&storePages] { ++storePages; };
    services.contactUs = [&mails] { ++mails; };
    // A good rating leaves this true, so it is cleared before each case.
    APPGlobalSetting::Instance().RateUs = false;
    PanelPopupHelper::Instance->AddPopupPanel(PopupPanelDetail::RateUsPanel);
    // Two seconds are well past the one-second entrance, so the buttons are ready to be tapped.
    table.Seconds(2);
    ASSERT_NE(RateUsPanel::Instance, nullptr);
    if (c.stars > 0) {
      RateUsPanel::Instance->ChooseStars(c.stars);
      ASSERT_TRUE(Tap("rateus.submit"));
    } else {
      ASSERT_TRUE(Tap("rateus.later"));
    }
    table.Seconds(1);
    EXPECT_EQ(RateUsPanel::Instance, nullptr) << c.stars << " stars";
    EXPECT_EQ(storePages, c.storePages) << c.stars << " stars";
    EXPECT_EQ(mails, c.mails) << c.stars << " stars";
    EXPECT_EQ(APPGlobalSetting::Instance().RateUs, c.rated) << c.stars << " stars";
  }
  services = kept;
}

TEST_F(SettingPanelTest, TheShareNoticeShowsFullyThenIsGoneAfterItsFade) {
  // The notice is built straight onto the top canvas, without a template or the popup queue.
  ShareNoticePanel* notice = ShareNoticePanel::Build(layer->TopCanvas(), PanelStyle{});
  table.Frames(1);
  notice->Show(true);
  table.Seconds(0.25f);
  EXPECT_TRUE(notice->Showing());
  EXPECT_FLOAT_EQ(notice->GroupControl->alpha, 1);
  // The checks fall at about 0.25 s, 0.85 s and 1.4 s: fully visible, fading, and gone.
  table.Seconds(0.6f);
  EXPECT_LT(notice->GroupControl->alpha, 1);
  table.Seconds(0.55f);
  EXPECT_FALSE(notice->Showing()) << "gone 1.3 s after showing";
}

}  // namespace
}  // namespace tessaly::test
