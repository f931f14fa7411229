/*
 * Works out a graphic's opacity, the local rectangle it covers and whether a point falls inside;
 * hit testing asks the virtual DrawRect, so an override of the area moves the touch area with it.
 */
#include "scene/Graphic.h"

#include "scene/CanvasGroup.h"
#include "scene/Node.h"

namespace tessaly {

float Graphic::EffectiveAlpha() const {
  float alpha = color.a;
  for (const Node* n = &GetNode(); n; n = n->Parent()) {
    if (const auto* group = n->GetComponent<CanvasGroup>()) alpha *= group->alpha;
  }
  return alpha;
}

RectF Graphic::DrawRect() const {
  const Node& node = GetNode();
  // A root without a rectangle also takes LocalRect, which gives a canvas root the whole canvas.
  if (node.HasRect() || !node.Parent()) return node.LocalRect();
  Vec2 size = NaturalSize();
  return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

bool Graphic::HitLocal(Vec2 local) const {
  RectF r = DrawRect();
  return r.w > 0 && r.h > 0 && local.x >= r.x && local.x <= r.x + r.w && local.y >= r.y &&
         local.y <= r.y + r.h;
}

}  // namespace tessaly
