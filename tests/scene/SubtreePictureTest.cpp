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
  std::vector<TextureId> pictures;  // made, in order
  std::vector<Draw> intoPictures;   // draws made into pictures
  std::vector<TextureId> intoWhich;  // the picture each was made into
  TextureId CreatePicture(int width, int height) override {
    if (!canMakePictures) return 0;
    pictures.push_back(CreateTexture(width, height, nullptr));
    return pictures.back();
  }
  bool BeginPicture(TextureId picture) override {
    into_ = sizes.count(picture) > 0;
    target_ = picture;
    return into_;
  }
  void EndPicture() override { into_ = false; }
  void DrawTexture(TextureId texture, const RectI* source, const RectF& dest, float angle, Vec2 pivot,
                   Color tint) override {
    if (!into_) return FakeRenderer::DrawTexture(texture, source, dest, angle, pivot, tint);
    intoPictures.push_back({texture, source != nullptr, source ? *source : RectI{}, dest, angle, pivot, tint});
    intoWhich.push_back(target_);
  }

 private:
  bool into_ = false;
  TextureId target_ = 0;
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

// Prepared ahead, a picture is drawn a child a frame, each as a frame would draw it with the
// node turned and scaled so; once shown, only the picture is drawn.
TEST_F(SubtreePictureTest, APreparedPictureIsDrawnAChildAFrameAsTheNodeWillStand) {
  auto* picture = ring->AddComponent<SubtreePicture>();
  ASSERT_TRUE(picture->Prepare(90, 2, 1));
  for (std::size_t frames = 1; frames <= 4; ++frames) {
    scene.Step(1.0 / 60);
    EXPECT_EQ(renderer.intoPictures.size(), std::min<std::size_t>(frames, 3));
  }
  EXPECT_EQ(CardDraws(), 3u) << "the cards are still drawn as they stand until it is shown";

  ring->SetRotation(90);
  ring->SetLocalScale({2, 2, 1});
  scene.Render(renderer);
  ASSERT_EQ(renderer.draws.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& direct = renderer.draws[i];
    const auto& ahead = renderer.intoPictures[i];
    EXPECT_FLOAT_EQ(ahead.angle, direct.angle);
    EXPECT_FLOAT_EQ(ahead.dest.x, direct.dest.x);
    EXPECT_FLOAT_EQ(ahead.dest.y, direct.dest.y);
    EXPECT_FLOAT_EQ(ahead.dest.w, direct.dest.w);
  }

  ASSERT_TRUE(picture->Show());
  scene.Render(renderer);
  ASSERT_EQ(renderer.draws.size(), 1u);
  EXPECT_EQ(renderer.draws[0].texture, renderer.pictures[0]);
  EXPECT_FLOAT_EQ(renderer.draws[0].dest.w, 720);
}

// Each frame draws from the finished picture of the largest scale not above the ring's (the
// smallest below them all), grown or shrunk by what is left; showing finishes the first at once.
TEST_F(SubtreePictureTest, AZoomDrawsFromThePictureOfTheLargestScaleNotAboveItsOwn) {
  auto* picture = ring->AddComponent<SubtreePicture>();
  ASSERT_TRUE(picture->Prepare(0, 1, 1));
  ASSERT_TRUE(picture->Prepare(0, 2, 3));
  ASSERT_TRUE(picture->Show());
  EXPECT_EQ(renderer.intoPictures.size(), 3u);
  struct Case {
    int framesBefore;  // further frames of drawing into the pictures
    float scale;
    std::size_t picture;  // drawn from: 0 at scale 1, 1 at scale 2
    float shown;          // the part of the picture's width that reaches the screen
  };
  const Case cases[] = {
      {0, 3, 0, 1.0f / 3},  // the sharper one is not finished yet
      {1, 3, 1, 2.0f / 3},
      {0, 2, 1, 1},
      {0, 1.5f, 0, 1 / 1.5f},
      {0, 0.5f, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    for (int i = 0; i < c.framesBefore; ++i) scene.Step(1.0 / 60);
    ring->SetLocalScale({c.scale, c.scale, 1});
    scene.Render(renderer);
    ASSERT_EQ(renderer.draws.size(), 1u);
    EXPECT_EQ(renderer.draws[0].texture, renderer.pictures.at(c.picture));
    EXPECT_NEAR(static_cast<float>(renderer.draws[0].source.w), 720 * c.shown, 1.5f);
  }
}

// Blank pictures made ahead, one a frame, are the ones later prepared pictures are drawn into;
// made for another screen size, they go.
TEST_F(SubtreePictureTest, PicturesMadeAheadAreDrawnIntoLaterAndGoWithTheScreenSize) {
  auto* picture = ring->AddComponent<SubtreePicture>();
  picture->MakeAhead(1);
  scene.Step(1.0 / 60);
  ASSERT_EQ(renderer.pictures.size(), 1u);
  scene.SetScreenSize({1280, 720});
  scene.Render(renderer);
  scene.Step(1.0 / 60);
  ASSERT_EQ(renderer.destroyed.size(), 1u) << "made for the screen before, it goes";

  picture->MakeAhead(2);
  scene.Step(1.0 / 60);
  EXPECT_EQ(renderer.pictures.size(), 2u) << "one a frame";
  scene.Step(1.0 / 60);
  scene.Step(1.0 / 60);
  ASSERT_EQ(renderer.pictures.size(), 3u);
  ASSERT_TRUE(picture->Prepare(0, 1, 3));
  ASSERT_TRUE(picture->Prepare(0, 2, 3));
  scene.Step(1.0 / 60);
  scene.Step(1.0 / 60);
  EXPECT_EQ(renderer.pictures.size(), 3u) << "none made anew";
  ASSERT_EQ(renderer.intoWhich.size(), 6u);
  EXPECT_EQ(renderer.intoWhich[0], renderer.pictures[1]);
  EXPECT_EQ(renderer.intoWhich[5], renderer.pictures[2]);
}

TEST_F(SubtreePictureTest, AHiddenRingLetsItsPicturesGoAndIsDrawnCardByCardWhenShownAgain) {
  auto* picture = ring->AddComponent<SubtreePicture>();
  ASSERT_TRUE(picture->Prepare(0, 1, 3));
  ASSERT_TRUE(picture->Prepare(0, 2, 3));
  ASSERT_TRUE(picture->Show());
  scene.Step(1.0 / 60);
  ASSERT_EQ(renderer.pictures.size(), 2u);
  ring->SetActive(false);
  EXPECT_EQ(renderer.destroyed.size(), 2u);
  ring->SetActive(true);
  scene.Render(renderer);
  EXPECT_EQ(CardDraws(), 3u);
  EXPECT_FALSE(picture->Taken());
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
