// The six win fountains on a bare stage of 104 collected cards: how each ends (by itself,
// by a touch, both in one frame), that it hands back exactly once, and what it leaves.

#include "game/celebration/fountains/CardAnimations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/celebration/fountains/CircleCardAnimation.h"
#include "game/celebration/fountains/FlowCardAnimation.h"
#include "game/celebration/fountains/OutsideCardAnimation.h"
#include "game/celebration/fountains/PokerFallElement.h"
#include "scene/Canvas.h"
#include "scene/FakeRenderer.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

// Runs the card fountains on a hand-built scene and checks from outside how they move and end.
// SetUp lays out the cards, Stage() packs them with callbacks into the fixture's counters, Start()
// attaches a numbered animation to a new host node, and Frames() advances the scene in steps of
// 1/60 s, so the times checked are frame counts. Touches go through the scene's input, which the
// stage's pointerDown reads. The counters and the card list belong to the fixture, so a test that
// plays several animations resets them between runs. Later tests call path, direction and outline
// functions without stepping a frame.
class CardAnimationsTest : public ::testing::Test {
 protected:
  Scene scene;
  Node* canvas = scene.CreateCanvas("Table", Canvas::kPortraitReference, 0);
  Node* collection = canvas->CreateChild("collection");
  Node* layer = canvas->CreateChild("AnimationTransform");
  std::vector<Node*> cards;
  int handBacks = 0;
  int returned = 0;
  BaseCardAnimation* animation = nullptr;

  void SetUp() override {
    scene.SetScreenSize({720, 1280});
    collection->SetLocalPosition({280, 560, 0});
    for (int pile = 0; pile < 8; ++pile) {
      for (int n = 1; n <= 13; ++n) {
        // Names run from card1 to card104: the last pile gives 7 * 13 + 13 = 104. The index in
        // cards is one less than the number in the name.
        Node* card = collection->CreateChild("card" + std::to_string(pile * 13 + n));
        card->SetSizeDelta({66, 95});
        card->SetLocalPosition({-20.0f * static_cast<float>(pile), 0, 0});
        card->AddComponent<Image>();
        cards.push_back(card);
      }
    }
  }

  FountainStage Stage() {
    FountainStage stage;
    stage.animationLayer = layer;
    stage.collection = cards;
    stage.stockPosition = {-300, -560, 0};
    stage.collectionPlace = {280, 560, 0};
    stage.winGameEndAction = [this] { ++handBacks; };
    stage.pointerDown = [this] { return scene.Input().IsPressed(); };
    stage.stillCopy = [](Node* card, Node* parent) {
      Node* still = parent->CreateChild("still");
      still->SetSizeDelta({66, 95});
      still->SetWorldPosition(card->WorldPosition());
      still->AddComponent<Image>();
      return still;
    };
    stage.returnCard = [this](Node* card) {
      ++returned;
      card->SetParent(collection, true);
      card->SetActive(false);
    };
    // A fixed seed keeps the animations' random choices the same from run to run, so exact times
    // and positions can be checked.
    stage.seed = 7;
    return stage;
  }

  void Start(int number) {
    // The host hangs from the canvas and not from layer, so the later checks of
    // layer->ChildCount() see just what the animation put there.
    Node* host = canvas->CreateChild(CardAnimations::Name(number));
    animation = CardAnimations::Attach(*host, number, Stage(), HeartOutline::Formula());
    ASSERT_NE(animation, nullptr);
    animation->StartOfEffect();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Step(1.0 / 60.0);
  }
  // Seconds until the hand-back, or -1 when it does not come within the limit.
  float SecondsToHandBack(float limit) {
    // handBacks has to be 0 on entry, or the first frame already returns. A limit of 12 allows 720
    // frames, and the answer is a whole number of frames: a hand-back seen on frame 336 reads as
    // 5.6 s.
    for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
      Frames(1);
      if (handBacks > 0) return static_cast<float>(frame) / 60;
    }
    return -1;
  }
  // The pointer stays down until Release(), so one Touch() covers as many frames as the test steps
  // in between.
  void Touch() { scene.Input().PointerDown({360, 640}); }
  void Release() { scene.Input().PointerUp({360, 640}); }
};

struct Ending {
  int number;
  float seconds;  // the end without a touch
};

// Number 5, the flow, has no fixed time here: its end depends on when its cards have left the
// screen, and it has its own test.
constexpr Ending kEndings[] = {{0, 5.6f}, {1, 5.48f}, {2, 8.7f}, {3, 9.0f}, {4, 6.4f}};

