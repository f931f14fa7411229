/*
 * Checks when coroutine routines started on a node resume and what ends them. The tests start
 * lambdas or plain coroutines on an owner node, step the scene with known frame times and compare
 * the log the routines write. Waits are tied to frames, game time, real time or a condition, and a
 * routine lives no longer than its owner stays active and undestroyed. Several bodies capture
 * locals by reference, so those locals have to outlive the routine.
 */
#include "scene/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "platform/Log.h"
#include "scene/Canvas.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/RoutineWaits.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

class RoutineSchedulerTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // outlives the scene, whose teardown may still log
  Scene scene;
  Node* node = scene.CreateRoot("owner");

  // At the default step, 60 frames make one second.
  void Frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) scene.Step(dt);
  }
  std::string Frame() const { return std::to_string(scene.Time().FrameCount()); }
};

// Marks in the log when its routine frame is destroyed.
struct Sentinel {
  std::vector<std::string>* log;
  // Runs when the body ends and also when a suspended routine is destroyed, because destroying a
  // coroutine frame destroys its live locals.
  ~Sentinel() { log->push_back("frame destroyed"); }
};

TEST_F(RoutineSchedulerTest, RunsAtOnceUpToItsFirstWait) {
  node->StartRoutine([&]() -> Routine {
    log.push_back("start");
    co_await NextFrame();
    log.push_back("next " + Frame());
  });
  // The body has already run inside StartRoutine, before any step, up to its first wait.
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  Frames(1);
  EXPECT_EQ(log.back(), "next 1");
}

TEST_F(RoutineSchedulerTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  node->StartRoutine([&]() -> Routine {
    co_await WaitSeconds(0.5);
    log.push_back("game " + Frame());
  });
  node->StartRoutine([&]() -> Routine {
    co_await WaitRealSeconds(0.5);
    log.push_back("real " + Frame());
  });
  Frames(29);
  EXPECT_TRUE(log.empty());
  Frames(1);
  // Half a second is 30 steps of 1/60. Both waits must end on frame 30 exactly, even though 1/60
  // has no exact binary form.
  EXPECT_EQ(log, (std::vector<std::string>{"game 30", "real 30"}));

  log.clear();
  node->StartRoutine([&]() -> Routine {
    co_await WaitSeconds(0.25);
    log.push_back("game");
  });
  node->StartRoutine([&]() -> Routine {
    co_await WaitRealSeconds(0.25);
    log.push_back("real");
  });
  scene.Time().timeScale = 0;
  Frames(60);
  EXPECT_EQ(log, (std::vector<std::string>{"real"}));
  scene.Time().timeScale = 1;
  Frames(15);
  // The 60 frames at time scale 0 added nothing to the game wait, which still needs its full 0.25
  // s, or 15 frames.
  EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineSchedulerTest, AZeroWaitStillLastsUntilTheNextFrame) {
  node->StartRoutine([&]() -> Routine {
    co_await WaitSeconds(0);
    log.push_back("after " + Frame());
  });
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"after 1"}));
}

TEST_F(RoutineSchedulerTest, EndOfFrameComesAfterDrawingAndBeforeTheNextFrame) {
  testing::FakePlatform platform;
  Node* canvas = scene.CreateCanvas("ui", Canvas::kPortraitReference, 0);
  struct Spy : Image {
    std::vector<std::string>* log;
    void Draw(const DrawContext&) override { log->push_back("draw"); }
  };
  canvas->CreateChild("spy")->AddComponent<Spy>()->log = &log;
  log.clear();
  node->StartRoutine([&]() -> Routine {
    co_await NextFrame();
    log.push_back("next");
    co_await EndOfFrame();
    log.push_back("end of frame");
    // Asked for during the end-of-frame pass, this must wait for the next frame's pass. Resuming
    // in the same pass would log it before the second draw.
    co_await EndOfFrame();
    log.push_back("end of next frame");
  });
  scene.RunFrame(platform);
  EXPECT_EQ(log, (std::vector<std::string>{"next", "draw", "end of frame"}));
  scene.RunFrame(platform);
  EXPECT_EQ(log, (std::vector<std::string>{"next", "draw", "end of frame", "draw", "end of next frame"}));
}

TEST_F(RoutineSchedulerTest, WaitUntilChecksOncePerFrameAndPassesAtOnceWhenTrue) {
  bool ready = false;
  int checks = 0;
  node->StartRoutine([&]() -> Routine {
    // The condition already holds, so the routine goes straight on without giving up the frame.
    co_await WaitUntil([] { return true; });
    log.push_back("no wait");
    co_await WaitUntil([&] {
      ++checks;
      return ready;
    });
    log.push_back("ready " + Frame());
  });
  EXPECT_EQ(log, (std::vector<std::string>{"no wait"}));
  int checksBefore = checks;  // the first check happens when the wait begins
  Frames(3);
  // Counted from after StartRoutine, which leaves out the check made when the wait began.
  EXPECT_EQ(checks - checksBefore, 3);
  ready = true;
  Frames(1);
  EXPECT_EQ(log.back(), "ready 4");
}

