/*
 * Checks which renderer calls a scene of images produces. The fixture makes one canvas and hands
 * out sprite-backed cards; a test adjusts the nodes, renders the scene into a FakeRenderer and
 * reads back the draws, fills and clips it recorded. Canvas coordinates start in the middle with y
 * up, while recorded rectangles are screen pixels from the top-left with y down. The fixture's
 * screen doubles canvas units, so expected sizes are twice the canvas ones unless a test switches
 * to 720 × 1280.
 */
#include "scene/Image.h"

#include <gtest/gtest.h>

#include "FakeRenderer.h"
#include "scene/Canvas.h"
#include "scene/CanvasGroup.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

using testing::FakeRenderer;

class ImageTest : public ::testing::Test {
 protected:
  FakeRenderer renderer;  // outlives the scene, which frees its text pictures through it
  Scene scene;
  Node* canvas;

  ImageTest() {
    scene.SetScreenSize({1440, 2560});  // scale 2 on the portrait reference
    canvas = scene.CreateCanvas("table", Canvas::kPortraitReference, 0);
  }
  // The position is in canvas units from the centre. The source rectangle is twice the card's 66 ×
  // 95, so at scale 2 one source pixel covers one screen pixel.
  Node* Card(Vec2 at) {
    Node* n = canvas->CreateChild("card");
    n->SetSizeDelta({66, 95});
    n->SetLocalPosition({at.x, at.y, 0});
    n->AddComponent<Image>(Sprite{7, {0, 0, 132, 190}});
    return n;
  }
};

TEST_F(ImageTest, ACardIsDrawnAtItsScreenRectangle) {
  Card({100, 200});
  scene.Render(renderer);
  ASSERT_EQ(renderer.draws.size(), 1u);
  const auto& d = renderer.draws[0];
  // Centre on screen: (720 + 200, 1280 − 400); size doubled.
  EXPECT_FLOAT_EQ(d.dest.x, 920 - 66);
  // The destination is given by its top-left corner, so half the doubled height comes off the
  // centre: 880 − 95 = 785.
  EXPECT_FLOAT_EQ(d.dest.y, 880 - 95);
  EXPECT_FLOAT_EQ(d.dest.w, 132);
  EXPECT_FLOAT_EQ(d.dest.h, 190);
  EXPECT_FLOAT_EQ(d.angle, 0);
  EXPECT_TRUE(d.hasSource);
  EXPECT_EQ(d.source.w, 132);
}

TEST_F(ImageTest, RotationTurnsAboutThePivotClockwiseOnScreenForPositiveAngles) {
  Node* card = Card({0, 0});
  card->SetRotation(30);  // counter-clockwise in the canvas
  card->SetPivot({0.5f, 0});
  scene.Render(renderer);
  const auto& d = renderer.draws[0];
  // The sign flips because y points up in the canvas and down on the screen.
  EXPECT_NEAR(d.angle, -30, 1e-4);
  // The pivot is the bottom centre of the card, which sits on the canvas centre.
  EXPECT_NEAR(d.dest.x + d.pivot.x, 720, 1e-3);
  EXPECT_NEAR(d.dest.y + d.pivot.y, 1280, 1e-3);
  // The renderer's pivot is measured from the top of the destination, so a bottom pivot is the
  // full drawn height: 95 × 2 = 190.
  EXPECT_NEAR(d.pivot.y, 190, 1e-3);
}

TEST_F(ImageTest, ColourAlphaAndGroupAlphaMultiply) {
  Node* panel = canvas->CreateChild("panel");
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Node* card = Card({0, 0});
  card->SetParent(panel);
  card->GetComponent<Image>()->color = Rgba{1, 0.5f, 0, 0.5f};
  scene.Render(renderer);
  ASSERT_EQ(renderer.draws.size(), 1u);
  // 0.5 × 255 = 127.5 rounds up to 128; the alpha below is 0.5 × 0.5 × 255 = 63.75, which gives
  // 64.
  EXPECT_EQ(renderer.draws[0].tint.g, 128);
  EXPECT_EQ(renderer.draws[0].tint.a, 64);
  panel->GetCanvasGroup()->alpha = 0;
  scene.Render(renderer);
  // Nothing here empties the list by hand, so this also relies on the second render clearing what
  // the first one recorded.
  EXPECT_TRUE(renderer.draws.empty());
}

TEST_F(ImageTest, ZeroWidthInactiveAndInvisibleImagesDrawNothing) {
  Node* flat = Card({0, 0});
  flat->SetLocalScale({0, 1, 1});  // half way through a turn
  Card({10, 0})->SetActive(false);
  Card({20, 0})->GetComponent<Image>()->invisible = true;
  scene.Render(renderer);
  EXPECT_TRUE(renderer.draws.empty());
}

