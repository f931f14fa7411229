#include "scene/SubtreePicture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "FakeRenderer.h"
#include "scene/Canvas.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

using testing::FakeRenderer;

// A renderer that can make pictures; the draws made into one are recorded like any other.
class PictureRenderer : public FakeRenderer {
 public:
  bool canMakePictures = true;
  TextureId CreatePicture(int width, int height) override {
    return canMakePictures ? CreateTexture(width, height, nullptr) : 0;
  }
  bool BeginPicture(TextureId picture) override { return sizes.count(picture) > 0; }
};

class SubtreePictureTest : public ::testing::Test {
 protected:
  PictureRenderer renderer;  // outlives the scene
  Scene scene;
  Node* ring;

  SubtreePictureTest() {
    scene.SetScreenSize({720, 1280});
    Node* canvas = scene.CreateCanvas("fountain", Canvas::kPortraitReference, 0);
    ring = canvas->CreateChild("ring");
    for (int i = 0; i < 3; ++i) {
      Node* card = ring->CreateChild("card");
      card->SetSizeDelta({66, 95});
      card->SetLocalPosition({static_cast<float>(i) * 40, 0, 0});
      card->AddComponent<Image>(Sprite{7, {0, 0, 132, 190}});
    }
    scene.Render(renderer);  // the scene knows its renderer from its first frame
  }
  std::size_t CardDraws() const {
    return static_cast<std::size_t>(std::count_if(renderer.draws.begin(), renderer.draws.end(),
                                                  [](const auto& d) { return d.texture == 7; }));
  }
};

TEST_F(SubtreePictureTest, TheChildrenAreDrawnOnceIntoThePictureThenOnlyThePictureIsDrawn) {
  auto* picture = ring->AddComponent<SubtreePicture>();
  ASSERT_TRUE(picture->Take());
  scene.Render(renderer);
  EXPECT_EQ(CardDraws(), 0u);
  ASSERT_EQ(renderer.draws.size(), 1u);
  EXPECT_EQ(renderer.draws[0].dest.w, 720);

  // Twice the size about the ring's centre: only the middle half of the picture reaches the screen.
  ring->SetLocalScale({2, 2, 1});
  scene.Render(renderer);
  ASSERT_EQ(renderer.draws.size(), 1u);
  const auto& d = renderer.draws[0];
  EXPECT_EQ(d.source.w, 360);
  EXPECT_EQ(d.source.h, 640);
  EXPECT_FLOAT_EQ(d.dest.x, 0);
  EXPECT_FLOAT_EQ(d.dest.w, 720);
}

TEST_F(SubtreePictureTest, TheCardsAreDrawnAgainWhenNoPictureCanBeMadeOrItNoLongerFits) {
  renderer.canMakePictures = false;
  auto* picture = ring->AddComponent<SubtreePicture>();
  EXPECT_FALSE(picture->Take());
  scene.Render(renderer);
  EXPECT_EQ(CardDraws(), 3u);

  renderer.canMakePictures = true;
  ASSERT_TRUE(picture->Take());
  scene.SetScreenSize({1280, 720});  // a turn mid-zoom: the picture is of another screen
  scene.Render(renderer);
  EXPECT_EQ(CardDraws(), 3u);
  EXPECT_FALSE(picture->Taken());
  EXPECT_EQ(renderer.destroyed.size(), 1u);
}

TEST_F(SubtreePictureTest, ThePictureIsFreedWithItsNode) {
  ASSERT_TRUE(ring->AddComponent<SubtreePicture>()->Take());
  const std::size_t before = renderer.destroyed.size();
  ring->Destroy();
  scene.Step(1.0 / 60);
  EXPECT_EQ(renderer.destroyed.size(), before + 1);
}

}  // namespace
}  // namespace tessaly
