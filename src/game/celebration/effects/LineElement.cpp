/*
 * Sizes the line once, at start; a text that changes later does not resize it.
 */
#include "game/celebration/effects/LineElement.h"

#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {

void LineElement::Start() {
  if (!ParentTextRectTransform) return;
  GetNode().SetSizeDelta({ParentTextRectTransform->PreferredSize().x, 1});
}

}  // namespace tessaly
