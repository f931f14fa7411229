#pragma once
// The headless table with the panel layer over it: the templates of the game panels drawn
// without artwork, the table's back key at the bottom, and taps on panel buttons by name.

#include <gtest/gtest.h>

#include <string>

#include "game/table/DeviceChange.h"
#include "game/table/TableHarness.h"
#include "panels/AlertPopupPanel.h"
#include "panels/BackKeyHelper.h"
#include "panels/FirstGamePanel.h"
#include "panels/HomePagePanel.h"
#include "panels/NewGamePanel.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "scene/Node.h"

namespace tessaly::test {

class GamePanelsFixture : public ::testing::Test {
 protected:
  explicit GamePanelsFixture(SizeI screen = {450, 800}) : table(screen) {
    Scene& scene = table.GetScene();
    layer = PanelLayer::Create(scene);
    device = scene.CreateRoot("DeviceChange")->AddComponent<DeviceChange>();
    PanelStyle style;
    layer->RegisterTemplate(HomePagePanel::Path, [style](Node* p) { return HomePagePanel::Build(p, style); });
    layer->RegisterTemplate(NewGamePanel::Path, [style](Node* p) { return NewGamePanel::Build(p, style); });
    layer->RegisterTemplate(AlertPopupPanel::Path, [style](Node* p) { return AlertPopupPanel::Build(p, style); });
    table.Frames(1);
    device->checkScreen = true;
    BackKeyHelper::Init->Register("NewGamePage", [this](const std::string&) { return quit = true, false; });
  }

  // Presses and releases the named panel button where it is drawn; false when not on screen.
  bool Tap(const std::string& name) {
    Node* node = layer->FindTarget(name);
    if (!node) return false;
    const Vec2 at = node->LocalToScreen({0, 0});
    for (auto type : {PlatformEvent::Type::PointerDown, PlatformEvent::Type::PointerUp}) {
      PlatformEvent event;
      event.type = type;
      event.position = at;
      table.Platform().Push(event);
      table.Frames(1);
    }
    return true;
  }
  void Back() {
    PlatformEvent event;
    event.type = PlatformEvent::Type::Back;
    table.Platform().Push(event);
    table.Frames(1);
  }
  void Resize(int w, int h) {
    table.Platform().Resize(w, h);
    table.Frames(2);
  }

  TableHarness table;
  PanelLayer* layer = nullptr;
  DeviceChange* device = nullptr;
  bool quit = false;
};

}  // namespace tessaly::test
