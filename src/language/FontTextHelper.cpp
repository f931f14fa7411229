/*
 * Chooses a font path from the style and, at start, gives the loaded font to the node's label;
 * without a label, loader or font, the label stays as it was.
 */
#include "language/FontTextHelper.h"

#include "resources/ResourcesHelper.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {

std::string_view FontTextHelper::FontPath(TextStyle style) {
  return style == TextStyle::Title ? "Fonts/MuseoSans_700" : "Fonts/MuseoSansRounded-500";
}

void FontTextHelper::Start() {
  Text* label = GetNode().GetComponent<Text>();
  ResourceLoader* loader = ResourcesHelper::Loader();
  if (!label || !loader) return;
  if (FontId font = loader->LoadFont(FontPath(style))) label->SetFont(font);
}

}  // namespace tessaly
