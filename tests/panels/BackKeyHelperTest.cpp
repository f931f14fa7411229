/*
 * Checks the stack of back key registrations: who gets a press, how names stay unique, how the
 * time scale follows the stack and when presses are withheld. A press enters the scene as an event
 * and is dispatched during the frame to the top handler; an answer of false ends it there, true
 * hands it to the one below. Handlers made by the fixture write their key into calls, so that list
 * shows the order of dispatch.
 */
#include "panels/BackKeyHelper.h"

#include <string>
#include <vector>

#include "PanelsFixture.h"
#include "panels/BasePopupPanel.h"
#include "scene/Scene.h"

namespace tessaly::test {
namespace {

class BackKeyHelperTest : public PanelsFixture {
 protected:
  // A handler that writes its key into the log and answers `passOn`.
  BackKeyReleased Handler(bool passOn = false) {
    return [this, passOn](const std::string& key) {
      calls.push_back(key);
      return passOn;
    };
  }
  std::vector<std::string> calls;
};

TEST_F(BackKeyHelperTest, OnlyTheTopmostRegistrationHandlesTheKey) {
  bool quit = false;
  // The comma expression sets quit and then returns false, so the press would end here if it came
  // this far.
  Keys().Register("NewGamePage", [&quit](const std::string&) { return quit = true, false; });
  Keys().Register("HomePagePanel", Handler());
  Keys().Register("DailyChallengePanel", [this](const std::string& key) {
    calls.push_back(key);
    // The registration is removed while its own handler is running, so dispatch has to cope with
    // the stack shrinking under it. The same press must not go on to HomePagePanel.
    Keys().UnRegister(key);  // the calendar hides itself
    return false;
  });

  Back();
  EXPECT_EQ(calls, (std::vector<std::string>{"DailyChallengePanel"}));
  Back();
  EXPECT_EQ(calls, (std::vector<std::string>{"DailyChallengePanel", "HomePagePanel"}));
  Back();
  EXPECT_FALSE(quit) << "the home panel keeps the back key from quitting";
  EXPECT_EQ(Keys().Keys(), (std::vector<std::string>{"NewGamePage", "HomePagePanel"}));
}

TEST_F(BackKeyHelperTest, AHandlerAnsweringTruePassesTheKeyDown) {
  Keys().Register("A", Handler());
  Keys().Register("B", Handler(true));
  Keys().Register("C", Handler(true));
  Back();
  EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(BackKeyHelperTest, ADuplicateNameIsAnErrorCarryingTheName) {
  Keys().Register("SettingPanel", Handler());
  try {
    Keys().Register("SettingPanel", Handler());
    FAIL() << "no error";
  } catch (const DuplicateBackKeyError& error) {
    // The text is the bare name with nothing around it. The first registration survives the error,
    // as the size of 1 below shows.
    EXPECT_STREQ(error.what(), "SettingPanel");
  }
  EXPECT_EQ(Keys().PanelStack.size(), 1u);
}

TEST_F(BackKeyHelperTest, EmptyNamesAreNumbered) {
  // Callers need the returned name to unregister later, since unregistering an empty name does
  // nothing.
  EXPECT_EQ(Keys().Register("", Handler()), "DefaultName0");
  EXPECT_EQ(Keys().Register("", Handler()), "DefaultName1");
  EXPECT_EQ(Keys().Keys(), (std::vector<std::string>{"DefaultName0", "DefaultName1"}));
}

TEST_F(BackKeyHelperTest, TimeScalesFollowTheTopRegistration) {
  Keys().Register("Slow", Handler(), false, 0.5f);
  EXPECT_FLOAT_EQ(scene.Time().timeScale, 0.5f);
  Keys().Register("Frozen", Handler(), false, 0);
  EXPECT_FLOAT_EQ(scene.Time().timeScale, 0);

  // A value that no registration uses tells a scale left alone from one applied again.
  scene.Time().timeScale = 0.7f;
  Keys().UnRegister("");
  EXPECT_FLOAT_EQ(scene.Time().timeScale, 0.7f) << "an empty name changes nothing";
  Keys().UnRegister("NotThere");
  EXPECT_FLOAT_EQ(scene.Time().timeScale, 0) << "any other name re-applies the top one";
  Keys().UnRegister("Frozen");
  EXPECT_FLOAT_EQ(scene.Time().timeScale, 0.5f);
  Keys().UnRegister("Slow");
  EXPECT_FLOAT_EQ(scene.Time().timeScale, 0.5f) << "an empty stack leaves the scale";
}

TEST_F(BackKeyHelperTest, UnRegisterRemovesOnlyTheTopmostOfThatName) {
  Keys().Register("A", Handler());
  Keys().Register("B", Handler());
  Keys().Register("C", Handler());
  Keys().UnRegister("B");
  EXPECT_EQ(Keys().Keys(), (std::vector<std::string>{"A", "C"}));
  EXPECT_TRUE(Keys().GetDelegateFromKey("C"));
  // The index is the position of the top entry, the count less one: C moves down from 2 to 1 when
  // B goes.
  EXPECT_EQ(Keys().index, 1);
  EXPECT_FALSE(Keys().GetDelegateFromKey("B"));
}

TEST_F(BackKeyHelperTest, TheKeyIsDispatchedOnceAFrame) {
  Keys().Register("A", Handler());
  PlatformEvent back;
  back.type = PlatformEvent::Type::Back;
  // The frame is stepped by hand to get two presses into it before the update phase.
  scene.BeginFrame(1.0 / 60);
  scene.HandleEvent(back);
  scene.HandleEvent(back);
  scene.UpdatePhase();
  scene.EndOfFramePhase();
  EXPECT_EQ(calls.size(), 1u);
  Frames(2);
  EXPECT_EQ(calls.size(), 1u) << "a key is not remembered into later frames";
}

TEST_F(BackKeyHelperTest, NothingReachesThePanelsWhileAFullScreenAdShowsOrTheKeyIsOff) {
  Keys().Register("A", Handler());
  std::vector<int> refreshed;
  // While the ad shows, the press is turned into one RefreshFullAd call and the panel hears
  // nothing.
  Keys().FullScreenAdVisible = [] { return true; };
  Keys().RefreshFullAd = [&refreshed](int code) { refreshed.push_back(code); };
  Back();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(refreshed, std::vector<int>{10});

  Keys().FullScreenAdVisible = [] { return false; };
  Keys().BackKeyEnable = false;
  Back();
  EXPECT_TRUE(calls.empty());
  // Switching the key on again delivers the new press alone; the ones swallowed before are not
  // made up for, so the count is 1.
  Keys().BackKeyEnable = true;
  Back();
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(BackKeyHelperTest, APanelDestroyedMidAnimationLeavesNoRegistrationBehind) {
  struct Panel : BasePopupPanel {
    bool* pressed = nullptr;
    bool OnBackKeyPressed(const std::string&) override { return *pressed = true, false; }
  };
  // The flag lives in the test, not in the panel, so it can still be read after the panel is gone.
  bool pressed = false;
  Keys().Register("NewGamePage", Handler());
  Node* node = layer->UiParent()->CreateChild("Sliding");
  auto* panel = node->AddComponent<Panel>();
  panel->pressed = &pressed;
  panel->RegisterBackKey("NewGamePanel");
  scene.Tweens().MoveLocalY(node, 370, 0.51f);
  // Five frames are about 0.08 of the slide's 0.51 seconds, so the node is destroyed with its
  // tween still running.
  Frames(5);
  node->Destroy();
  Frames(1);
  // A registration left behind would send the next press to a panel that no longer exists.
  EXPECT_EQ(Keys().Keys(), std::vector<std::string>{"NewGamePage"});
  Back();
  EXPECT_FALSE(pressed);
  EXPECT_EQ(calls, std::vector<std::string>{"NewGamePage"});
}

}  // namespace
}  // namespace tessaly::test