TEST_F(CardAnimationsTest, EachEndsByItselfOnTimeAndHandsBackOnce) {
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(CardAnimations::Name(ending.number));
    handBacks = 0;
    Start(ending.number);
    EXPECT_NEAR(SecondsToHandBack(12), ending.seconds, 0.05f);
    // Two more seconds would show a second hand-back, since SecondsToHandBack stops at the first
    // one.
    Frames(120);
    EXPECT_EQ(handBacks, 1);
    EXPECT_TRUE(animation->endEffect);
    // gameOver tells the two endings apart: it stays false when the timer ends the effect and
    // turns true when a touch does.
    EXPECT_FALSE(animation->gameOver);
    for (Node* card : animation->EffectCards) EXPECT_FALSE(card->ActiveSelf());
    // The removal 12 s after the end gives every card back before the areas go.
    returned = 0;
    // With the 2 s above this makes 14 s since the end, past the removal at 12 s. 52 cards come
    // back through returnCard, the half that was lent as EffectCards.
    Frames(12 * 60);
    EXPECT_EQ(returned, 52);
    EXPECT_EQ(layer->ChildCount(), 0);
    for (Node* card : cards) EXPECT_EQ(card->Parent(), collection);
  }
}

TEST_F(CardAnimationsTest, FlowEndsHalfASecondAfterItsCheckSeesEveryCardOffTheScreen) {
  Start(5);
  // The cast is unchecked and relies on number 5 being the flow.
  auto* flow = static_cast<FlowCardAnimation*>(animation);
  float seconds = SecondsToHandBack(40);
  // This also stops the test when no hand-back came, because the helper then returns -1.
  ASSERT_GT(seconds, 6);  // the last card only starts falling at 6 s
  for (PokerFallElement* element : flow->Elements()) {
    EXPECT_TRUE(element->OutScreen);
    EXPECT_GT(element->TrailCount(), 0u);
  }
}

TEST_F(CardAnimationsTest, ATouchEndsEveryAnimationAtOnceAndOnlyOnce) {
  for (int number = 0; number < CardAnimations::Count; ++number) {
    SCOPED_TRACE(CardAnimations::Name(number));
    handBacks = 0;
    Start(number);
    // Half a second is well before the earliest timed end, 5.48 s, so the touch is what ends the
    // effect.
    Frames(30);
    Touch();
    Frames(1);
    EXPECT_EQ(handBacks, 1);
    EXPECT_TRUE(animation->gameOver);
    Frames(60);  // held down: still one end
    Release();
    // A second, separate press while the ended animation waits for its removal must not hand back
    // again. The 12 s here and the second before them pass the removal time.
    Touch();
    Frames(12 * 60);
    // Without this release the next animation in the loop would start with the pointer already
    // down.
    Release();
    EXPECT_EQ(handBacks, 1);
    EXPECT_EQ(layer->ChildCount(), 0);
  }
}

TEST_F(CardAnimationsTest, ATouchInTheFrameOfTheTimerEndsOnce) {
  Start(0);
  Frames(335);  // 5.583 s: the next frame passes 5.6 s
  EXPECT_EQ(handBacks, 0);
  // The press is in place before the step, so frame 336 (5.6 s) finds both the timer run out and
  // the pointer down. If the touch were looked at first, gameOver would be true.
  Touch();
  Frames(1);
  EXPECT_EQ(handBacks, 1);
  EXPECT_FALSE(animation->gameOver) << "the timer came first in the frame";
  // The pointer is still held during these frames, so an effect that has ended must ignore it.
  Frames(30);
  EXPECT_EQ(handBacks, 1);
}

TEST_F(CardAnimationsTest, TheTableTakingItsCardsMidAnimationEndsNothingAndBreaksNothing) {
  for (int number = 0; number < CardAnimations::Count; ++number) {
    SCOPED_TRACE(CardAnimations::Name(number));
    Start(number);
    Frames(90);
    // At 1.5 s the animation is under way and still refers to these cards, so the frames that
    // follow show that it copes with their loss.
    for (Node* card : cards) card->Destroy();
    Frames(1);
    // The list still points at destroyed nodes. It must be emptied before SetUp() appends 104 new
    // cards for the next animation.
    cards.clear();
    Touch();
    Frames(13 * 60);
    Release();
    EXPECT_EQ(layer->ChildCount(), 0);
    SetUp();
    handBacks = 0;
  }
}

TEST_F(CardAnimationsTest, FallLaunchesTheLastCardAt2Point6Seconds) {
  Start(0);
  Node* last = animation->EffectCards[51];
  const Vec3 before = last->WorldPosition();
  // Frames 155 and 161 (2.583 s and 2.683 s) lie on either side of 2.6 s: the card has not moved
  // at the first and has moved at the second.
  Frames(155);  // 2.583 s
  EXPECT_FLOAT_EQ(last->WorldPosition().x, before.x);
  Frames(6);
  EXPECT_NE(last->WorldPosition().x, before.x);
  EXPECT_EQ(last->Parent(), animation->EffectCards[0]->Parent());
  EXPECT_EQ(last->SiblingIndex(), 0) << "each card goes behind the ones already there";
}