TEST_F(ImageTest, PicturesWhollyOffTheScreenAreNotDrawn) {
  // The centre lands at 720 − 780 = −60 pixels and the turned card reaches about 105 to the right
  // of it, so a strip stays visible. The next card's centre is at −200, beyond that reach.
  Card({-390, 0})->SetRotation(30);  // reaches in over the left edge
  Card({-460, 0})->SetRotation(30);  // wholly outside
  // The centre is at 1280 − 1400 = −120 and half the height is 95, so the card ends 25 pixels
  // above the screen. At scale 3 the half height is 285 and it reaches in.
  Node* big = Card({0, 700});        // outside until blown up
  scene.Render(renderer);
  EXPECT_EQ(renderer.draws.size(), 1u);
  big->SetLocalScale({3, 3, 1});
  renderer.draws.clear();
  scene.Render(renderer);
  EXPECT_EQ(renderer.draws.size(), 2u);
}

TEST_F(ImageTest, WithoutASpriteTheRectangleIsFilledWithTheColour) {
  Node* mask = canvas->CreateChild("mask");
  // Anchors on opposite corners with no size delta make the rectangle equal to the canvas,
  // whatever its size.
  mask->SetAnchors({0, 0}, {1, 1});
  mask->SetSizeDelta({0, 0});
  mask->AddComponent<Image>()->color = Rgba{0, 0, 0, 0.5f};
  scene.Render(renderer);
  ASSERT_EQ(renderer.fills.size(), 1u);
  EXPECT_FLOAT_EQ(renderer.fills[0].rect.w, 1440);
  EXPECT_FLOAT_EQ(renderer.fills[0].rect.h, 2560);
  EXPECT_EQ(renderer.fills[0].color.a, 128);
}

TEST_F(ImageTest, SlicedImagesKeepTheirCornersAndStretchTheMiddle) {
  scene.SetScreenSize({720, 1280});  // scale 1
  Node* frame = canvas->CreateChild("frame");
  frame->SetSizeDelta({200, 100});
  Sprite s{9, {10, 20, 30, 30}};
  s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = 10;
  auto* image = frame->AddComponent<Image>(s);
  image->sliced = true;
  scene.Render(renderer);
  ASSERT_EQ(renderer.draws.size(), 9u);
  // First piece: bottom-left corner, from the texture's bottom-left 10 × 10.
  const auto& corner = renderer.draws[0];
  EXPECT_EQ(corner.source.x, 10);
  EXPECT_EQ(corner.source.y, 40);
  EXPECT_FLOAT_EQ(corner.dest.w, 10);
  EXPECT_FLOAT_EQ(corner.dest.x, 360 - 100);
  // The frame's bottom edge is at 640 + 50 and the corner is 10 high, so its top is at 680.
  EXPECT_FLOAT_EQ(corner.dest.y, 640 + 50 - 10);
  // The centre piece stretches to 180 × 80.
  const auto& middle = renderer.draws[4];
  EXPECT_EQ(middle.source.w, 10);
  EXPECT_FLOAT_EQ(middle.dest.w, 180);
  EXPECT_FLOAT_EQ(middle.dest.h, 80);
}

TEST_F(ImageTest, PreserveAspectFitsInsideTheRectangle) {
  scene.SetScreenSize({720, 1280});
  Node* n = canvas->CreateChild("icon");
  n->SetSizeDelta({200, 100});
  auto* image = n->AddComponent<Image>(Sprite{5, {0, 0, 50, 50}});
  image->preserveAspect = true;
  scene.Render(renderer);
  EXPECT_FLOAT_EQ(renderer.draws[0].dest.w, 100);
  EXPECT_FLOAT_EQ(renderer.draws[0].dest.h, 100);
  // The square source grows by the smaller of 200 / 50 and 100 / 50, then is centred: 360 − 50 =
  // 310.
  EXPECT_FLOAT_EQ(renderer.draws[0].dest.x, 310);
}

TEST_F(ImageTest, ClippingLimitsTheChildrenAndIsRestored) {
  scene.SetScreenSize({720, 1280});
  Node* list = canvas->CreateChild("list");
  list->SetSizeDelta({100, 200});
  list->SetClipChildren(true);
  Node* row = list->CreateChild("row");
  row->SetSizeDelta({100, 40});
  row->AddComponent<Image>(Sprite{3, {0, 0, 1, 1}});
  scene.Render(renderer);
  ASSERT_EQ(renderer.clips.size(), 1u);
  EXPECT_EQ(renderer.clips[0].x, 310);
  EXPECT_EQ(renderer.clips[0].y, 540);
  EXPECT_EQ(renderer.clips[0].w, 100);
  EXPECT_EQ(renderer.clips[0].h, 200);
  // The clip is set before the row and cleared after it; a clip left set would cut off whatever is
  // drawn next.
  EXPECT_EQ(renderer.clipCalls, (std::vector<bool>{true, false}));
}

TEST_F(ImageTest, NativeSizeComesFromTheSpritesSourceRectangle) {
  Node* n = Card({0, 0});
  n->GetComponent<Image>()->SetNativeSize();
  // The size is in canvas units, so the screen's scale of 2 plays no part.
  EXPECT_FLOAT_EQ(n->RectSize().x, 132);
  EXPECT_FLOAT_EQ(n->RectSize().y, 190);
}

}  // namespace
}  // namespace tessaly
