/*
 * Takes two passes over the labels on active nodes: the first finds the smallest fitted size, the
 * second draws them all at it.
 */
#include "scene/TextSizeGroup.h"

#include <algorithm>

#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {

void TextSizeGroup::Refresh(Renderer& renderer, float scale) {
  int shared = 0;
  for (Text* member : members_) {
    if (!member->GetNode().ActiveInHierarchy()) continue;
    const int fitted = member->FitOwnBox(renderer, scale);
    if (fitted > 0) shared = shared == 0 ? fitted : std::min(shared, fitted);
  }
  // Zero means no shown label has anything to draw.
  if (shared == 0) return;
  for (Text* member : members_) {
    if (member->GetNode().ActiveInHierarchy()) member->RenderAtPixelSize(renderer, shared);
  }
}

}  // namespace tessaly
