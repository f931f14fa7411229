// In a language written right to left the panel canvases are mirrored as a whole, and the
// card table's canvas is not.

#include <gtest/gtest.h>

#include "language/LanguageFolder.h"
#include "language/LanguageService.h"
#include "panels/PanelLayer.h"
#include "scene/Canvas.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

TEST(PanelMirrorTest, OnlyARightToLeftLanguageMirrorsThePanelsAndNeverTheTable) {
  const struct {
    const char* language;
    bool mirrored;
  } cases[] = {{"English", false}, {"Arabic", true}};
  for (const auto& c : cases) {
    LanguageFolder folder;
    folder.Config(std::string(R"({"Default": ")") + c.language + R"("})");
    folder.Group(c.language, "UI", "{}");
    LanguageService service(folder.Path(), c.language);
    LanguageService::Bind(&service);
    {
      Scene scene;
      scene.SetScreenSize({720, 1280});
      Node* table = scene.CreateCanvas("Table", Canvas::kPortraitReference, 0);
      PanelLayer* layer = PanelLayer::Create(scene);
      EXPECT_EQ(layer->Mirrored(), c.mirrored) << c.language;
      // A button 200 units right of the centre, on each panel canvas and on the table.
      for (Node* canvas : {layer->UiParent(), layer->TopLevel(), layer->TopCanvas(), table}) {
        Node* button = canvas->CreateChild("Button");
        button->SetLocalPosition({200, 0, 0});
        const bool onLeft = button->LocalToScreen({0, 0}).x < 360;
        EXPECT_EQ(onLeft, c.mirrored && canvas != table) << c.language << " " << canvas->Name();
      }
    }
    LanguageService::Bind(nullptr);
  }
}

}  // namespace
}  // namespace tessaly
