// The win panel's results as drawn: a time of an hour or more keeps inside its column, clear
// of the deal code beside it in landscape and of the frame's edge in portrait.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/celebration/WinPanel.h"
#include "game/engine/DealText.h"
#include "panels/PanelStyle.h"
#include "records/AppGameData.h"
#include "scene/Canvas.h"
#include "scene/FakeRenderer.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

// Remembers which text each picture holds, to find where a label was drawn.
class LabelRenderer : public testing::FakeRenderer {
 public:
  TextureId RenderText(const std::string& utf8, const TextStyle& style) override {
    const TextureId id = FakeRenderer::RenderText(utf8, style);
    texts[id] = utf8;
    return id;
  }
  // Where the text was drawn last; an empty rectangle when it was not.
  RectF Where(const std::string& text) const {
    RectF found{};
    for (const Draw& draw : draws) {
      auto it = texts.find(draw.texture);
      if (it != texts.end() && it->second == text) found = draw.dest;
    }
    return found;
  }
  std::map<TextureId, std::string> texts;
};

TEST(WinPanelLayoutTest, ATimeOfAnHourOrMoreStaysInItsColumn) {
  AppGameData::ResetInstance();
  AppGameData& progress = AppGameData::Instance();
  progress.GameScoreMode = 1;
  std::string deal;  // two decks of spades, in order: any whole deal has a code
  for (int card = 0; card < 104; ++card) deal += (card ? "_" : "") + std::to_string(card % 13 + 1) + "|Spade";
  progress.CardReStartList = DealText::Parse(deal).entries;
  ASSERT_EQ(progress.CardReStartList.size(), 104u);

  WinFigures figures;
  figures.yourScore = figures.bestScore = 1662;
  figures.yourTime = figures.bestTime = 3830;  // 01:03:50
  figures.yourMoves = figures.bestMoves = 111;
  const std::string time = figures.BestTimeText();
  ASSERT_EQ(time, "01:03:50");

  for (const SizeI screen : {SizeI{1280, 720}, SizeI{720, 1280}}) {
    const bool landscape = screen.width > screen.height;
    SCOPED_TRACE(landscape ? "landscape" : "portrait");
    Scene scene;
    scene.SetScreenSize(screen);
    Node* canvas = scene.CreateCanvas("Panels", landscape ? Canvas::kLandscapeReference : Canvas::kPortraitReference, 0);
    WinPanel::Services services;
    services.settledWin = [&figures] { return figures; };
    PanelStyle style;
    style.font = style.titleFont = 1;  // the fake renderer's font
    WinPanel::Build(canvas, style, services);
    LabelRenderer renderer;
    renderer.output = {screen.width, screen.height};
    for (int frame = 0; frame < 90; ++frame) {
      scene.Step(1.0 / 60);
      scene.Render(renderer);
    }

    const RectF best = renderer.Where(time);
    ASSERT_GT(best.w, 0);
    // The best column stands 175 units right of this game's: its values keep clear of both.
    const float centre = best.x + best.w / 2;
    EXPECT_LE(best.w, 140) << "shrunk into its column";
    if (landscape) {
      RectF code{};
      for (const auto& [id, text] : renderer.texts) {
        if (text.find('-') != std::string::npos && renderer.Where(text).w > 0) code = renderer.Where(text);
      }
      ASSERT_GT(code.w, 0) << "the deal code is drawn";
      EXPECT_LT(best.x + best.w, code.x) << "the best time ends before the deal code starts";
    } else {
      EXPECT_LT(best.x + best.w, screen.width / 2.0f + 300) << "inside the frame's border";
    }
    EXPECT_GT(centre, screen.width / 2.0f) << "still in the best column";
    WinPanel::Instance->GetNode().Destroy();
    scene.Step(1.0 / 60);
  }
  AppGameData::ResetInstance();
}

}  // namespace
}  // namespace tessaly
