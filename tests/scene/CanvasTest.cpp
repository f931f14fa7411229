/*
 * Checks how a canvas scales its reference area to the screen and converts points between the two.
 * Each canvas is made through a scene that already has a screen size, and the later tests change
 * the fit area, the reference or the screen and read the scale again.
 */
#include "scene/Canvas.h"

#include <gtest/gtest.h>

#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

struct ScalerCase {
  const char* name;
  SizeI screen;
  Vec2 reference;
  float factor;
  Vec2 canvasSize;
};

TEST(CanvasTest, ScaleFactorFitsTheWholeReferenceArea) {
  // The factor is the smaller of the width and height ratios, and the canvas size is the screen
  // divided by it. For the portrait tablet, 1536/720 is 2.13 and 2048/1280 is 1.6, so 1.6 wins and
  // the canvas becomes 960 by 1280: the spare width widens the canvas.
  const ScalerCase cases[] = {
      {"phone 9:16 portrait", {1080, 1920}, Canvas::kPortraitReference, 1.5f, {720, 1280}},
      {"long phone portrait", {1080, 2400}, Canvas::kPortraitReference, 1.5f, {720, 1600}},
      {"tablet portrait", {1536, 2048}, Canvas::kPortraitReference, 1.6f, {960, 1280}},
      {"default window", {450, 800}, Canvas::kPortraitReference, 0.625f, {720, 1280}},
      {"phone landscape", {1920, 1080}, Canvas::kLandscapeReference, 1.5f, {1280, 720}},
      {"long phone landscape", {2400, 1080}, Canvas::kLandscapeReference, 1.5f, {1600, 720}},
      {"tablet landscape", {2048, 1536}, Canvas::kLandscapeReference, 1.6f, {1280, 960}},
      {"portrait reference on a wide screen", {1280, 720}, Canvas::kPortraitReference, 0.5625f, {2275.5556f, 1280}},
  };
  for (const ScalerCase& c : cases) {
    Scene scene;
    scene.SetScreenSize(c.screen);
    auto* canvas = scene.CreateCanvas("c", c.reference, 0)->GetComponent<Canvas>();
    EXPECT_NEAR(canvas->ScaleFactor(), c.factor, 1e-5) << c.name;
    EXPECT_NEAR(canvas->CanvasSize().x, c.canvasSize.x, 1e-2) << c.name;
    EXPECT_NEAR(canvas->CanvasSize().y, c.canvasSize.y, 1e-2) << c.name;
  }
}

TEST(CanvasTest, AFitAreaLetsAScreenOfAnotherShapeShowTheCanvasLarger) {
  const struct {
    const char* name;
    SizeI screen;
    Vec2 fit;
    // A fit area replaces the reference in the ratios but is capped by it, and a zero area means
    // none. At 700 by 640, fitting 1060 by 720 gives 700/1060, about 0.66, against 0.55 for the
    // full 1280.
    float factor;
  } cases[] = {
      {"no fit area: the whole reference", {700, 640}, {0, 0}, 700.0f / 1280},
      {"near-square screen fits the narrower area", {700, 640}, {1060, 720}, 700.0f / 1060},
      {"16:9 screen: the height decides as before", {1920, 1080}, {1060, 720}, 1.5f},
      {"an area larger than the reference is the reference", {700, 640}, {2000, 900}, 700.0f / 1280},
  };
  for (const auto& c : cases) {
    Scene scene;
    scene.SetScreenSize(c.screen);
    auto* canvas = scene.CreateCanvas("c", Canvas::kLandscapeReference, 0)->GetComponent<Canvas>();
    canvas->SetFitArea(c.fit);
    EXPECT_NEAR(canvas->ScaleFactor(), c.factor, 1e-5) << c.name;
    // The fit area changes the scale alone; the reference size must stay as it was created.
    EXPECT_EQ(canvas->ReferenceSize().x, 1280) << c.name;
  }
}

TEST(CanvasTest, ScreenAndCanvasConversionsAreInversesWithYUp) {
  Scene scene;
  scene.SetScreenSize({1080, 1920});
  auto* canvas = scene.CreateCanvas("c", Canvas::kPortraitReference, 0)->GetComponent<Canvas>();
  // Screen points start at the top left with y down, canvas points at the centre with y up. At
  // scale 1.5 the corner is 540/1.5 = 360 left and 960/1.5 = 640 up.
  Vec2 centre = canvas->ScreenToCanvas({540, 960});
  EXPECT_FLOAT_EQ(centre.x, 0);
  EXPECT_FLOAT_EQ(centre.y, 0);
  Vec2 topLeft = canvas->ScreenToCanvas({0, 0});
  EXPECT_FLOAT_EQ(topLeft.x, -360);
  EXPECT_FLOAT_EQ(topLeft.y, 640);
  Vec2 back = canvas->CanvasToScreen({100, -200});
  EXPECT_FLOAT_EQ(back.x, 540 + 150);
  EXPECT_FLOAT_EQ(back.y, 960 + 300);
}

TEST(CanvasTest, DegenerateScreensFallBackToScaleOne) {
  // A zero size on either side would give a scale of zero or a division by zero, so the answer is
  // 1.
  EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({0, 0}, Canvas::kPortraitReference), 1);
  EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({100, 100}, {0, 0}), 1);
}

TEST(CanvasTest, ResizingTheScreenChangesTheCanvasThroughTheScene) {
  Scene scene;
  scene.SetScreenSize({720, 1280});
  auto* canvas = scene.CreateCanvas("c", Canvas::kPortraitReference, 0)->GetComponent<Canvas>();
  PlatformEvent resize;
  resize.type = PlatformEvent::Type::Resized;
  resize.size = {1280, 720};
  SizeI seen{};
  scene.onResized.Connect([&](SizeI s) { seen = s; });
  scene.HandleEvent(resize);
  // The resize does not swap the reference, so it is set here. With the portrait one, a 1280 by
  // 720 screen would scale by 0.5625 instead of 1.
  canvas->SetReferenceSize(Canvas::kLandscapeReference);
  EXPECT_EQ(seen.width, 1280);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1);
  EXPECT_FLOAT_EQ(canvas->CanvasSize().x, 1280);
  resize.size = {0, 500};  // nonsense sizes are ignored
  scene.HandleEvent(resize);
  EXPECT_EQ(scene.ScreenSize().width, 1280);
}

}  // namespace
}  // namespace tessaly
