#include "panels/BasePopupPanel.h"

#include "PanelsFixture.h"
#include "panels/AlertPopupPanel.h"
#include "panels/LoadingPanel.h"
#include "panels/PanelStyle.h"
#include "language/LanguageService.h"
#include "scene/Canvas.h"
#include "scene/Text.h"

namespace tessaly::test {
namespace {

class BasePopupPanelTest : public PanelsFixture {};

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
  EXPECT_EQ(ReferenceOf(node).x, 720) << "a hidden panel hears no more changes";
}

TEST_F(BasePopupPanelTest, ALandscapePanelUsesTheRoomOfANearSquareScreen) {
  Node* node = layer->UiParent()->CreateChild("Panel");
  auto* panel = node->AddComponent<BasePopupPanel>();
  panel->SetScreenChangeEvent();
  Resize(700, 640);
  const Canvas* canvas = node->GetCanvas();
  EXPECT_EQ(ReferenceOf(node).x, 1280);
  EXPECT_NEAR(canvas->ScaleFactor(), 700.0f / BasePopupPanel::kLandscapeFitArea.x, 1e-5);
  Resize(1280, 720);
  EXPECT_NEAR(canvas->ScaleFactor(), 1, 1e-5) << "16:9 keeps the whole reference";
  Resize(640, 700);
  EXPECT_NEAR(canvas->ScaleFactor(), 700.0f / 1280, 1e-5) << "portrait keeps the whole reference";
}

TEST_F(BasePopupPanelTest, TheMessageBoxShowsTheTextOfItsKind) {
  LanguageService english(TESSALY_ASSETS_DIR, "English");
  LanguageService::Bind(&english);
  PanelStyle style;
  layer->RegisterTemplate(AlertPopupPanel::Path, [style](Node* parent) {
    return AlertPopupPanel::Build(parent, style);
  });
  AlertPopupPanel* alert = AlertPopupPanel::Instance();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetNode().Parent(), layer->TopCanvas());
  alert->Show(AlertDetail::ChangePlayMode);
  LanguageService::Bind(nullptr);

  EXPECT_EQ(alert->TitleText->GetText(), english.GetTextFromFile("UI", "Alert.ChangePlayMode"));
  EXPECT_FALSE(alert->TitleText->GetText().empty());
  EXPECT_TRUE(alert->Shown());
  EXPECT_TRUE(Keys().IsRegistered("AlertPopupPanel"));
  EXPECT_EQ(layer->Screens(), std::vector<std::string>{"AlertPopupPanel"});
  EXPECT_NE(layer->FindTarget("alert.ok"), nullptr);

  Back();
  EXPECT_FALSE(alert->Shown());
  EXPECT_FALSE(Keys().IsRegistered("AlertPopupPanel"));
  EXPECT_EQ(layer->FindTarget("alert.ok"), nullptr);
  alert->Show(AlertDetail::EmptyDealCard);
  EXPECT_TRUE(alert->Shown()) << "shown again, registered again";
  EXPECT_EQ(alert->ShownKey(), "Alert.EmptyDealCard");
}

TEST_F(BasePopupPanelTest, EveryAlertKindHasItsName) {
  const char* names[] = {"VegasAlert",          "DailyNetFailAlert", "DailyDataErrorAlert",
                         "VegasClickBackAlert", "EmptyDealCard",     "ChangePlayMode"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(AlertDetailName(static_cast<AlertDetail>(i)), names[i]);
  EXPECT_EQ(AlertDetailName(static_cast<AlertDetail>(6)), "");
}

TEST_F(BasePopupPanelTest, TheBusyIndicatorTurnsOnRealTimeAndSwallowsTheBackKey) {
  bool quit = false;
  Keys().Register("NewGamePage", [&quit](const std::string&) { return quit = true, false; });
  PanelStyle style;
  layer->RegisterTemplate(LoadingPanel::Path, [style](Node* parent) {
    return LoadingPanel::Build(parent, style);
  });
  scene.Time().timeScale = 0;
  LoadingPanel* loading = LoadingPanel::Open();
  ASSERT_NE(loading, nullptr);
  Node* spinner = loading->LoadingTranform;
  Frames(30);
  EXPECT_NEAR(spinner->Rotation(), -180, 1) << "clockwise, half a turn in half a second";
  Back();
  EXPECT_FALSE(quit);

  loading->EndLoading();
  Frames(1);
  EXPECT_EQ(LoadingPanel::Instance, nullptr);
  EXPECT_EQ(Keys().Keys(), std::vector<std::string>{"NewGamePage"});
}

}  // namespace
}  // namespace tessaly::test
