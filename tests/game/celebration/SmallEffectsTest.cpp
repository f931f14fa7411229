// The small effect components, frame by frame on game time.

#include <gtest/gtest.h>

#include "game/celebration/effects/BreathEffect.h"
#include "game/celebration/effects/ColorAlphaEffect.h"
#include "game/celebration/effects/RotateEffectZBetween.h"
#include "game/celebration/effects/ScaleEffect.h"
#include "game/celebration/effects/ScaleEffect1.h"
#include "game/celebration/effects/ShakeEffect.h"
#include "game/celebration/effects/UpDownEff.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

// Puts one effect component at a time on a single root node and reads the node's scale, rotation,
// height or image colour after a stretch of game time. Seconds() turns a time into steps of 1/60
// s. Tests of a swing between bounds sample after each frame and compare the extremes with those
// bounds, with a tolerance because a frame seldom lands exactly on a turning point.
class SmallEffectsTest : public ::testing::Test {
 protected:
  Scene scene;
  Node* node = scene.CreateRoot("element");

  // Adding 0.5 rounds to the nearest frame: 1.9 s becomes 114 frames, and 1.0f / 60 becomes
  // exactly one, which the sampling loops rely on.
  void Seconds(float s) {
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) scene.Step(1.0 / 60.0);
  }
  float ScaleX() const { return node->LocalScale().x; }
};

TEST_F(SmallEffectsTest, PulseMovesOnlyWhenAllowedAndAfterItsDelay) {
  auto* pulse = node->AddComponent<ScaleEffect1>();
  pulse->Initialize(1.2f, 0.8f, 0.5f, false);
  Seconds(1);
  EXPECT_FLOAT_EQ(ScaleX(), 1) << "switched on but not allowed: nothing moves";

  pulse->IsEnable = true;
  // The second already spent switched off does not count towards the delay: 2.9 s after the start
  // nothing has moved, and the pulse begins 2 s after it was allowed.
  pulse->delaytime = 2;
  Seconds(1.9f);
  EXPECT_FLOAT_EQ(ScaleX(), 1) << "still in its delay";
  Seconds(0.3f);
  EXPECT_GT(ScaleX(), 1);
  EXPECT_EQ(node->LocalScale().x, node->LocalScale().y);
}

TEST_F(SmallEffectsTest, PulseTurnsAtItsBounds) {
  auto* pulse = node->AddComponent<ScaleEffect1>();
  pulse->Initialize(1.1f, 0.9f, 1.0f, true);
  float highest = 1, lowest = 1;
  for (int i = 0; i < 120; ++i) {
    Seconds(1.0f / 60);
    highest = std::max(highest, ScaleX());
    lowest = std::min(lowest, ScaleX());
  }
  EXPECT_NEAR(highest, 1.1f, 0.02f);
  EXPECT_NEAR(lowest, 0.9f, 0.02f);
}

TEST_F(SmallEffectsTest, EntrancePopsFromItsInitialScaleOnRealTime) {
  auto* pop = node->AddComponent<ScaleEffect>();
  // With the time scale at 0 scaled time stands still, so the scale can grow only if the effect
  // runs on real time.
  scene.Time().timeScale = 0;  // a paused game still shows its panels
  Seconds(0.05f);
  EXPECT_LT(ScaleX(), 0.5f);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(ScaleX(), 1);
  // Replaying puts the scale back to 0 at once, before another frame runs.
  pop->StartShowEffect();
  EXPECT_FLOAT_EQ(ScaleX(), 0);
}

TEST_F(SmallEffectsTest, BreathingStartsOneFadeAndStopsFullyClear) {
  auto* image = node->AddComponent<Image>();
  auto* breath = node->AddComponent<BreathEffect>();
  // Set before the first step, so the fade that starts by itself already takes 1 s.
  breath->StayTime = 1;
  Seconds(0.5f);  // started: breathing from white
  EXPECT_TRUE(breath->Breathing());
  // Half way through, the ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the way from 1 to 0, which
  // leaves 0.25.
  EXPECT_NEAR(image->color.a, 0.25f, 0.05f);  // quadratic ease-out half way
  // A restarted fade would jump back to full alpha, and a second one beside it would raise the
  // tween count to 2.
  breath->StartBreathe(true);  // already breathing: the fade keeps its place
  EXPECT_EQ(scene.Tweens().ActiveCount(), 1);
  EXPECT_NEAR(image->color.a, 0.25f, 0.05f);  // quadratic ease-out half way

  breath->StartBreathe(false);
  Seconds(0.5f);
  EXPECT_EQ(scene.Tweens().ActiveCount(), 0);
  // The extra parentheses keep the commas in the braces from splitting the macro's argument.
  EXPECT_TRUE((image->color == Rgba{1, 1, 1, 0}));
}

