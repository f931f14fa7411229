// The table's places for each orientation and hand, and the orientation notifier's locks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "TableHarness.h"
#include "game/table/ColumnLayout.h"
#include "game/table/DeviceChange.h"
#include "game/table/NewGamePage.h"
#include "game/table/ScreenLayout.h"
#include "game/table/TableButton.h"
#include "records/APPGlobalSetting.h"
#include "scene/Canvas.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

using test::Inside;
using test::Overlap;
using test::TableHarness;
using test::WorldBox;

// Looks the path up from the page's node and returns that node's local position, so the numbers
// compared are relative to its parent. A path that finds nothing records a failure naming it and
// yields a zero vector. EXPECT is used because gtest's fatal ASSERT macros cannot stand in a
// function that returns a value.
Vec3 At(const NewGamePage& page, const std::string& path) {
  Node* node = page.GetNode().Find(path);
  EXPECT_NE(node, nullptr) << path;
  return node ? node->LocalPosition() : Vec3{};
}

TEST(ScreenShapesTest, ScreensAreLongOrPadByTheirSides) {
  struct Case {
    SizeI screen;
    bool longScreen, pad;
  };
  // The kinds exclude each other here, and 1080x1920 is neither. The last case is the first one
  // turned on its side and must give the same answer, so the verdict depends on the proportion of
  // the sides and not on which of them is the width.
  for (const Case& c : {Case{{1080, 2340}, true, false}, Case{{1536, 2048}, false, true},
                        Case{{1080, 1920}, false, false}, Case{{2340, 1080}, true, false}}) {
    EXPECT_EQ(ScreenLayout::IsLongScreen(c.screen), c.longScreen) << c.screen.width;
    EXPECT_EQ(ScreenLayout::IsPadScreen(c.screen), c.pad) << c.screen.width;
  }
}

TEST(ScreenShapesTest, PlatesStandByOrientationAndHand) {
  struct Case {
    SizeI screen;
    bool leftHand;
    float plate0, plate9, plateY, collectX, collectY, stockX, step, collectAreaY;
  };
  // The step follows from the plates: nine gaps lie between plate 0 and plate 9, so portrait gives
  // (319.5 + 319.5) / 9 = 71 and landscape (428 + 580) / 9 = 112. In portrait the other hand
  // leaves the columns alone and only swaps the sides of collection and stock. In landscape the
  // columns shift too: -580..428 becomes -428..580.
  const Case cases[] = {
      {{450, 800}, false, -319.5f, 319.5f, 415, -214, 535, 239.5f, 71, 450},
      {{450, 800}, true, -319.5f, 319.5f, 415, 177.5f, 535, -239.5f, 71, 450},
      {{800, 450}, false, -580, 428, 515, 580, 507, 580, 112, 550},
      {{800, 450}, true, -428, 580, 515, -580, 507, -580, 112, 550},
      {{540, 1170}, true, -319.5f, 319.5f, 415, 177.5f, 535, -239.5f, 71, 450},   // long phone
      {{1536, 2048}, true, -319.5f, 319.5f, 415, 177.5f, 535, -239.5f, 71, 450},  // tablet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height) +
                 (c.leftHand ? " left" : " right"));
    APPGlobalSetting::ResetInstance();
    // The hand has to be set before the harness is built, because the positions are read straight
    // after construction with no refresh in between.
    APPGlobalSetting::Instance().PlayerLeftHand = c.leftHand;
    TableHarness table(c.screen);
    NewGamePage& page = table.Page();
    EXPECT_FLOAT_EQ(At(page, "MiddleUI/dealcardbgground0").x, c.plate0);
    EXPECT_FLOAT_EQ(At(page, "MiddleUI/dealcardbgground9").x, c.plate9);
    EXPECT_FLOAT_EQ(At(page, "MiddleUI/dealcardbgground0").y, c.plateY);
    EXPECT_FLOAT_EQ(At(page, "MiddleUI/cardCollectionbgground").x, c.collectX);
    EXPECT_FLOAT_EQ(At(page, "MiddleUI/cardCollectionbgground").y, c.collectY);
    EXPECT_FLOAT_EQ(At(page, "MiddleUI/btnResetBackCards").x, c.stockX);
    EXPECT_FLOAT_EQ(page.Layout().ColumnStep(), c.step);
    EXPECT_FLOAT_EQ(page.Layout().CheckCollectAreaY(), c.collectAreaY);
    // The buttons read the other way round for the other hand.
    const float home = page.Button("home")->GetNode().LocalPosition().x;
    const float undo = page.Button("undo")->GetNode().LocalPosition().x;
    EXPECT_EQ(home < undo, !c.leftHand);
  }
  // The settings are one shared instance, so a left hand left in them would reach whichever test
  // runs next. The loop uses only EXPECT, which does not return early, so this reset is reached
  // even after a failed comparison.
  APPGlobalSetting::ResetInstance();
}

