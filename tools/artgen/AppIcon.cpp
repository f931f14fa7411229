#include "AppIcon.h"

#include "CardBack.h"
#include "CardFace.h"

namespace tessaly {

namespace {

constexpr double S = AppIcon::Size;
// The back card that peeks out behind the ace.
constexpr int kBackDesign = 3;

void Tile(Painter& p) {
  p.softShadow([](Painter& q) { q.roundedRect(10, 12, S - 20, S - 22, 46); cairo_fill(q.cr()); },
               6, 0, 4, Hex(0x000000, 0.45));
  p.roundedRect(10, 8, S - 20, S - 20, 46);
  p.fillRadial(S * 0.42, S * 0.3, S * 0.8, Hex(0x3E9A5C), Hex(0x0F4A2A), true);
  p.stroke(Hex(0x0A3520), 3);
  // A soft highlight along the top edge, as on the table buttons.
  p.roundedRect(20, 16, S - 40, S * 0.36, 38);
  p.fillVertical(16, S * 0.4, Hex(0xFFFFFF, 0.22), Hex(0xFFFFFF, 0.0));
}

// One card, its top-left corner at the origin after the transform, scaled to `height` units.
void Card(Painter& p, double cx, double cy, double height, double angle, bool face) {
  const double k = height / CardFace::Height;
  p.save();
  p.translate(cx, cy);
  p.rotate(angle);
  p.scaleBy(k, k);
  p.translate(-CardFace::Width / 2, -CardFace::Height / 2);
  p.softShadow([](Painter& q) {
    q.roundedRect(0, 0, CardFace::Width, CardFace::Height, 7);
    cairo_fill(q.cr());
  }, 4, 1, 3, Hex(0x000000, 0.5));
  if (face) CardFace::draw(p, 1, Suit::Spade, 1);
  else CardBack::draw(p, kBackDesign);
  p.restore();
}

}  // namespace

void AppIcon::draw(Painter& p) {
  Tile(p);
  Card(p, S * 0.40, S * 0.50, S * 0.60, -0.30, false);
  Card(p, S * 0.58, S * 0.52, S * 0.64, 0.14, true);
}

}  // namespace tessaly
