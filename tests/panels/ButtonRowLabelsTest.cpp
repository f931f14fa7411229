// The labels of one row of buttons read at one size: the smallest at which each of them fits
// its button, however long one language's word for one of them is.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// A 720x1280 scene with the panel layer in English, its texts the test's own and drawn in
// the test font, with one panel's template registered; the language stays bound while it lives.
class EnglishPanels {
 public:
  using Build = Node* (*)(Node* parent, const PanelStyle& style);

  EnglishPanels(const std::string& uiTexts, const std::string& panelPath, Build build) : folder_(uiTexts) {
    scene_.SetScreenSize({720, 1280});
    layer_ = PanelLayer::Create(scene_);
    PanelStyle style;
    style.font = style.titleFont = 1;
    layer_->RegisterTemplate(panelPath, [style, build](Node* p) { return build(p, style); });
  }

  // Steps and draws a frame, so the panel on show has laid out its labels.
  void Draw() {
    scene_.Step(1);
    scene_.Render(renderer_);
  }
  // The child `part` of a panel's target.
  Node* Part(const std::string& target, const char* part) { return layer_->FindTarget(target)->Find(part); }

 private:
  // Written before the service reads it.
  struct EnglishFolder : LanguageFolder {
    explicit EnglishFolder(const std::string& uiTexts) {
      Config(R"({"Default": "English"})");
      Group("English", "UI", uiTexts);
    }
  };
  struct Binding {
    explicit Binding(LanguageService& service) { LanguageService::Bind(&service); }
    ~Binding() { LanguageService::Bind(nullptr); }
  };

  EnglishFolder folder_;
  LanguageService service_{folder_.Path(), "English"};
  Binding binding_{service_};
  testing::FakeRenderer renderer_;
  Scene scene_;
  PanelLayer* layer_ = nullptr;
};

TEST(ButtonRowLabelsTest, EachRowOfTheNewGameSheetHasOneLabelSize) {
  // One long label in each row; the others are short.
  EnglishPanels panels(R"({"NewGame.Restart": "Restart this very same deal", "Deal.Winnable": "A deal that can be won"})",
                       NewGamePanel::Path, &NewGamePanel::Build);
  NewGamePanel::Instance()->ShowPanel();
  panels.Draw();

  const std::vector<std::vector<std::string>> rows = {
      {"newgame.new", "newgame.restart", "newgame.winnable", "newgame.daily"},
      {"newgame.random", "newgame.windeal"},
      {"newgame.mode1", "newgame.mode2", "newgame.mode4"},
  };
  for (const auto& row : rows) {
    std::vector<float> heights;
    for (const std::string& button : row) {
      Node* label = panels.Part(button, "Text");
      Text* text = label->GetComponent<Text>();
      heights.push_back(text->PreferredSize().y);
      EXPECT_LE(text->PreferredSize().x, label->RectSize().x) << button;
      EXPECT_LE(text->PreferredSize().y, label->RectSize().y) << button;
    }
    // A long action takes two lines; every line has the row's one size.
    const float line = *std::min_element(heights.begin(), heights.end());
    std::set<float> lineHeights;
    for (float height : heights) lineHeights.insert(height / std::round(height / line));
    EXPECT_EQ(lineHeights.size(), 1u) << row.front();
  }
}

TEST(ButtonRowLabelsTest, TheSettingsRowsShareOneCaptionSizeAndWrapALongOne) {
  // At 28 px a caption line holds 28 characters of the test font (395 units wide).
  auto words = [](std::size_t chars) {
    std::string text(chars, 'w');
    for (std::size_t i = 9; i < chars; i += 10) text[i] = ' ';
    return text;
  };
  const struct {
    const char* what;
    std::string caption;
    int lines;
  } cases[] = {
      {"two lines at full size", words(45), 2},
      {"too long for two lines: the whole column shrinks", words(90), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EnglishPanels panels(std::string(R"({"Setting.ShowWinnable": ")") + c.caption + "\"}", SettingPanel::Path,
                         &SettingPanel::Build);
    ASSERT_NE(SettingPanel::Open(PanelFromSource::None), nullptr);
    panels.Draw();

    std::set<float> lineHeights;
    for (const char* row : {"settings.sound", "settings.winanimation", "settings.winnable", "settings.statistics"}) {
      Node* caption = panels.Part(row, "Caption");
      Text* text = caption->GetComponent<Text>();
      const Vec2 drawn = text->PreferredSize();
      const bool isLong = std::string(row) == "settings.winnable";
      lineHeights.insert(drawn.y / (isLong ? static_cast<float>(c.lines) : 1.0f));
      EXPECT_LE(drawn.x, caption->RectSize().x) << row;
      EXPECT_LE(drawn.y, caption->RectSize().y) << row;
    }
    EXPECT_EQ(lineHeights.size(), 1u) << "one size down the column";
  }
}

}  // namespace
}  // namespace tessaly
