/*
 * Checks how popup panels behave on screen: layout by orientation, canvas scale, picture sizes,
 * texts and their hold on the back key. SetScreenChangeEvent lays a panel out, shows it and
 * subscribes it to size changes; CancelScreenChangeEvent ends that, and Resize drives both cases.
 * The message box and the busy indicator are built from templates, so a test registers the
 * template on the layer before asking for the panel. Showing and closing must add and remove the
 * back key registration in step.
 */
#include "panels/BasePopupPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "PanelsFixture.h"
#include "panels/AlertPopupPanel.h"
#include "panels/LoadingPanel.h"
#include "panels/PanelStyle.h"
#include "language/LanguageService.h"
#include "scene/Canvas.h"
#include "scene/FakeRenderer.h"
#include "scene/Image.h"
#include "scene/Text.h"

namespace tessaly::test {
namespace {

class BasePopupPanelTest : public PanelsFixture {};

// The size the layout is designed for, 1280 wide in landscape and 720 in portrait, not the size
// the canvas finally gets.
Vec2 ReferenceOf(Node* node) { return node->GetCanvas()->ReferenceSize(); }

TEST_F(BasePopupPanelTest, APanelFollowsTheOrientationOnlyWhileShown) {
  Resize(800, 450);
  Node* node = layer->UiParent()->CreateChild("Panel");
  auto* panel = node->AddComponent<BasePopupPanel>();
  panel->SetScreenChangeEvent();
  EXPECT_TRUE(node->ActiveSelf()) << "visible once laid out";
  EXPECT_FALSE(panel->firstshow);
  EXPECT_EQ(ReferenceOf(node).x, 1280);

  Resize(450, 800);
  EXPECT_EQ(ReferenceOf(node).x, 720);

  panel->CancelScreenChangeEvent();
  Resize(800, 450);
  // The screen is landscape again, but the reference keeps its portrait width because the panel no
  // longer listens.
  EXPECT_EQ(ReferenceOf(node).x, 720) << "a hidden panel hears no more changes";
}

// A screen nearer to square than the reference shows the panels larger: the canvas fits only
// the part of the reference the panels keep within, so its other side is shorter than the
// reference's. 16:9 and longer screens keep the whole reference.
TEST_F(BasePopupPanelTest, APanelCanvasUsesTheRoomOfANearSquareScreen) {
  Node* node = layer->UiParent()->CreateChild("Panel");
  auto* panel = node->AddComponent<BasePopupPanel>();
  panel->SetScreenChangeEvent();
  // The expected scale is the smaller of the long side over 1060 and the short side over 720, and
  // the canvas is the screen divided by it. For 700x640 that is min(0.660, 0.889) = 0.660, giving
  // 1060 by 969.1. For 3000x2000 it is min(2.830, 2.778) = 2.778, giving 1080 by 720.
  const struct {
    SizeI screen;
    float scale;
    Vec2 canvas;
  } cases[] = {
      {{700, 640}, 700.0f / 1060, {1060, 969.1f}},
      {{1280, 720}, 1, {1280, 720}},
      {{3000, 2000}, 2000.0f / 720, {1080, 720}},
      {{640, 700}, 700.0f / 1060, {969.1f, 1060}},
      {{800, 800}, 800.0f / 1060, {1060, 1060}},
      {{900, 1000}, 1000.0f / 1060, {954, 1060}},
      {{720, 1100}, 1, {720, 1100}},
      {{720, 1280}, 1, {720, 1280}},
      {{450, 800}, 450.0f / 720, {720, 1280}},
      {{1080, 2340}, 1.5f, {720, 1560}},
  };
  for (const auto& c : cases) {
    Resize(c.screen.width, c.screen.height);
    const Canvas* canvas = node->GetCanvas();
    SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
    // The comparison is strict, so the square 800x800 screen counts as portrait and has a
    // reference width of 720.
    EXPECT_EQ(ReferenceOf(node).x, c.screen.width > c.screen.height ? 1280 : 720) << "the reference stays";
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5);
    EXPECT_NEAR(canvas->CanvasSize().x, c.canvas.x, 0.1f);
    EXPECT_NEAR(canvas->CanvasSize().y, c.canvas.y, 0.1f);
  }
}

// A panel's large picture is readied at the very size its canvas then draws it, on screens
// whose canvas fits only part of the reference too; a copy of another size would go unused.
TEST_F(BasePopupPanelTest, PicturesAreReadiedAtTheSizeThePanelCanvasDrawsThem) {
  testing::FakeRenderer renderer;
  Sprite logo;
  logo.texture = renderer.CreateTexture(400, 200, nullptr);
  logo.source = {0, 0, 400, 200};
  const Vec2 size{400, 200};
  // The first function builds the panel, the second lists the pictures to ready with their sizes
  // in canvas units. The two must agree: if the picture node were resized without the list, the
  // readied copy would not match the drawn one.
  layer->RegisterTemplate(
      "Prefabs/Logo",
      [logo, size](Node* parent) {
        Node* node = parent->CreateChild("Logo");
        node->SetAnchors({0, 0}, {1, 1});
        node->SetSizeDelta({0, 0});
        node->AddComponent<BasePopupPanel>();
        Node* picture = node->CreateChild("Picture");
        picture->SetSizeDelta(size);
        picture->AddComponent<Image>(logo);
        return node;
      },
      [logo, size](Vec2, bool) { return std::vector<ScaledPicture>{{logo, size}}; });
  Node* node = layer->CreateFromTemplate("Prefabs/Logo", layer->UiParent());
  node->GetComponent<BasePopupPanel>()->SetScreenChangeEvent();
  for (const SizeI screen : {SizeI{700, 640}, SizeI{640, 700}, SizeI{800, 800}, SizeI{450, 800}, SizeI{1280, 720}}) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    Resize(screen.width, screen.height);
    // Cleared for each screen, so the single entry expected below belongs to the current size and
    // an extra or repeated preparation fails the test.
    renderer.prepared.clear();
    // The lists are read after forty frames, so the picture need not be ready in the first frame
    // after the resize.
    for (int i = 0; i < 40; ++i) {
      Frames(1);
      scene.Render(renderer);
    }
    ASSERT_EQ(renderer.prepared.size(), 1u);
    const auto drawn = std::find_if(renderer.draws.begin(), renderer.draws.end(),
                                    [&logo](const auto& draw) { return draw.texture == logo.texture; });
    ASSERT_NE(drawn, renderer.draws.end());
    // The drawn rectangle can have fractions, which are cut off before comparing. On 700x640 the
    // width is 400 * 700 / 1060 = 264.15, so 264, and the height is 132.
    EXPECT_EQ(renderer.prepared[0].width, static_cast<int>(drawn->dest.w));
    EXPECT_EQ(renderer.prepared[0].height, static_cast<int>(drawn->dest.h));
  }
}

