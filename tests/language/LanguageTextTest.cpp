/*
 * Checks that a LanguageText component puts the looked-up text into the Text on the same node, and
 * leaves the designed text alone when the key is missing or no key was set. The component finds
 * its texts through the bound LanguageService, so the service is bound before any label is
 * created. The inner block destroys the scene before the service is unbound.
 */
#include "language/LanguageText.h"

#include <gtest/gtest.h>

#include "language/LanguageFolder.h"
#include "language/LanguageService.h"
#include "platform/LogCapture.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

TEST(LanguageTextTest, LabelTakesItsTextWhenShownAndKeepsItsOwnWhenMissing) {
  LogCapture log;
  LanguageFolder folder;
  folder.Group("English", "UI", R"({"Play.Undo": "Undo"})");
  LanguageService service(folder.Path(), "English");
  LanguageService::Bind(&service);
  {
    Scene scene;
    Node* root = scene.CreateRoot("Labels");
    Node* found = root->CreateChild("Found");
    found->AddComponent<Text>("designed", 0, 20);
    found->AddComponent<LanguageText>("UI", "Play.Undo");
    Node* missing = root->CreateChild("Missing");
    missing->AddComponent<Text>("designed", 0, 20);
    missing->AddComponent<LanguageText>("UI", "Play.Nothing");
    Node* unset = root->CreateChild("Unset");
    unset->AddComponent<Text>("designed", 0, 20);
    unset->AddComponent<LanguageText>();

    EXPECT_EQ(found->GetComponent<Text>()->GetText(), "Undo");
    EXPECT_EQ(missing->GetComponent<Text>()->GetText(), "designed");
    EXPECT_EQ(unset->GetComponent<Text>()->GetText(), "designed");

    // Shown again after a change of key: looked up again.
    found->SetActive(false);
    found->GetComponent<LanguageText>()->Key = "Play.Nothing";
    // A new designed text is set while the node is hidden. Had the old lookup been kept, showing
    // the node would bring back "Undo" instead of "again".
    found->GetComponent<Text>()->SetText("again");
    found->SetActive(true);
    EXPECT_EQ(found->GetComponent<Text>()->GetText(), "again");
  }
  LanguageService::Bind(nullptr);
}

}  // namespace tessaly