TEST_F(CardAnimationsTest, EffectCardsAreTheLast52CollectedNewestFirst) {
  Start(3);
  ASSERT_EQ(animation->EffectCards.size(), 52u);
  ASSERT_EQ(animation->LeftCards.size(), 52u);
  EXPECT_EQ(animation->EffectCards[0], cards[103]);
  // Index i maps to cards[103 - i], so entries 0 to 12 cover the last pile of 13 and entry 12 is
  // its first card, 103 - 12 = 91. LeftCards goes on downwards from cards[51].
  EXPECT_EQ(animation->EffectCards[12], cards[91]);
  EXPECT_EQ(animation->LeftCards[0], cards[51]);
}

TEST_F(CardAnimationsTest, CircleTurnsOneAndAHalfToThreeTurnsEitherWay) {
  bool left = false, right = false;
  // Forty fixed seeds give both directions a chance to appear while the outcome stays repeatable.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    FountainStage stage = Stage();
    stage.seed = seed;
    Node* host = canvas->CreateChild("circle");
    auto* circle = host->AddComponent<CircleCardAnimation>(stage);
    circle->StartOfEffect();
    // The angle is settled once StartOfEffect() returns, so no frame is needed. Its sign is the
    // direction, and its size runs from 540 degrees (one and a half turns) to just under 1080
    // (three turns).
    const float turn = circle->RoundAngle();
    EXPECT_GE(std::abs(turn), 540);
    EXPECT_LE(std::abs(turn), 1079);
    (turn < 0 ? left : right) = true;
    host->Destroy();
  }
  EXPECT_TRUE(left && right);
}

// A renderer that makes pictures and notes which texture each draw shows.
class PictureRenderer : public testing::FakeRenderer {
 public:
  // Kept in order of creation, so front() is the first picture made and back() the last.
  std::vector<TextureId> pictures;
  TextureId CreatePicture(int width, int height) override {
    pictures.push_back(CreateTexture(width, height, nullptr));
    return pictures.back();
  }
  bool BeginPicture(TextureId picture) override { return sizes.count(picture) > 0; }
};

// The zoom is drawn from pictures of the ring made before it needs them: at the ring's size
// when it starts, and late in it from the largest one made; larger ones are made only as far
// as the cards' artwork holds sharp. (Each animation ends within the test: its pictures go
// back to the renderer before the renderer goes.)
TEST_F(CardAnimationsTest, CircleZoomsFromPicturesMadeBeforeItNeedsThem) {
  // Artwork width over the drawn 66 pixels is how far a card can be enlarged and stay sharp: 330 /
  // 66 = 5 times allows four pictures, 132 / 66 = 2 times allows two, and 66 / 66 = 1 allows one.
  struct Case {
    int artworkWidth;  // of cards drawn 66 pixels wide
    std::size_t pictures;
  };
  for (const Case c : {Case{330, 4}, Case{132, 2}, Case{66, 1}}) {
    SCOPED_TRACE(c.artworkWidth);
    for (Node* card : cards) {
      card->GetComponent<Image>()->sprite = Sprite{7, {0, 0, c.artworkWidth, 95}};
      card->SetParent(collection, false);  // back from the last case's ring, as collected
      card->SetLocalScale({1, 1, 1});
      card->SetActive(true);
    }
    PictureRenderer renderer;
    handBacks = 0;
    Start(3);
    // Steps and renders up to the given time, then returns the first picture among the renderer's
    // draws, or 0 when there is none. Elapsed time does not run back, so the calls below must come
    // in rising order.
    auto shownAt = [&](float seconds) {
      while (animation->Elapsed() < seconds) {
        scene.Step(1.0 / 60);
        scene.Render(renderer);
      }
      const auto& d = renderer.draws;
      auto drawn = std::find_if(d.begin(), d.end(), [&](const auto& draw) {
        return std::find(renderer.pictures.begin(), renderer.pictures.end(), draw.texture) != renderer.pictures.end();
      });
      return drawn == d.end() ? TextureId{0} : drawn->texture;
    };
    EXPECT_EQ(shownAt(1.0f), 0u);
    EXPECT_EQ(renderer.pictures.size(), c.pictures) << "its pictures are made early, while the ring is small";
    EXPECT_EQ(shownAt(7.9f), 0u) << "the ring's cards are drawn one by one while it turns";
    // An assert, because front() and back() below need at least one picture.
    ASSERT_EQ(renderer.pictures.size(), c.pictures);
    EXPECT_EQ(shownAt(8.1f), renderer.pictures.front());
    // At 8.95 s the zoom is almost over, as this animation ends at 9.0 s. With a single picture,
    // front() and back() are the same one.
    EXPECT_EQ(shownAt(8.95f), renderer.pictures.back());
    Frames(10);
    EXPECT_EQ(handBacks, 1);
    EXPECT_EQ(renderer.destroyed.size(), c.pictures) << "the pictures go when the animation ends";
    animation->GetNode().Destroy();
    Frames(1);
  }
}

