/*
 * Checks the tweens a TweenManager runs on nodes, images, canvas groups and plain floats. Each
 * test creates tweens through the scene's manager, keeps a handle where it needs to pause,
 * complete or kill one, and advances time with Scene::Step, which moves the tweens and fires their
 * callbacks. Results are read back from the target itself. Settings such as ease, delay and loops
 * are chained on before the first step. Durations and steps are chosen so that the expected values
 * can be worked out by hand.
 */
#include "scene/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/CanvasGroup.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

// The node and the manager come from the scene, so the scene must be declared first.
class TweenManagerTest : public ::testing::Test {
 protected:
  Scene scene;
  Node* node = scene.CreateRoot("card");
  TweenManager& tweens = scene.Tweens();

  // Tests that need exact times pass 0.125 or 0.25, which add up without rounding and stay below
  // the cap of a third of a second that the scene puts on a frame's game time.
  void Frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) scene.Step(dt);
  }
  float X() const { return node->LocalPosition().x; }
};

TEST_F(TweenManagerTest, LinearMoveReachesItsEndOnTheLastFrameAndCompletesOnce) {
  int completions = 0;
  int completedAtFrame = -1;
  tweens.MoveLocalX(node, 100, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
    ++completions;
    completedAtFrame = static_cast<int>(scene.Time().FrameCount());
  });
  // Half a second is 30 frames of 1/60 s: 15 frames give x = 50, and 29 must not yet complete. As
  // 1/60 is not exact in binary, the test also shows that rounding in the sum does not push the
  // end to frame 31.
  Frames(15);
  EXPECT_NEAR(X(), 50, 0.01);
  Frames(14);
  EXPECT_EQ(completions, 0);
  EXPECT_LT(X(), 100);
  Frames(1);
  EXPECT_FLOAT_EQ(X(), 100);
  // Further frames must not run the completion again, and the finished tween no longer counts as
  // active.
  Frames(10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(completedAtFrame, 30);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenManagerTest, TweensWithoutAStatedEaseUseQuadraticEaseOut) {
  Tween t = tweens.MoveLocalX(node, 100, 1.0f);
  Frames(2, 0.25);
  // Half way through, 1 - (1 - 0.5)² = 0.75, where a linear ease would give 50.
  EXPECT_NEAR(X(), 75, 1e-3);  // OutQuad(0.5)
  EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenManagerTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
  tweens.MoveLocalX(node, 100, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
  Frames(1, 0.125);
  node->SetLocalPosition({20, 0, 0});  // moved during the delay: the glide starts from here
  Frames(1, 0.125);
  EXPECT_FLOAT_EQ(X(), 20);
  Frames(2, 0.125);
  // Half way from 20 to 100. Had the start been read when the tween was created, x would be 50
  // here.
  EXPECT_NEAR(X(), 60, 1e-3);
  Frames(2, 0.125);
  EXPECT_FLOAT_EQ(X(), 100);
}

TEST_F(TweenManagerTest, TimeLeftOverFromTheDelayCountsTowardsTheTween) {
  tweens.MoveLocalX(node, 100, 1.0f).SetEase(Ease::Linear).SetDelay(0.125f);
  // One step of 0.25 s uses 0.125 s for the delay and passes the other 0.125 s on to the move, an
  // eighth of 100.
  Frames(1, 0.25);
  EXPECT_NEAR(X(), 12.5, 1e-3);
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  double at;         // seconds played, tween 0 → 100 over 0.5 s, linear
  float expectedX;
  bool stillActive;
};

TEST_F(TweenManagerTest, LoopsRestartAndYoyo) {
  // With loops of 0.5 s, 0.625 s is a quarter into the second loop: Restart gives 25, Yoyo runs
  // backwards and gives 75. For the endless cases, 10.125 s is 20 full loops and a quarter, so 25;
  // 10.625 s is 21 full loops and a quarter, and after an odd number Yoyo is on its way back, so
  // 75.
  const LoopCase cases[] = {
      {"restart, inside loop 2", 3, LoopType::Restart, 0.625, 25, true},
      {"restart, end", 3, LoopType::Restart, 1.5, 100, false},
      {"yoyo, on the way back", 2, LoopType::Yoyo, 0.625, 75, true},
      {"yoyo, even count ends at start", 2, LoopType::Yoyo, 1.0, 0, false},
      {"yoyo, odd count ends at end", 3, LoopType::Yoyo, 1.5, 100, false},
      {"forever restart", -1, LoopType::Restart, 10.125, 25, true},
      {"forever yoyo", -1, LoopType::Yoyo, 10.625, 75, true},
  };
  for (const LoopCase& c : cases) {
    // A scene for each case keeps time and tweens from carrying over to the next.
    Scene s;
    Node* n = s.CreateRoot("n");
    Tween t = s.Tweens().MoveLocalX(n, 100, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    // The small margin keeps rounding from adding a step; 0.625 takes exactly five.
    for (double played = 0; played < c.at - 1e-9; played += 0.125) s.Step(0.125);
    EXPECT_NEAR(n->LocalPosition().x, c.expectedX, 1e-3) << c.name;
    EXPECT_EQ(t.IsActive(), c.stillActive) << c.name;
  }
}

TEST_F(TweenManagerTest, StepCompleteRunsAfterEveryLoopAndCompleteOnceAtTheEnd) {
  std::vector<std::string> log;
  tweens.MoveLocalX(node, 100, 0.25f)
      .SetLoops(3)
      .OnStepComplete([&] { log.push_back("step"); })
      .OnComplete([&] { log.push_back("done"); });
  // The loops take six steps; the two extra ones show that nothing fires after the end. The last
  // loop still reports its step before the completion.
  Frames(8, 0.125);
  EXPECT_EQ(log, (std::vector<std::string>{"step", "step", "step", "done"}));
}

TEST_F(TweenManagerTest, ScaledTweensStopAtTimeScaleZeroAndUnscaledOnesGoOn) {
  Node* other = scene.CreateRoot("other");
  tweens.MoveLocalX(node, 100, 0.5f).SetEase(Ease::Linear);
  // SetUpdate(true) puts this tween on unscaled time, so it gets 0.25 s while the scaled one gets
  // none.
  tweens.MoveLocalX(other, 100, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
  scene.Time().timeScale = 0;
  Frames(2, 0.125);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_NEAR(other->LocalPosition().x, 50, 1e-3);
  scene.Time().timeScale = 0.5f;
  Frames(2, 0.125);
  // Two steps at half speed are 0.125 s of game time, a quarter of the duration. The unscaled
  // tween has had its full 0.5 s by now.
  EXPECT_NEAR(X(), 25, 1e-3);
  EXPECT_FLOAT_EQ(other->LocalPosition().x, 100);
}

TEST_F(TweenManagerTest, KillWithAndWithoutCompleting) {
  int completions = 0;
  Tween stop = tweens.MoveLocalX(node, 100, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Frames(1, 0.25);
  stop.Kill();
  Frames(4, 0.25);
  // A plain kill leaves the target where the last frame put it, neither reset nor moved to the
  // end.
  EXPECT_NEAR(X(), 25, 1e-3);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(stop.IsActive());

  Tween finish = tweens.MoveLocalX(node, 200, 1.0f).OnComplete([&] { ++completions; });
  Frames(1, 0.25);
  // Passing true first applies the end value and runs OnComplete. The handle stays usable
  // afterwards: later calls do nothing, and it still reports the tween as complete.
  finish.Kill(true);
  EXPECT_FLOAT_EQ(X(), 200);
  EXPECT_EQ(completions, 1);
  finish.Complete();  // already over: nothing more
  finish.Kill(true);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(finish.IsComplete());
}

TEST_F(TweenManagerTest, CompleteBeforeTheDelayEndsJumpsToTheEnd) {
  int completions = 0;
  Tween t = tweens.Scale(node, 2.0f, 0.5f).SetDelay(3).OnComplete([&] { ++completions; });
  Frames(1);
  // The three-second delay is dropped as well, and the end value is set within this call, with no
  // further step.
  t.Complete();
  EXPECT_FLOAT_EQ(node->LocalScale().x, 2);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, CompletingAnEndlessTweenPutsItAtItsEndValue) {
  int completions = 0;
  Tween spin = tweens.Rotate(node, -360, 1.0f).SetEase(Ease::Linear).SetLoops(-1).SetRelative();
  spin.OnComplete([&] { ++completions; });
  Frames(10, 0.125);  // 1.25 turns
  // With no last loop to jump to, completing uses the end of a single loop: 0 - 360 = -360. The
  // rotation is not wrapped round to 0.
  spin.Complete();
  EXPECT_FLOAT_EQ(node->Rotation(), -360);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenManagerTest, CompletionsRunInTheOrderTheTweensEnd) {
  std::vector<std::string> order;
  Node* b = scene.CreateRoot("b");
  Node* c = scene.CreateRoot("c");
  tweens.MoveLocalX(node, 1, 0.5f).OnComplete([&] { order.push_back("long"); });
  tweens.MoveLocalX(b, 1, 0.25f).OnComplete([&] { order.push_back("short"); });
  tweens.MoveLocalX(c, 1, 0.5f).OnComplete([&] { order.push_back("long, made later"); });
  Frames(2, 0.25);
  // "short" ends a frame earlier although it was made second. The other two end in the same frame,
  // where creation order decides.
  EXPECT_EQ(order, (std::vector<std::string>{"short", "long", "long, made later"}));
}

TEST_F(TweenManagerTest, ATweenStartedInACompletionRunsFromTheNextFrame) {
  Tween second;
  tweens.MoveLocalX(node, 100, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
    // Captured by reference so that the test can follow the tween created inside the callback.
    second = tweens.MoveLocalX(node, 200, 0.25f).SetEase(Ease::Linear);
  });
  Frames(1, 0.25);
  // The new tween gets no time in the frame that creates it, so x is still 100. It then starts
  // from there: half of its duration later, x is 150.
  EXPECT_FLOAT_EQ(X(), 100);
  EXPECT_TRUE(second.IsActive());
  Frames(1, 0.125);
  EXPECT_NEAR(X(), 150, 1e-3);
  Frames(1, 0.125);
  EXPECT_FLOAT_EQ(X(), 200);
  EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenManagerTest, KillingATweenInsideItsOwnCallbacksIsSafe) {
  Tween self;
  int updates = 0;
  // The callback reads the handle through a reference when it runs, by which time the assignment
  // has been made.
  self = tweens.MoveLocalX(node, 100, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
    ++updates;
    self.Kill();
  });
  Frames(3, 0.25);
  EXPECT_EQ(updates, 1);
  // The frame's value is applied before OnUpdate is called, so killing there keeps x at 25 instead
  // of 0.
  EXPECT_NEAR(X(), 25, 1e-3);

  int completions = 0;
  Tween again;
  // Each of these calls asks for a completion that is already under way. None may run OnComplete
  // again, or the callback would call itself without end.
  again = tweens.MoveLocalY(node, 5, 0.25f).OnComplete([&] {
    ++completions;
    again.Kill(true);
    again.Complete();
    tweens.KillTweensOf(node, true);
  });
  Frames(2, 0.25);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, TweensDieWithoutCompletingWhenTheirNodeIsDestroyed) {
  Node* parent = scene.CreateRoot("parent");
  Node* child = parent->CreateChild("child");
  auto* image = child->AddComponent<Image>();
  int completions = 0;
  Tween move = tweens.MoveLocalX(child, 100, 1.0f).OnComplete([&] { ++completions; });
  Tween fade = tweens.Fade(image, 0, 1.0f).OnComplete([&] { ++completions; });
  // A float tween only has a getter and a setter, so SetLink is what ties its life to the child.
  Tween linked = tweens.Float([] { return 0.0f; }, [](float) {}, 1, 1.0f).SetLink(child);
  Tween unrelated = tweens.MoveLocalX(node, 100, 1.0f);
  Frames(1, 0.25);
  // Only the parent is destroyed directly. The child goes with it, ending the tweens on the child,
  // on its image and linked to it.
  parent->Destroy();
  Frames(1, 0.25);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(linked.IsActive());
  EXPECT_TRUE(unrelated.IsActive());
  Frames(4, 0.25);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenManagerTest, KillTweensOfFindsTweensByTheirTarget) {
  auto* image = node->AddComponent<Image>();
  Node* other = scene.CreateRoot("other");
  tweens.MoveLocalX(node, 100, 1.0f);
  tweens.Scale(node, 3.0f, 1.0f);
  Tween fade = tweens.Fade(image, 0, 1.0f);
  Tween elsewhere = tweens.MoveLocalX(other, 100, 1.0f);
  Frames(1, 0.25);
  // Tweens are matched by the exact object they were created for. The move and the scale count for
  // the node; the fade belongs to the image, although that image sits on the same node.
  EXPECT_EQ(tweens.KillTweensOf(node, true), 2);
  EXPECT_FLOAT_EQ(X(), 100);
  EXPECT_FLOAT_EQ(node->LocalScale().y, 3);
  EXPECT_TRUE(fade.IsActive());  // the image's own tween
  EXPECT_EQ(tweens.KillTweensOf(image), 1);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_TRUE(elsewhere.IsActive());
  EXPECT_TRUE(tweens.IsTweening(other));
}

TEST_F(TweenManagerTest, RelativeAndFromForms) {
  node->SetLocalPosition({5, 0, 0});
  tweens.MoveLocalX(node, 10, 0.25f).SetRelative();
  node->SetLocalScale({1, 1, 1});
  // From() swaps the direction: the given 0 becomes the start and the current scale, 1, the end.
  // The start is applied in this call, so the node is never shown at its old scale for a frame.
  tweens.Scale(node, 0.0f, 0.25f).From();
  EXPECT_FLOAT_EQ(node->LocalScale().x, 0);  // applied at once
  Frames(1, 0.25);
  // A relative move adds its value to the start: 5 + 10.
  EXPECT_FLOAT_EQ(X(), 15);
  EXPECT_FLOAT_EQ(node->LocalScale().x, 1);
}

TEST_F(TweenManagerTest, FadeColourAndGroupAlpha) {
  auto* image = node->AddComponent<Image>();
  auto* group = node->AddComponent<CanvasGroup>();
  tweens.Fade(image, 0.0f, 0.5f).SetEase(Ease::Linear);
  // Runs on the same image as the fade. Both end at alpha 0, so the final alpha does not depend on
  // which one writes last.
  tweens.ColorTo(image, Rgba{0, 0.5f, 1, 0}, 0.5f).SetEase(Ease::Linear);
  tweens.Fade(group, 0.5f, 0.5f).SetEase(Ease::Linear);
  Frames(1, 0.25);
  EXPECT_NEAR(image->color.r, 0.5f, 1e-4);
  EXPECT_NEAR(image->color.b, 1.0f, 1e-4);
  // Half way from 1 to 0.5.
  EXPECT_NEAR(group->alpha, 0.75f, 1e-4);
  Frames(1, 0.25);
  EXPECT_FLOAT_EQ(image->color.a, 0);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

TEST_F(TweenManagerTest, PathsGoThroughTheirPointsAtConstantSpeed) {
  // The node's current position is the unlisted first point, making the path 200 units long.
  // Constant speed puts it at the corner after half the time and 50 up the second side after three
  // quarters.
  tweens.Path(node, {{100, 0, 0}, {100, 100, 0}}, 1.0f, PathType::Linear).SetEase(Ease::Linear);
  Frames(2, 0.25);
  EXPECT_NEAR(X(), 100, 1e-3);
  EXPECT_NEAR(node->LocalPosition().y, 0, 1e-3);
  Frames(1, 0.25);
  EXPECT_NEAR(node->LocalPosition().y, 50, 1e-3);

  Node* curve = scene.CreateRoot("curve");
  tweens.Path(curve, {{100, 0, 0}, {200, 0, 0}}, 1.0f, PathType::CatmullRom).SetEase(Ease::Linear);
  Frames(2, 0.25);
  // Both spans are equally long, so half the time falls on the point between them.
  EXPECT_NEAR(curve->LocalPosition().x, 100, 1e-2);  // through the middle point
  Frames(2, 0.25);
  EXPECT_FLOAT_EQ(curve->LocalPosition().x, 200);
}

TEST_F(TweenManagerTest, WorldMoveIgnoresTheParentsTransform) {
  Node* parent = scene.CreateRoot("parent");
  parent->SetLocalPosition({50, 50, 0});
  parent->SetLocalScale({2, 2, 1});
  Node* child = parent->CreateChild("child");
  tweens.Move(child, {150, 50, 0}, 0.25f);
  Frames(1, 0.25);
  EXPECT_NEAR(child->WorldPosition().x, 150, 1e-3);
  // The parent's offset and scale are undone to get the local value: (150 - 50) / 2 = 50.
  EXPECT_NEAR(child->LocalPosition().x, 50, 1e-3);
}

TEST_F(TweenManagerTest, PausedTweensHoldTheirPlace) {
  Tween t = tweens.MoveLocalX(node, 100, 1.0f).SetEase(Ease::Linear);
  Frames(1, 0.25);
  t.Pause();
  Frames(2, 0.25);
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_TRUE(t.IsActive());
  t.Play();
  Frames(1, 0.25);
  // Only the steps before and after the pause count, 0.5 s in all. Had the paused time counted
  // too, x would be 100.
  EXPECT_NEAR(X(), 50, 1e-3);
}

}  // namespace
}  // namespace tessaly
