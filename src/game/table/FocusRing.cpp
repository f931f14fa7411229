/*
 * Draws a rectangle's outline from four thin images over a faint fill, all under one node that
 * Surround lays out again at each call and Hide switches off. The node itself is not moved; its
 * children take the coordinates given.
 */
#include "game/table/FocusRing.h"

#include "scene/Image.h"
#include "scene/Node.h"

namespace tessaly {
namespace {
constexpr float kThickness = 4;
}  // namespace

FocusRing::FocusRing(Node* parent, const char* name, Rgba colour) {
  node_ = parent->CreateChild(name);
  Node* fill = node_->CreateChild("Fill");
  fill_ = fill->AddComponent<Image>();
  // The tint has its own opacity, whatever alpha the outline's colour carries.
  fill_->color = {colour.r, colour.g, colour.b, 0.18f};
  fill_->raycastTarget = false;
  for (int i = 0; i < 4; ++i) {
    edges_[i] = node_->CreateChild("Edge" + std::to_string(i))->AddComponent<Image>();
    edges_[i]->color = colour;
    edges_[i]->raycastTarget = false;
  }
  node_->SetActive(false);
}

void FocusRing::Surround(float x, float y, float w, float h, float margin) {
  // For w = 100 and margin 6 the width is 112. The side strips are centred 56 units from the
  // middle and, being 4 thick, cover 54 to 58.
  const float width = w + 2 * margin;
  const float height = h + 2 * margin;
  fill_->GetNode().SetSizeDelta({width, height});
  fill_->GetNode().SetLocalPosition({x, y, 0});
  // Top, bottom, left, right.
  const Vec2 sizes[4] = {{width, kThickness}, {width, kThickness}, {kThickness, height}, {kThickness, height}};
  const Vec2 places[4] = {{x, y + height / 2}, {x, y - height / 2}, {x - width / 2, y}, {x + width / 2, y}};
  for (int i = 0; i < 4; ++i) {
    edges_[i]->GetNode().SetSizeDelta(sizes[i]);
    edges_[i]->GetNode().SetLocalPosition({places[i].x, places[i].y, 0});
  }
  // Siblings may have been added or reordered since the last call, so the ring is brought to the
  // front again.
  node_->SetAsLastSibling();
  node_->SetActive(true);
}

void FocusRing::Hide() { node_->SetActive(false); }

bool FocusRing::Shown() const { return node_->ActiveSelf(); }

}  // namespace tessaly