TEST(ScreenShapesTest, AChangeOfHandLaysTheTableOutAgain) {
  APPGlobalSetting::ResetInstance();
  TableHarness table({800, 450});
  // Changing the setting on a table that already stands is not relied on to move anything;
  // RefreshLeftHand applies it. The -580 expected afterwards is the collection's place for a
  // left-handed 800x450 table in the plates test.
  APPGlobalSetting::Instance().PlayerLeftHand = true;
  table.Page().RefreshLeftHand();
  EXPECT_FLOAT_EQ(At(table.Page(), "MiddleUI/cardCollectionbgground").x, -580);
  table.Page().RefreshLeftHand();  // twice is still left-handed, not mirrored back
  EXPECT_FLOAT_EQ(At(table.Page(), "MiddleUI/cardCollectionbgground").x, -580);
  APPGlobalSetting::ResetInstance();
}

TEST(ScreenShapesTest, TheTopBarButtonsStandAtItsEndsAndChangeSidesWithTheHand) {
  struct Case {
    SizeI screen;
    bool leftHand;
    float settingsX, styleX;  // canvas units from the middle
  };
  // Portrait: at the bar's two ends. Landscape: side by side in the strip beside the columns,
  // a step above the row of home, new game, hint and undo.
  const Case cases[] = {
      {{450, 800}, false, -310, 310},        {{450, 800}, true, 310, -310},
      {{540, 1170}, true, 310, -310},        {{1536, 2048}, false, -310, 310},
      {{800, 450}, false, 536.5f, 577.5f},   {{800, 450}, true, -536.5f, -577.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height) +
                 (c.leftHand ? " left" : " right"));
    APPGlobalSetting::ResetInstance();
    APPGlobalSetting::Instance().PlayerLeftHand = c.leftHand;
    TableHarness table(c.screen);
    const NewGamePage& page = table.Page();
    const Node& settings = page.Button("table.settings")->GetNode();
    const Node& style = page.Button("table.style")->GetNode();
    // The button's own origin is taken to world space, since buttons, row and bar may hang under
    // different parents and their local positions could not be compared.
    EXPECT_FLOAT_EQ(settings.LocalToWorld({0, 0}).x, c.settingsX);
    EXPECT_FLOAT_EQ(style.LocalToWorld({0, 0}).x, c.styleX);
    const float rowY = page.Button("home")->GetNode().LocalToWorld({0, 0}).y;
    const float barY = page.GetNode().Find("TopUI")->LocalToWorld({0, 0}).y;
    for (const Node* button : {&settings, &style}) {
      const float y = button->LocalToWorld({0, 0}).y;
      if (page.Portrait()) {
        EXPECT_FLOAT_EQ(y, barY) << "on the bar's middle line";
      } else {
        EXPECT_FLOAT_EQ(y, rowY + 41) << "one step above the row";
      }
    }
  }
  APPGlobalSetting::ResetInstance();
}

// Runs check on a table of that screen, right- and left-handed, with its canvas's world box.
template <class Check>
void ForBothHands(SizeI screen, Check check) {
  // Each pass builds a fresh table after setting the hand, and that table is gone when the pass
  // ends, so check must not keep references to the page or its nodes. The trace puts the screen
  // and the hand into any failure reported from inside check.
  for (bool leftHand : {false, true}) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                 (leftHand ? " left" : " right"));
    APPGlobalSetting::ResetInstance();
    APPGlobalSetting::Instance().PlayerLeftHand = leftHand;
    TableHarness table(screen);
    check(table.Page(), WorldBox(table.Page().GetNode().GetCanvas()->GetNode()));
  }
  APPGlobalSetting::ResetInstance();
}