TEST_F(SmallEffectsTest, WobbleComesFirstThreeSecondsAfterTheStartThenEveryThreeSeconds) {
  auto* shake = node->AddComponent<ShakeEffect>();
  Seconds(2.9f);
  EXPECT_EQ(shake->Wobbles(), 0);
  Seconds(0.2f);
  EXPECT_EQ(shake->Wobbles(), 1);
  // This is 3.25 s after the start, in the middle of the first wobble. The waits after it lead to
  // 6.65 s, past the second wobble at 6 s and before a third at 9 s.
  Seconds(0.15f);
  EXPECT_LT(node->Rotation(), -10) << "tipping over";
  Seconds(0.4f);
  EXPECT_NEAR(node->Rotation(), 0, 0.01f) << "and back upright";
  Seconds(3);
  EXPECT_EQ(shake->Wobbles(), 2);
}

TEST_F(SmallEffectsTest, SwingReadsAnglesAroundZero) {
  auto* swing = node->AddComponent<RotateEffectZBetween>();
  swing->Initialize(10, -10, 20, true);
  // Taken as it stands, 355 would lie far above the upper bound of 10. Read as -5, it rises at 20
  // degrees a second and is near -3 after 0.1 s.
  node->SetRotation(355);  // -5 degrees as stored by a template
  Seconds(0.1f);
  EXPECT_NEAR(swing->rotateZ, -3.2f, 0.2f);
  float highest = -90, lowest = 90;
  for (int i = 0; i < 240; ++i) {
    Seconds(1.0f / 60);
    highest = std::max(highest, node->Rotation());
    lowest = std::min(lowest, node->Rotation());
  }
  EXPECT_NEAR(highest, 10, 0.5f);
  EXPECT_NEAR(lowest, -10, 0.5f);
}

TEST_F(SmallEffectsTest, AlphaPulseSwingsBetweenItsBoundsKeepingTheColour) {
  auto* image = node->AddComponent<Image>();
  image->color = {1, 0.8f, 0.2f, 1};
  auto* pulse = node->AddComponent<ColorAlphaEffect>();
  pulse->Initialize(1, 0.4f, 1.2f, true);
  // The alpha is already at its upper bound, so the pulse is sent downwards. At 1.2 a second it
  // covers the 0.6 to the lower bound in half a second, well within the 90 frames.
  pulse->status = -1;
  float lowest = 1;
  for (int i = 0; i < 90; ++i) {
    Seconds(1.0f / 60);
    lowest = std::min(lowest, image->color.a);
  }
  EXPECT_NEAR(lowest, 0.4f, 0.03f);
  EXPECT_FLOAT_EQ(image->color.g, 0.8f);
  EXPECT_FLOAT_EQ(image->color.b, 0.2f);
}

TEST_F(SmallEffectsTest, FloatBobsAroundItsRestingHeight) {
  node->SetLocalPosition({0, 50, 0});
  auto* bob = node->AddComponent<UpDownEff>();
  // The offset of 5 applies at once: 50 + 5 = 55. The range of 20 on either side of the resting
  // height gives the bounds 70 and 30.
  bob->Initialize({0, 50}, 100, 20, 5, 7);  // a bad direction counts as up
  EXPECT_EQ(bob->ydirection, 1);
  EXPECT_FLOAT_EQ(node->LocalPosition().y, 55);
  // Both start outside the range of the bob, so the first sample replaces them.
  float highest = 0, lowest = 100;
  for (int i = 0; i < 120; ++i) {
    Seconds(1.0f / 60);
    highest = std::max(highest, node->LocalPosition().y);
    lowest = std::min(lowest, node->LocalPosition().y);
  }
  EXPECT_NEAR(highest, 70, 2);
  EXPECT_NEAR(lowest, 30, 2);
}

}  // namespace
}  // namespace tessaly