TEST_F(CardAnimationsTest, FlowSlidesAwayByHandAndOrientation) {
  struct Case {
    bool portrait, leftHand;
    float direction;
  };
  // All four combinations: the direction is 1 when exactly one of portrait and leftHand is set,
  // and -1 otherwise.
  for (Case c : {Case{true, false, 1}, Case{true, true, -1}, Case{false, false, -1}, Case{false, true, 1}})
    EXPECT_EQ(FlowCardAnimation::SlideDirection(c.portrait, c.leftHand), c.direction);
}

TEST_F(CardAnimationsTest, OutsidePathRunsAcrossTheScreenFromTheCollectionsSide) {
  const Vec2 portrait{720, 1280};
  const SizeI screen{720, 1280};
  // Collection on the left: from card 0's place 1.5 screens to the right, at its height.
  auto left = OutsideCardAnimation::BouncePath({-280, 500, 0}, 95, portrait, screen);
  ASSERT_EQ(left.size(), 23u);
  EXPECT_FLOAT_EQ(left.front().x, -280);
  EXPECT_FLOAT_EQ(left.front().y, 500);
  // 1.5 screens are 1080 units and the last point lies 19/20 of the way, so x ends at -280 + 1026
  // = 746.
  EXPECT_NEAR(left.back().x, -280 + 1080 * 19.0f / 20, 0.01f);
  for (std::size_t i = 1; i < left.size(); ++i) EXPECT_LE(left[i - 1].x, left[i].x);
  // The lowest place for a card's centre: half its height above the bottom edge at -640, so 47.5 -
  // 640 = -592.5.
  const float floor = 95.0f / 2 - 640;
  for (const Vec3& p : left) EXPECT_GE(p.y, floor - 0.01f);
  // On the right: leftwards, starting on the floor.
  auto right = OutsideCardAnimation::BouncePath({280, 500, 0}, 95, portrait, screen);
  EXPECT_FLOAT_EQ(right.front().x, 280);
  EXPECT_NEAR(right.front().y, floor, 0.01f);
  for (std::size_t i = 1; i < right.size(); ++i) EXPECT_GE(right[i - 1].x, right[i].x);
}

TEST_F(CardAnimationsTest, HeartPointsRunBackFromNearTheEndOfTheOutlineToItsStart) {
  const HeartOutline heart = HeartOutline::Formula();
  const auto points = heart.FountainPoints();
  ASSERT_EQ(points.size(), 52u);
  const Vec3 start = heart.PointAt(0);
  EXPECT_NEAR(points.back().x, start.x, 0.01f);
  EXPECT_NEAR(points.back().y, start.y, 0.01f);
  // The 52 points divide the outline into 52 steps, so the first one lies at 51/52. On a closed
  // outline a point at 1 would fall on the start again.
  const Vec3 nearEnd = heart.PointAt(51.0f / 52);
  EXPECT_NEAR(points.front().x, nearEnd.x, 0.01f);
}

TEST(HeartOutlineTest, ReadsClosedSegmentsAndRefusesBrokenOnes) {
  std::string error;
  // Three points per side, a corner and two handles, with the next side's corner as its end; the
  // last side closes on the first point. Twelve points therefore make four sides, and half way
  // round is the corner (100, 100).
  auto square = HeartOutline::Parse(
      R"({"points": [[0,0],[0,0],[100,0],[100,0],[100,0],[100,100],[100,100],[100,100],[0,100],[0,100],[0,100],[0,0]]})",
      error);
  ASSERT_TRUE(square) << error;
  const Vec3 half = square->PointAt(0.5f);
  EXPECT_NEAR(half.x, 100, 0.5f);
  EXPECT_NEAR(half.y, 100, 0.5f);
  // In turn: no text, an array in place of the object, too few points, and a coordinate that is
  // not a number.
  for (const char* broken : {"", "[]", R"({"points": [[0,0],[1,1]]})", R"({"points": [[0,"a"],[1,1],[2,2],[3,3],[4,4],[5,5]]})"}) {
    EXPECT_FALSE(HeartOutline::Parse(broken, error)) << broken;
    EXPECT_FALSE(error.empty());
  }
  // A file that cannot be read still yields a usable outline, not an error.
  const HeartOutline fallback = HeartOutline::Load(std::filesystem::path("/nonexistent/BezierLine.json"));
  EXPECT_GT(fallback.SampleCount(), 100u);
}

}  // namespace
}  // namespace tessaly