// A near-square landscape window leaves room under the stock: the buttons are drawn twice as
// large, two to a row, still on the screen and clear of each other, the counters and the stock.
TEST(ScreenShapesTest, NearSquareLandscapeWindowsGetLargeButtons) {
  struct Case {
    SizeI screen;
    float buttonSide;  // the icon's side in canvas units; a button takes a little more
  };
  const Case cases[] = {{{800, 450}, 38}, {{700, 640}, 76}, {{800, 760}, 76}, {{1024, 768}, 76}};
  for (const Case& c : cases) {
    ForBothHands(c.screen, [&](const NewGamePage& page, const RectF& canvas) {
      // The list starts with the two fixed areas and gains each button once it has been tested, so
      // every pair is compared once and no button is compared with itself.
      std::vector<RectF> taken = {WorldBox(*page.GetNode().FindDescendant("Strip")),
                                  WorldBox(*page.GetNode().FindDescendant("btnResetBackCards"))};
      for (const char* name : {"home", "newgame", "hint", "undo", "table.settings", "table.style"}) {
        const RectF box = WorldBox(page.Button(name)->GetNode());
        EXPECT_GE(box.w, c.buttonSide) << name;
        EXPECT_LT(box.w, c.buttonSide + 10) << name;
        EXPECT_TRUE(Inside(box, canvas)) << name << " lies on the screen";
        for (const RectF& other : taken) EXPECT_FALSE(Overlap(box, other)) << name;
        taken.push_back(box);
      }
    });
  }
}

// A portrait window nearer to square than 9:16 has room across for the bottom row drawn larger
// (up to half as large again): its buttons and labels stay on the screen and clear of each other
// and of the game-kind label. 9:16 and longer keep the reference size.
TEST(ScreenShapesTest, SquarerPortraitWindowsGetALargerBottomRow) {
  struct Case {
    SizeI screen;
    float buttonSide;  // the icon's side in canvas units
  };
  // The size grows with the width-to-height ratio measured against 9:16. For 1536x2048 that is
  // 0.75 / 0.5625 = 1.333, and 80 * 1.333 = 106.67. For 640x700 it would be about 1.63, which the
  // limit of 1.5 cuts to 120.
  const Case cases[] = {{{450, 800}, 80},  {{1080, 2340}, 80}, {{640, 700}, 120},
                        {{800, 800}, 120}, {{900, 1000}, 120}, {{1536, 2048}, 106.67f}};
  for (const Case& c : cases) {
    ForBothHands(c.screen, [&](const NewGamePage& page, const RectF& canvas) {
      std::vector<RectF> taken = {WorldBox(*page.GetNode().FindDescendant("gameInfo"))};
      for (const char* name : {"home", "newgame", "hint", "undo"}) {
        const Node& button = page.Button(name)->GetNode();
        const RectF box = WorldBox(button);
        EXPECT_NEAR(box.w, c.buttonSide, 0.01f) << name;
        // Icon and label are both tested before either joins the list, so a label may touch its
        // own icon but not another button's icon or label.
        for (const RectF& part : {box, WorldBox(*button.Find("Text"))}) {
          EXPECT_TRUE(Inside(part, canvas)) << name << " lies on the screen";
          for (const RectF& other : taken) EXPECT_FALSE(Overlap(part, other)) << name;
        }
        taken.push_back(box);
        taken.push_back(WorldBox(*button.Find("Text")));
      }
    });
  }
}

TEST(ScreenShapesTest, TheTopBarButtonsOpenTheirPanelsOnlyWhileTheTableTakesTouches) {
  // Declared before the table because the callbacks handed to the harness hold a reference to it,
  // so it has to outlive them.
  std::vector<std::string> opened;
  TableHarness table({450, 800}, [&opened](NewGamePage::Services& services) {
    services.OpenSettingPanel = [&opened] { opened.push_back("settings"); };
    services.OpenStylePanel = [&opened] { opened.push_back("style"); };
  });
  NewGamePage& page = table.Page();
  page.StartNewRandomGame(1);
  table.Frames(5);
  // Without the mask the next taps would prove nothing, so the test stops here if the deal is not
  // holding touches.
  ASSERT_TRUE(page.DealMaskOn());
  table.Command("tap table.settings");
  table.Command("tap table.style");
  EXPECT_TRUE(opened.empty()) << "the opening deal holds every touch";
  table.Seconds(3);
  table.Command("tap table.settings");
  table.Command("tap table.style");
  // Exactly one entry for each panel also shows that the taps made during the deal were dropped,
  // not kept and delivered once it ended.
  EXPECT_EQ(opened, (std::vector<std::string>{"settings", "style"}));
  page.SetWinMask(true);
  table.Command("tap table.settings");
  EXPECT_EQ(opened.size(), 2u) << "nor during the win";
  page.SetWinMask(false);
  EXPECT_FALSE(page.SettingNoticeShown());
  page.ShowSettingNotice(true);
  EXPECT_TRUE(page.GetNode().Find("TopUI/btnSetting/SettingNoticePoint")->ActiveInHierarchy());
}

