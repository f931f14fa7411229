// The labels of one row of buttons read at one size: the smallest at which each of them fits
// its button, however long one language's word for one of them is.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "language/LanguageFolder.h"
#include "language/LanguageService.h"
#include "panels/NewGamePanel.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "panels/SettingPanel.h"
#include "scene/FakeRenderer.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {
namespace {

TEST(ButtonRowLabelsTest, EachRowOfTheNewGameSheetHasOneLabelSize) {
  LanguageFolder folder;
  folder.Config(R"({"Default": "English"})");
  // One long label in each row; the others are short.
  folder.Group("English", "UI", R"({"NewGame.Restart": "Restart this very same deal", "Deal.Winnable": "A deal that can be won"})");
  LanguageService service(folder.Path(), "English");
  LanguageService::Bind(&service);
  testing::FakeRenderer renderer;
  {
    Scene scene;
    scene.SetScreenSize({720, 1280});
    PanelLayer* layer = PanelLayer::Create(scene);
    PanelStyle style;
    style.font = style.titleFont = 1;
    layer->RegisterTemplate(NewGamePanel::Path, [style](Node* p) { return NewGamePanel::Build(p, style); });
    NewGamePanel::Instance()->ShowPanel();
    scene.Step(1);
    scene.Render(renderer);

    const std::vector<std::vector<std::string>> rows = {
        {"newgame.new", "newgame.restart", "newgame.winnable", "newgame.daily"},
        {"newgame.random", "newgame.windeal"},
        {"newgame.mode1", "newgame.mode2", "newgame.mode4"},
    };
    for (const auto& row : rows) {
      std::set<float> heights;
      for (const std::string& button : row) {
        Node* label = layer->FindTarget(button)->Find("Text");
        Text* text = label->GetComponent<Text>();
        heights.insert(text->PreferredSize().y);
        EXPECT_LE(text->PreferredSize().x, label->RectSize().x) << button;
      }
      EXPECT_EQ(heights.size(), 1u) << row.front();
    }
  }
  LanguageService::Bind(nullptr);
}

TEST(ButtonRowLabelsTest, TheSettingsRowsShareOneCaptionSizeAndWrapALongOne) {
  // At 28 px a caption line holds 28 characters of the test font (395 units wide).
  const struct {
    const char* what;
    std::string caption;
    int lines;
  } cases[] = {
      {"two lines at full size", std::string(45, 'w'), 2},
      {"too long for two lines: the whole column shrinks", std::string(90, 'w'), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LanguageFolder folder;
    folder.Config(R"({"Default": "English"})");
    folder.Group("English", "UI", std::string(R"({"Setting.ShowWinnable": ")") + c.caption + "\"}");
    LanguageService service(folder.Path(), "English");
    LanguageService::Bind(&service);
    testing::FakeRenderer renderer;
    {
      Scene scene;
      scene.SetScreenSize({720, 1280});
      PanelLayer* layer = PanelLayer::Create(scene);
      PanelStyle style;
      style.font = style.titleFont = 1;
      layer->RegisterTemplate(SettingPanel::Path, [style](Node* p) { return SettingPanel::Build(p, style); });
      ASSERT_NE(SettingPanel::Open(PanelFromSource::None), nullptr);
      scene.Step(1);
      scene.Render(renderer);

      std::set<float> lineHeights;
      for (const char* row : {"settings.sound", "settings.winanimation", "settings.winnable", "settings.statistics"}) {
        Node* caption = layer->FindTarget(row)->Find("Caption");
        Text* text = caption->GetComponent<Text>();
        const Vec2 drawn = text->PreferredSize();
        const bool isLong = std::string(row) == "settings.winnable";
        lineHeights.insert(drawn.y / (isLong ? static_cast<float>(c.lines) : 1.0f));
        EXPECT_LE(drawn.x, caption->RectSize().x) << row;
        EXPECT_LE(drawn.y, caption->RectSize().y) << row;
      }
      EXPECT_EQ(lineHeights.size(), 1u) << "one size down the column";
    }
    LanguageService::Bind(nullptr);
  }
}

}  // namespace
}  // namespace tessaly