TEST_F(RoutineSchedulerTest, DestroyingTheNodeEndsItsRoutinesAndFreesTheirFrames) {
  Node* child = node->CreateChild("child");
  RoutineHandle handle = child->StartRoutine([&]() -> Routine {
    Sentinel s{&log};
    // The loop has no way out, so the routine can end only by being destroyed from outside.
    for (;;) {
      co_await NextFrame();
      log.push_back("tick");
    }
  });
  Frames(2);
  node->Destroy();
  EXPECT_TRUE(handle.IsRunning());  // until the end of the frame
  Frames(1);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(log.back(), "frame destroyed");
  size_t ticks = log.size();
  Frames(3);
  EXPECT_EQ(log.size(), ticks);
}

TEST_F(RoutineSchedulerTest, DeactivatingAnAncestorEndsTheRoutineForGood) {
  Node* child = node->CreateChild("child");
  RoutineHandle handle = child->StartRoutine([&]() -> Routine {
    Sentinel s{&log};
    co_await WaitSeconds(0.1);
    log.push_back("never");
  });
  node->SetActive(false);
  // Deactivation ends the routine inside SetActive, unlike destruction, which waits for the end of
  // the frame. Activating the node again does not bring it back.
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(log, (std::vector<std::string>{"frame destroyed"}));
  node->SetActive(true);
  Frames(20);
  EXPECT_EQ(log.size(), 1u);

  node->SetActive(false);
  // Starting on an inactive node is refused, but the handle returned can still be asked.
  RoutineHandle refused = child->StartRoutine([&]() -> Routine { co_return; });
  EXPECT_FALSE(refused.IsRunning());
}

TEST_F(RoutineSchedulerTest, ARoutineDeactivatingItsOwnNodeStopsAtItsNextWait) {
  node->StartRoutine([&]() -> Routine {
    // The routine is executing here, so its frame cannot be freed yet. The body runs on to its
    // next wait and is not resumed after that.
    node->SetActive(false);
    log.push_back("still running this step");
    co_await NextFrame();
    log.push_back("never");
  });
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"still running this step"}));
}

// A coroutine keeps a reference parameter as a reference, so the log must outlive the routine.
Routine Child(std::vector<std::string>& log) {
  log.push_back("child start");
  co_await WaitSeconds(0.25);
  log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
  log.push_back("parent start");
  // Runs the child at once, up to its first wait, and suspends the parent until the child has
  // finished.
  co_await Child(log);
  log.push_back("parent after child");
  co_await NextFrame();
  log.push_back("parent end");
}

TEST_F(RoutineSchedulerTest, NestedRoutinesRunInlineAndShareTheOwner) {
  RoutineHandle handle = node->StartRoutine(Parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  Frames(1, 0.25);
  // The step that ends the child's 0.25 s wait also resumes the parent, with no extra frame
  // between them.
  EXPECT_EQ(log.back(), "parent after child");
  Frames(1, 0.25);
  EXPECT_EQ(log.back(), "parent end");
  EXPECT_FALSE(handle.IsRunning());

  log.clear();
  RoutineHandle second = node->StartRoutine(Parent(log));
  node->Destroy();
  Frames(10, 0.05);
  // Ten steps of 0.05 s would have covered the child's wait twice over, so the nested routine has
  // ended together with the owner.
  EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
  EXPECT_FALSE(second.IsRunning());
}

TEST_F(RoutineSchedulerTest, AThrowingRoutineIsLoggedAndEndsAloneAndStopWorks) {
  std::vector<std::string> lines;
  LogSink old = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  RoutineHandle bad = node->StartRoutine([&]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("deal data missing");
  });
  RoutineHandle good = node->StartRoutine([&]() -> Routine {
    co_await NextFrame();
    co_await NextFrame();
    log.push_back("good finished");
  });
  RoutineHandle stopped = node->StartRoutine([&]() -> Routine {
    co_await NextFrame();
    log.push_back("never");
  });
  stopped.Stop();
  Frames(3);
  // The replacement sink writes to a local vector, so the old sink has to be back before this test
  // returns.
  SetLogSink(old);
  EXPECT_FALSE(bad.IsRunning());
  // The exception ends its own routine and produces one line; the other routine on the same node
  // goes on to finish.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("deal data missing"), std::string::npos);
  EXPECT_EQ(log, (std::vector<std::string>{"good finished"}));
}

TEST_F(RoutineSchedulerTest, LambdaCapturesLiveAsLongAsTheRoutine) {
  auto text = std::make_shared<std::string>("kept");
  // A lambda coroutine reads its captures from the closure object, not from its own frame. The
  // closure passed here is a temporary, so it must be kept alive until the routine ends, or the
  // text would dangle after the first wait.
  node->StartRoutine([text, this]() -> Routine {
    co_await NextFrame();
    co_await NextFrame();
    log.push_back(*text);
  });
  std::weak_ptr<std::string> watch = text;
  text.reset();
  // With the local pointer dropped, the kept closure is what still holds the text. It is released
  // once the routine finishes.
  EXPECT_FALSE(watch.expired());
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"kept"}));
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace tessaly