TEST_F(BasePopupPanelTest, TheMessageBoxShowsTheTextOfItsKind) {
  LanguageService english(TESSALY_ASSETS_DIR, "English");
  // Binds a service that is local to this test, so it has to be unbound before the test returns.
  LanguageService::Bind(&english);
  PanelStyle style;
  layer->RegisterTemplate(AlertPopupPanel::Path, [style](Node* parent) {
    return AlertPopupPanel::Build(parent, style);
  });
  AlertPopupPanel* alert = AlertPopupPanel::Instance();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetNode().Parent(), layer->TopCanvas());
  alert->Show(AlertDetail::ChangePlayMode);
  // No language is bound from here on, which is why the second Show below is checked by its key
  // and not by its text.
  LanguageService::Bind(nullptr);

  EXPECT_EQ(alert->TitleText->GetText(), english.GetTextFromFile("UI", "Alert.ChangePlayMode"));
  EXPECT_FALSE(alert->TitleText->GetText().empty());
  EXPECT_TRUE(alert->Shown());
  EXPECT_TRUE(Keys().IsRegistered("AlertPopupPanel"));
  EXPECT_EQ(layer->Screens(), std::vector<std::string>{"AlertPopupPanel"});
  EXPECT_NE(layer->FindTarget("alert.ok"), nullptr);

  // The back key closes the box, and closing also takes away its registration and its ok target.
  // If the name stayed registered, showing the box again would raise the duplicate name error.
  Back();
  EXPECT_FALSE(alert->Shown());
  EXPECT_FALSE(Keys().IsRegistered("AlertPopupPanel"));
  EXPECT_EQ(layer->FindTarget("alert.ok"), nullptr);
  alert->Show(AlertDetail::EmptyDealCard);
  EXPECT_TRUE(alert->Shown()) << "shown again, registered again";
  EXPECT_EQ(alert->ShownKey(), "Alert.EmptyDealCard");
}

TEST_F(BasePopupPanelTest, EveryAlertKindHasItsName) {
  // The names stand in the order of the enum's values, because the loop casts the index. A new
  // kind needs its name at the same position and a higher count here.
  const char* names[] = {"VegasAlert",          "DailyNetFailAlert", "DailyDataErrorAlert",
                         "VegasClickBackAlert", "EmptyDealCard",     "ChangePlayMode"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(AlertDetailName(static_cast<AlertDetail>(i)), names[i]);
  // The first value past the last kind gives an empty name instead of reading beyond the known
  // ones.
  EXPECT_EQ(AlertDetailName(static_cast<AlertDetail>(6)), "");
}

TEST_F(BasePopupPanelTest, TheBusyIndicatorTurnsOnRealTimeAndSwallowsTheBackKey) {
  bool quit = false;
  // Registered below the indicator, so it would be reached if the indicator let the key through.
  Keys().Register("NewGamePage", [&quit](const std::string&) { return quit = true, false; });
  PanelStyle style;
  layer->RegisterTemplate(LoadingPanel::Path, [style](Node* parent) {
    return LoadingPanel::Build(parent, style);
  });
  // With the game's time stopped, a spinner driven by scaled time would not move at all.
  scene.Time().timeScale = 0;
  LoadingPanel* loading = LoadingPanel::Open();
  ASSERT_NE(loading, nullptr);
  Node* spinner = loading->LoadingTranform;
  Frames(30);
  // Thirty frames make half a second, so the speed is a full turn per second; clockwise angles are
  // negative.
  EXPECT_NEAR(spinner->Rotation(), -180, 1) << "clockwise, half a turn in half a second";
  Back();
  EXPECT_FALSE(quit);

  loading->EndLoading();
  Frames(1);
  EXPECT_EQ(LoadingPanel::Instance, nullptr);
  // The indicator's own registration is gone and the one beneath it is left as it was.
  EXPECT_EQ(Keys().Keys(), std::vector<std::string>{"NewGamePage"});
}

}  // namespace
}  // namespace tessaly::test
