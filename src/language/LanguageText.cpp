/*
 * Asks the language service for a label's text, passing the words it shows now as the fallback, so
 * a failed lookup writes the same words back.
 */
#include "language/LanguageText.h"

#include "language/LanguageService.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {

void LanguageText::Refresh() {
  if (File.empty() || Key.empty()) return;
  Text* label = GetNode().GetComponent<Text>();
  if (!label) return;
  label->SetText(LanguageService::Instance().GetStringFromFile(File, Key, label->GetText()));
}

}  // namespace tessaly
