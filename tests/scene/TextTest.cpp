#include "scene/Text.h"

#include <gtest/gtest.h>

#include "FakeRenderer.h"
#include "scene/Canvas.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/TextSizeGroup.h"

namespace tessaly {
namespace {

using testing::FakeRenderer;

class TextTest : public ::testing::Test {
 protected:
  FakeRenderer renderer;  // outlives the scene, which frees its text pictures through it
  Scene scene;
  Node* canvas;
  Node* label;
  Text* text;

  TextTest() {
    scene.SetScreenSize({1440, 2560});  // scale 2
    canvas = scene.CreateCanvas("ui", Canvas::kPortraitReference, 0);
    label = canvas->CreateChild("score");
    label->SetSizeDelta({200, 40});
    text = label->AddComponent<Text>("Score 0", FontId{1}, 20.0f);
  }
};

TEST_F(TextTest, RendersAtTheOnScreenPixelSizeAndOnlyOnceWhileUnchanged) {
  scene.Render(renderer);
  scene.Render(renderer);
  ASSERT_EQ(renderer.rendered.size(), 1u);
  EXPECT_EQ(renderer.styles[0].pixelSize, 40);
  label->SetLocalScale({1.1f, 1.1f, 1});  // a press pulse stretches, it does not re-render
  scene.Render(renderer);
  EXPECT_EQ(renderer.rendered.size(), 1u);
}

TEST_F(TextTest, ChangesReRenderAndFreeTheOldPicture) {
  scene.Render(renderer);
  TextureId first = renderer.draws[0].texture;
  text->SetText("Score 10");
  scene.Render(renderer);
  EXPECT_EQ(renderer.destroyed, (std::vector<TextureId>{first}));
  EXPECT_EQ(renderer.rendered.back(), "Score 10");
  scene.SetScreenSize({720, 1280});  // turning the device changes the scale
  scene.Render(renderer);
  EXPECT_EQ(renderer.styles.back().pixelSize, 20);
  EXPECT_EQ(renderer.destroyed.size(), 2u);
}

TEST_F(TextTest, DestroyingTheNodeFreesItsPicture) {
  scene.Render(renderer);
  TextureId picture = renderer.draws[0].texture;
  label->Destroy();
  scene.Step(0.1);
  EXPECT_EQ(renderer.destroyed, (std::vector<TextureId>{picture}));
}

TEST_F(TextTest, AlignmentPlacesThePictureInsideTheRectangle) {
  // "Score 0" is 7 × 0.5 × 40 = 140 px wide and 40 px high; the box is 400 × 80 px.
  const struct {
    Text::HAlign h;
    Text::VAlign v;
    float x, y;
  } cases[] = {
      {Text::HAlign::Left, Text::VAlign::Top, 720 - 200, 1280 - 40},
      {Text::HAlign::Center, Text::VAlign::Middle, 720 - 70, 1280 - 20},
      {Text::HAlign::Right, Text::VAlign::Bottom, 720 + 200 - 140, 1280},
  };
  for (const auto& c : cases) {
    text->hAlign = c.h;
    text->vAlign = c.v;
    scene.Render(renderer);
    ASSERT_EQ(renderer.draws.size(), 1u);
    EXPECT_FLOAT_EQ(renderer.draws[0].dest.x, c.x);
    EXPECT_FLOAT_EQ(renderer.draws[0].dest.y, c.y);
    EXPECT_FLOAT_EQ(renderer.draws[0].dest.w, 140);
  }
}

TEST_F(TextTest, AMirroredCanvasMovesTheBoxAndTurnsLineStartsToTheRight) {
  // Mirrored, the box 100 units right of the centre lies 100 units left of it (x 320 to
  // 720 px); the picture itself is never mirrored.
  canvas->SetLocalScale({-1, 1, 1});
  label->SetLocalPosition({100, 0, 0});
  const struct {
    Text::HAlign h;
    float x;
  } cases[] = {{Text::HAlign::Left, 720 - 140}, {Text::HAlign::Center, 520 - 70}, {Text::HAlign::Right, 320}};
  for (const auto& c : cases) {
    text->hAlign = c.h;
    scene.Render(renderer);
    ASSERT_EQ(renderer.draws.size(), 1u);
    EXPECT_FLOAT_EQ(renderer.draws[0].dest.x, c.x);
    EXPECT_FLOAT_EQ(renderer.draws[0].dest.w, 140);
  }
}

TEST_F(TextTest, ShrinkToFitAndWrapUseTheRectangle) {
  text->SetText("A much longer line of text");  // 26 chars: 520 px at 40 px, box 400 px
  text->shrinkToFit = true;
  scene.Render(renderer);
  EXPECT_LT(renderer.styles.back().pixelSize, 40);
  EXPECT_LE(renderer.sizes[renderer.draws[0].texture].width, 400);

  text->shrinkToFit = false;
  text->wrap = true;
  text->SetText("wrapped");
  scene.Render(renderer);
  EXPECT_EQ(renderer.styles.back().wrapWidth, 400);
}

TEST_F(TextTest, ALineLimitShrinksWrappedTextUntilItTakesNoMoreLines) {
  // A box of 400 × 160 px: at 40 px a character is 20 px wide, 20 to a line, 4 lines tall.
  label->SetSizeDelta({200, 80});
  text->wrap = true;
  text->shrinkToFit = true;
  struct Case {
    const char* what;
    std::size_t chars;
    std::size_t word;  // the characters of each word, a space after each
    int maxLines;
    int px;     // the size drawn
    int lines;  // the lines it takes
  };
  const Case cases[] = {
      {"one line stays as it is", 12, 5, 2, 40, 1},
      {"two lines at full size", 30, 5, 2, 40, 2},
      {"three lines are allowed without a limit", 50, 5, 0, 40, 3},
      {"three lines shrink onto two", 50, 5, 2, 30, 2},
      {"a limit of one line", 50, 5, 1, 15, 1},
      {"a word longer than a line shrinks rather than being cut", 25, 25, 2, 32, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    text->maxLines = c.maxLines;
    std::string words(c.chars, 'x');
    for (std::size_t i = c.word; i < words.size(); i += c.word + 1) words[i] = ' ';
    text->SetText(words);
    scene.Render(renderer);
    ASSERT_EQ(renderer.draws.size(), 1u);
    const SizeI drawn = renderer.sizes[renderer.draws[0].texture];
    EXPECT_EQ(renderer.styles.back().pixelSize, c.px);
    EXPECT_EQ(drawn.height / c.px, c.lines);
    EXPECT_LE(drawn.width, 400);
  }
}

TEST_F(TextTest, ASizeGroupDrawsItsShownLabelsAtTheSmallestFittingSize) {
  // Boxes of 400 × 80 px; at 40 px a character is 20 px wide, so 20 characters fit.
  Node* second = canvas->CreateChild("second");
  second->SetSizeDelta({200, 40});
  second->SetLocalPosition({0, 100, 0});
  auto* other = second->AddComponent<Text>("Short", FontId{1}, 20.0f);
  text->SetText("Forty characters of a very long label..");
  for (Text* label : {text, other}) label->shrinkToFit = true;
  auto row = std::make_shared<TextSizeGroup>();
  text->SetSizeGroup(row);
  other->SetSizeGroup(row);
  auto drawnSizes = [&] {
    std::vector<int> sizes;
    for (const auto& draw : renderer.draws) sizes.push_back(renderer.sizes[draw.texture].height);
    return sizes;
  };

  scene.Render(renderer);
  EXPECT_EQ(drawnSizes(), (std::vector<int>{20, 20}));  // the long label fits at 20 px

  label->SetActive(false);  // a hidden label leaves the others their own size
  scene.Render(renderer);
  EXPECT_EQ(drawnSizes(), (std::vector<int>{40}));
  label->SetActive(true);
  scene.Render(renderer);
  EXPECT_EQ(drawnSizes(), (std::vector<int>{20, 20}));

  text->SetText("Shorter now");  // a shorter text lets the whole row grow back
  scene.Render(renderer);
  EXPECT_EQ(drawnSizes(), (std::vector<int>{40, 40}));

  text->SetText("Forty characters of a very long label..");
  scene.Render(renderer);
  label->Destroy();  // a destroyed label leaves the group
  scene.Step(0.1);
  scene.Render(renderer);
  EXPECT_EQ(drawnSizes(), (std::vector<int>{40}));
}

TEST_F(TextTest, EmptyTextOrNoFontDrawsNothing) {
  text->SetText("");
  scene.Render(renderer);
  EXPECT_TRUE(renderer.draws.empty());
  text->SetText("x");
  text->SetFont(0);
  scene.Render(renderer);
  EXPECT_TRUE(renderer.draws.empty());
}

TEST_F(TextTest, PreferredSizeIsInCanvasUnits) {
  scene.Render(renderer);
  Vec2 size = text->PreferredSize();
  EXPECT_FLOAT_EQ(size.x, 70);
  EXPECT_FLOAT_EQ(size.y, 20);
}

}  // namespace
}  // namespace tessaly