// Drives a DeviceChange inside a bare scene, without a table. Window sizes it asks for are
// collected in requested and its change signals are counted in changes; tests start from a 450x800
// portrait window.
class DeviceChangeTest : public ::testing::Test {
 protected:
  DeviceChangeTest() {
    APPGlobalSetting::ResetInstance();
    scene.SetScreenSize({450, 800});
    device = scene.CreateRoot("DeviceChange")->AddComponent<DeviceChange>();
    // The window takes the size it is asked for, as a desktop window does.
    device->requestScreenSize = [this](SizeI size) {
      // The size is recorded before it is granted, because the resize is handled at once, inside
      // the component's own request, and may lead to further calls.
      requested.push_back(size);
      Resize(size.width, size.height);
    };
    device->OnScreenChange.Connect([this] { ++changes; });
    // The signal is already connected during this first frame, yet the tests count from zero, so
    // starting up must not announce a change.
    scene.Step(1.0 / 60);
    device->checkScreen = true;
  }
  ~DeviceChangeTest() override { APPGlobalSetting::ResetInstance(); }
  void Resize(int w, int h) {
    PlatformEvent event;
    event.type = PlatformEvent::Type::Resized;
    event.size = {w, h};
    scene.HandleEvent(event);
  }

  Scene scene;
  DeviceChange* device = nullptr;
  std::vector<SizeI> requested;
  int changes = 0;
};

TEST_F(DeviceChangeTest, WithoutALockEveryTurnRelaysTheTable) {
  Resize(800, 450);
  EXPECT_EQ(device->ScreenOrientation, 3);
  Resize(450, 800);
  EXPECT_EQ(device->ScreenOrientation, 1);
  Resize(460, 800);  // the same kind, another shape
  // The third resize stays portrait and still counts, so listeners are told about a new shape as
  // well as a new orientation.
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(requested.empty());
}

TEST_F(DeviceChangeTest, AnOrientationLockTurnsTheWindowBack) {
  // The setting and the component number things differently: a lock of 1 goes with orientation 1,
  // but a lock of 2 goes with orientation 3.
  APPGlobalSetting::Instance().ScreenDirection = 1;
  Resize(800, 450);
  EXPECT_EQ(device->ScreenOrientation, 1) << "never laid out for landscape";
  ASSERT_EQ(requested.size(), 1u);
  EXPECT_EQ(requested[0].width, 450);
  EXPECT_EQ(requested[0].height, 800);
  EXPECT_EQ(scene.ScreenSize().width, 450);

  APPGlobalSetting::Instance().ScreenDirection = 2;
  changes = 0;
  device->InitGameSetting();
  EXPECT_EQ(device->ScreenOrientation, 3) << "a landscape lock announces landscape at once";
  EXPECT_FALSE(device->PortraitAllowed());
  // The list was not cleared after the first half, so 2 means one request for each lock.
  EXPECT_EQ(requested.size(), 2u) << "and turns the portrait window";
  EXPECT_EQ(scene.ScreenSize().width, 800);
  EXPECT_GE(changes, 1);
}

TEST_F(DeviceChangeTest, ASquareWindowTakesTheLockedLayoutWithoutBeingTurned) {
  // Turned, a square window is the same window: asking for it would bring the same size
  // back again and again.
  for (const int lock : {2, 1}) {
    SCOPED_TRACE(lock);
    APPGlobalSetting::Instance().ScreenDirection = lock;
    requested.clear();
    Resize(800, 800);
    EXPECT_TRUE(requested.empty());
    EXPECT_EQ(device->ScreenOrientation, lock == 2 ? 3 : 1);
    EXPECT_EQ(scene.ScreenSize().width, 800);
  }
}

TEST_F(DeviceChangeTest, ATurnDuringPlayWaitsForTheRelease) {
  // Locking in a portrait window allows portrait alone for as long as play lasts. Both resizes are
  // then held back, and the release announces them as a single change.
  device->LockForPlay();
  EXPECT_TRUE(device->PortraitAllowed());
  EXPECT_FALSE(device->LandscapeAllowed());
  Resize(800, 450);
  Resize(1280, 720);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(device->TurnWaiting());
  EXPECT_EQ(device->ScreenOrientation, 1);
  device->ReleaseAfterPlay();
  EXPECT_EQ(changes, 1) << "one layout for the screen as it is now";
  EXPECT_EQ(device->ScreenOrientation, 3);
  EXPECT_FALSE(device->TurnWaiting());
}

}  // namespace
}  // namespace tessaly
