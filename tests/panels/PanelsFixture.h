/*
 * Provides a bare scene for panel tests that need no card table. Frames() steps it at 60 a second,
 * while Event() plays one frame by hand with a platform event inside it, and Back() and Resize()
 * build on that.
 */
#pragma once
// A scene with the panel layer and the orientation notifier, stepped frame by frame without
// a platform.

#include <gtest/gtest.h>

#include "game/table/DeviceChange.h"
#include "panels/BackKeyHelper.h"
#include "panels/PanelLayer.h"
#include "panels/PanelPopupHelper.h"
#include "platform/PlatformEvent.h"
#include "records/APPGlobalSetting.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly::test {

class PanelsFixture : public ::testing::Test {
 protected:
  PanelsFixture() {
    // The settings are one shared instance, so they are reset before and after a test to keep its
    // changes from the next.
    APPGlobalSetting::ResetInstance();
    scene.SetScreenSize({450, 800});
    layer = PanelLayer::Create(scene);
    device = scene.CreateRoot("DeviceChange")->AddComponent<DeviceChange>();
    Frames(1);
    device->checkScreen = true;
  }
  ~PanelsFixture() override { APPGlobalSetting::ResetInstance(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Step(1.0 / 60);
  }
  void Event(PlatformEvent::Type type, SizeI size = {}) {
    PlatformEvent event;
    event.type = type;
    event.size = size;
    // The event goes in after the frame begins and before the update, so that same frame's update
    // already sees its effect.
    scene.BeginFrame(1.0 / 60);
    scene.HandleEvent(event);
    scene.UpdatePhase();
    scene.EndOfFramePhase();
  }
  void Back() { Event(PlatformEvent::Type::Back); }
  void Resize(int w, int h) { Event(PlatformEvent::Type::Resized, {w, h}); }
  BackKeyHelper& Keys() { return *BackKeyHelper::Init; }
  PanelPopupHelper& Popups() { return *PanelPopupHelper::Instance; }

  Scene scene;
  PanelLayer* layer = nullptr;
  DeviceChange* device = nullptr;
};

}  // namespace tessaly::test
