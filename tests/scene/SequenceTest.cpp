/*
 * Checks how a Sequence lays tweens, pauses and callbacks on one timeline and plays, completes,
 * loops or kills them as a unit. Each test builds a sequence from the scene's tween manager,
 * advances the scene by fixed steps, then reads the node's position or scale and the log the
 * callbacks fill. Tweens must be added before they have started running, and a tween belongs to
 * one sequence at most.
 */
#include "scene/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

// Members are initialised in declaration order, so the scene must stay above the node and the
// manager taken from it, and the log above the scene so that it outlives the callbacks.
class SequenceTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;
  Scene scene;
  Node* node = scene.CreateRoot("card");
  TweenManager& tweens = scene.Tweens();

  // An eighth of a second is exact in binary, so summed steps land exactly on times such as 0.25
  // and 0.75.
  void Frames(int n, double dt = 0.125) {
    for (int i = 0; i < n; ++i) scene.Step(dt);
  }
  float X() const { return node->LocalPosition().x; }
  float Y() const { return node->LocalPosition().y; }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
  Sequence seq = tweens.CreateSequence();
  // The timeline is x from 0 to 0.5, y joined at 0 until 0.25, a pause until 0.75, a callback
  // there, and x back from 0.75 to 1.0. InsertCallback takes an absolute time and does not
  // lengthen the timeline.
  seq.Append(tweens.MoveLocalX(node, 100, 0.5f).SetEase(Ease::Linear))
      .Join(tweens.MoveLocalY(node, 50, 0.25f).SetEase(Ease::Linear))
      .AppendInterval(0.25f)
      .AppendCallback([&] { log.push_back("after interval"); })
      .Append(tweens.MoveLocalX(node, 0, 0.25f).SetEase(Ease::Linear))
      .InsertCallback(0.25f, [&] { log.push_back("at 0.25"); })
      .OnComplete([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(seq.TimelineDuration(), 1.0f);

  Frames(2);  // 0.25
  EXPECT_NEAR(X(), 50, 1e-3);
  EXPECT_NEAR(Y(), 50, 1e-3);
  EXPECT_EQ(log, (std::vector<std::string>{"at 0.25"}));
  Frames(3);  // 0.625: in the interval
  EXPECT_FLOAT_EQ(X(), 100);
  EXPECT_EQ(log.size(), 1u);
  Frames(2);  // 0.875
  EXPECT_EQ(log.back(), "after interval");
  EXPECT_NEAR(X(), 50, 1e-3);  // the second x tween started from where the first ended
  Frames(1);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"at 0.25", "after interval", "done"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ChildDelaysMoveTheirStartOnTheTimeline) {
  Sequence seq = tweens.CreateSequence();
  seq.Append(tweens.MoveLocalX(node, 100, 0.25f).SetEase(Ease::Linear).SetDelay(0.25f));
  // The delay counts towards the length: 0.25 + 0.25 = 0.5. At 0.25 the move is only about to
  // start, and at 0.375 it is half way.
  EXPECT_FLOAT_EQ(seq.TimelineDuration(), 0.5f);
  Frames(2);
  EXPECT_FLOAT_EQ(X(), 0);
  Frames(1);
  EXPECT_NEAR(X(), 50, 1e-3);
}

TEST_F(SequenceTest, CompletingEarlyRunsTheSkippedCallbacksInOrder) {
  Sequence seq = tweens.CreateSequence();
  seq.Append(tweens.ScaleX(node, 0, 0.1f))
      .AppendCallback([&] { log.push_back("show face"); })
      .Append(tweens.ScaleX(node, 1, 0.1f))
      .AppendCallback([&] { log.push_back("turn over"); })
      .OnComplete([&] { log.push_back("done"); });
  Frames(1, 0.05);
  // Only 0.05 s of 0.2 s has played. The rest is applied in timeline order, so the scale ends at
  // the second tween's 1, not the first one's 0.
  seq.Complete();
  EXPECT_EQ(log, (std::vector<std::string>{"show face", "turn over", "done"}));
  EXPECT_FLOAT_EQ(node->LocalScale().x, 1);
  Frames(3);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(SequenceTest, KillStopsWithoutCallbacksAndCallbacksMayKillTheirSequence) {
  Sequence seq = tweens.CreateSequence();
  seq.Append(tweens.MoveLocalX(node, 100, 0.5f))
      .AppendCallback([&] { log.push_back("never"); })
      .OnComplete([&] { log.push_back("never"); });
  Frames(1);
  seq.Kill();
  Frames(6);
  EXPECT_TRUE(log.empty());

  Sequence self = tweens.CreateSequence();
  self.AppendCallback([&] {
        log.push_back("first");
        // The callback sits at time 0 and kills the sequence while it is being played, so the
        // entry at 0.25 is never reached although 0.5 s pass.
        self.Kill();
      })
      .AppendInterval(0.25f)
      .AppendCallback([&] { log.push_back("second"); });
  Frames(4);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST_F(SequenceTest, LoopingSequencesReplayTheirTimelineAndCallbacks) {
  int beats = 0;
  Sequence seq = tweens.CreateSequence();
  seq.Append(tweens.MoveLocalX(node, 100, 0.25f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++beats; })
      .SetLoops(3, LoopType::Restart);
  // The callback closes each 0.25 s loop, so at 0.375 it has run once. Three more steps reach
  // 0.75, the end of the third loop, and Restart leaves x at its end value.
  Frames(3);  // 0.375: second loop, half way
  EXPECT_NEAR(X(), 50, 1e-3);
  EXPECT_EQ(beats, 1);
  Frames(3);
  EXPECT_EQ(beats, 3);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_FLOAT_EQ(X(), 100);
}

TEST_F(SequenceTest, NodeDestructionKillsTheSequenceHoldingItsTween) {
  Node* ghost = scene.CreateRoot("ghost");
  Sequence seq = tweens.CreateSequence();
  seq.Append(tweens.MoveLocalX(ghost, 100, 0.5f)).OnComplete([&] { log.push_back("never"); });
  Frames(1);
  ghost->Destroy();
  // Long enough for the 0.5 s move to have finished, so an empty log shows that OnComplete was
  // dropped rather than still pending.
  Frames(6);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, RunningOrNestedTweensCannotBeAdded) {
  Tween running = tweens.MoveLocalX(node, 100, 1.0f);
  Frames(1);
  Sequence seq = tweens.CreateSequence();
  // A refused tween adds nothing to the timeline, which is why the duration stays 0. Having
  // already played a frame is what rules this one out; the fresh one below is refused only by the
  // second sequence.
  seq.Append(running);
  EXPECT_FLOAT_EQ(seq.TimelineDuration(), 0);
  Tween fresh = tweens.MoveLocalY(node, 10, 0.5f);
  seq.Append(fresh);
  Sequence other = tweens.CreateSequence();
  other.Append(fresh);
  EXPECT_FLOAT_EQ(other.TimelineDuration(), 0);
  EXPECT_FLOAT_EQ(seq.TimelineDuration(), 0.5f);
}

}  // namespace
}  // namespace tessaly
