/*
 * Runs a Scene against a fake platform and checks what its frames do and in which order. Events
 * are pushed to the platform, RunFrame takes them in, and lambdas or spy components append a word
 * to a local log that is then compared whole, so a missing, extra or misplaced call fails the
 * test. Tests about time, signals or draw order skip the platform and call Step, Emit or Render
 * directly. Logs are declared before the scene, so they outlive the callbacks that write to them.
 */
#include "scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakePlatform.h"
#include "scene/Canvas.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/PointerTarget.h"
#include "scene/RoutineWaits.h"
#include "scene/Text.h"

namespace tessaly {
namespace {

using testing::FakePlatform;

// Logs each phase of the frame it takes part in.
struct PhaseSpy : Image {
  // Must be set before the first frame, because the overrides dereference it unchecked. They do
  // not call Image's own versions, so a spy logs its phases and paints nothing.
  std::vector<std::string>* log = nullptr;
  void Update(float) override { log->push_back("update"); }
  void Draw(const DrawContext&) override { log->push_back("draw"); }
  void OnDestroy() override { log->push_back("destroy"); }
};

TEST(SceneTest, AFrameRunsInputUpdateRoutinesTweensDestructionDrawingAndEndOfFrame) {
  FakePlatform platform;
  std::vector<std::string> log;
  Scene scene;
  Node* canvas = scene.CreateCanvas("ui", Canvas::kPortraitReference, 0);
  Node* spyNode = canvas->CreateChild("spy");
  // Makes the spy as large as the reference canvas, so the press at (360, 640) lands on it.
  spyNode->SetSizeDelta({720, 1280});
  spyNode->AddComponent<PhaseSpy>()->log = &log;
  spyNode->AddComponent<PointerTarget>()->onPointerDown = [&](const PointerEvent&) {
    log.push_back("input");
  };
  Node* doomed = canvas->CreateChild("doomed");
  doomed->AddComponent<PhaseSpy>()->log = &log;
  // The first wait ends within the single frame run below, after the updates. Destroy is called
  // there, yet "destroy" is logged only after "tween": destruction is put off until routines and
  // tweens have run.
  spyNode->StartRoutine([&]() -> Routine {
    co_await NextFrame();
    log.push_back("routine");
    doomed->Destroy();
    co_await EndOfFrame();
    log.push_back("end of frame");
  });
  // The setter ignores its value; it only marks when tweens are advanced.
  scene.Tweens().Float([] { return 0.0f; }, [&](float) { log.push_back("tween"); }, 1, 1.0f);
  platform.Push(PlatformEvent::Type::PointerDown, {360, 640});

  scene.RunFrame(platform);
  // Both spies update, but there is one "draw" because the doomed node is gone before drawing
  // starts.
  EXPECT_EQ(log, (std::vector<std::string>{"input", "update", "update", "routine", "tween",
                                           "destroy", "draw", "end of frame"}));
  EXPECT_EQ(platform.frames, 1);
}

TEST(SceneTest, NothingIsDrawnWhenThePlatformDoesNotWantIt) {
  FakePlatform platform;
  platform.wantsRender = false;
  std::vector<std::string> log;
  Scene scene;
  Node* canvas = scene.CreateCanvas("ui", Canvas::kPortraitReference, 0);
  canvas->CreateChild("spy")->AddComponent<PhaseSpy>()->log = &log;
  scene.RunFrame(platform);
  // Skipping the drawing skips nothing else: the update still runs and the platform still counts
  // the frame.
  EXPECT_EQ(log, (std::vector<std::string>{"update"}));
  EXPECT_EQ(platform.frames, 1);
}

// A headless run draws only for screenshots: a layout that follows a text's size (a caret after
// typed text) must still measure it in the frames that are not drawn.
TEST(SceneTest, TextsMeasureThemselvesInFramesThatAreNotDrawn) {
  FakePlatform platform;
  platform.wantsRender = false;
  Scene scene;
  Node* canvas = scene.CreateCanvas("ui", Canvas::kPortraitReference, 0);
  Node* label = canvas->CreateChild("code");
  label->SetSizeDelta({400, 40});
  Text* text = label->AddComponent<Text>("3RKE", FontId{1}, 20.0f);
  scene.RunFrame(platform);
  Vec2 measured = text->PreferredSize();
  EXPECT_GT(measured.x, 0);
  EXPECT_GT(measured.y, 0);
}

TEST(SceneTest, PlatformEventsReachTheirSignals) {
  FakePlatform platform;
  std::vector<std::string> log;
  Scene scene;
  scene.onBack.Connect([&] { log.push_back("back"); });
  scene.onPaused.Connect([&] { log.push_back("paused"); });
  scene.onResumed.Connect([&] { log.push_back("resumed"); });
  scene.onQuit.Connect([&] { log.push_back("quit"); });
  int resizeId = scene.onResized.Connect([&](SizeI s) { log.push_back("resized " + std::to_string(s.width)); });
  platform.Push(PlatformEvent::Type::Back);
  platform.Push(PlatformEvent::Type::Resized, {}, {1280, 720});
  platform.Push(PlatformEvent::Type::Paused);
  platform.Push(PlatformEvent::Type::Resumed);
  platform.Push(PlatformEvent::Type::Quit);
  // One frame handles the whole queue, in the order pushed.
  scene.RunFrame(platform);
  EXPECT_EQ(log, (std::vector<std::string>{"back", "resized 1280", "paused", "resumed", "quit"}));
  EXPECT_TRUE(scene.QuitRequested());
  EXPECT_EQ(scene.ScreenSize().width, 1280);

  scene.onResized.Disconnect(resizeId);
  platform.Push(PlatformEvent::Type::Resized, {}, {720, 1280});
  scene.RunFrame(platform);
  // The second resize finds no subscriber, so the log keeps its five entries.
  EXPECT_EQ(log.size(), 5u);
}

TEST(SceneTest, ASubscriberMayDisconnectAnotherDuringTheSameSignal) {
  Scene scene;
  int second = 0;
  int secondId = 0;
  // Captures secondId by reference because the id is assigned only after this handler is
  // connected. The handler runs first, and the emit already under way must then skip the one it
  // removed.
  scene.onBack.Connect([&] { scene.onBack.Disconnect(secondId); });
  secondId = scene.onBack.Connect([&] { ++second; });
  scene.onBack.Emit();
  EXPECT_EQ(second, 0);
}

TEST(SceneTest, TheFirstFrameTakesTheScreenAndTheDragThresholdFromThePlatform) {
  FakePlatform platform;
  platform.screen = {1080, 1920};
  platform.dpi = 420;
  Scene scene;
  scene.RunFrame(platform);
  EXPECT_EQ(scene.ScreenSize().width, 1080);
  EXPECT_EQ(scene.Input().dragTH, 12);
}

TEST(SceneTest, GameTimeScalesAndLongFramesAreCapped) {
  Scene scene;
  scene.Time().timeScale = 0.5f;
  scene.Step(0.1);
  // 0.1 s at half speed is 0.05 s of game time, while real time keeps the full 0.1 s.
  EXPECT_NEAR(scene.Time().Time(), 0.05, 1e-9);
  EXPECT_NEAR(scene.Time().RealTime(), 0.1, 1e-9);
  scene.Time().timeScale = 1;
  scene.Step(5.0);  // a stall: game time moves at most a third of a second
  EXPECT_NEAR(scene.Time().DeltaTime(), 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(scene.Time().UnscaledDeltaTime(), 5.0, 1e-6);
}

TEST(SceneTest, CanvasesDrawInSortOrderAndChildrenInSiblingOrder) {
  FakePlatform platform;
  Scene scene;
  scene.SetScreenSize({720, 1280});
  // Created first but sorted last (20 against 0), so creation order cannot produce the expected
  // result by accident. The texture ids serve as labels for the nodes.
  Node* top = scene.CreateCanvas("notices", Canvas::kPortraitReference, 20);
  Node* table = scene.CreateCanvas("table", Canvas::kPortraitReference, 0);
  auto add = [](Node* parent, TextureId texture) {
    Node* n = parent->CreateChild("n");
    n->SetSizeDelta({10, 10});
    n->AddComponent<Image>(Sprite{texture, {0, 0, 10, 10}});
    return n;
  };
  add(top, 3);
  add(table, 1);
  Node* second = add(table, 2);
  add(second, 4);
  scene.Render(platform.renderer);
  std::vector<TextureId> order;
  for (const auto& d : platform.renderer.draws) order.push_back(d.texture);
  // A node draws before its children, and its whole subtree before its next sibling: 1, then 2
  // with its child 4, then the higher canvas with 3.
  EXPECT_EQ(order, (std::vector<TextureId>{1, 2, 4, 3}));
  second->SetAsFirstSibling();
  scene.Render(platform.renderer);
  order.clear();
  for (const auto& d : platform.renderer.draws) order.push_back(d.texture);
  // Moving a node among its siblings takes its subtree along, so 4 still follows 2.
  EXPECT_EQ(order, (std::vector<TextureId>{2, 4, 1, 3}));
}

}  // namespace
}  // namespace tessaly
