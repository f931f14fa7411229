/*
 * Draws a half-length figure from cairo paths in a frame 100 units wide and scales it into the
 * caller's box. The public draw works out the scale, the hem height and the side of the held
 * object from mode, box and suit, then builds a short-lived Figure for a single drawAll call. That
 * call paints from back to front, so later parts cover the joins of earlier ones. Rank decides
 * hair, face and headgear, while rank and suit together decide the cloth pattern and the object.
 * The parts share cairo's current path, which a fill or stroke uses up unless told to keep it.
 */
#include "CourtFigure.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

// Everything below is drawn in a 100-unit-wide frame; the figure's waist line is `bottom`.
struct Figure {
  // The painter and the palette are held by reference, so a Figure must not outlast the call that
  // made it.
  Painter& p;
  int rank;
  Suit suit;
  const CourtPalette& pal;
  Rgba suitColor;
  // The y of the robe's hem, set a little beyond the visible part so that a clip can trim it.
  double bottom;
  // Set for hearts and diamonds; it mirrors the held object and moves the suit mark to the other
  // side.
  bool itemLeft;

  cairo_t* c() const { return p.cr(); }

  // Fills and gives up the path, unlike fillOutline. The colour runs from lighter at y0 to darker
  // at y1, so the two should span the shape; a flat palette ignores them.
  void shade(double y0, double y1, const Rgba& col) {
    if (pal.flat) p.fill(col);
    else p.fillVertical(y0, y1, col.lighter(0.16), col.darker(0.14));
  }
  void outline(double w = 0.9) { p.stroke(pal.ink.withAlpha(0.85), w); }
  // Keeps the path through the fill so that the same shape can be outlined straight after.
  void fillOutline(const Rgba& col, double y0, double y1, double w = 0.9) {
    if (pal.flat) p.fill(col, true);
    else p.fillVertical(y0, y1, col.lighter(0.16), col.darker(0.14), true);
    outline(w);
  }

  // Queens swap the two cloth colours: the robe takes the secondary and the trim the primary, the
  // reverse of the king and jack of the same suit.
  Rgba robeColor() const { return rank == 12 ? pal.secondary : pal.primary; }
  Rgba trimColor() const { return rank == 12 ? pal.primary : pal.secondary; }

  // Kept apart because robe() needs the same outline three times, for the cloth, the clip and the
  // final line.
  void robePath() {
    cairo_move_to(c(), 50, 33);
    cairo_curve_to(c(), 34, 33, 25, 35, 22, 42);
    cairo_line_to(c(), 20, bottom);
    cairo_line_to(c(), 80, bottom);
    cairo_line_to(c(), 78, 42);
    cairo_curve_to(c(), 75, 35, 66, 33, 50, 33);
    cairo_close_path(c());
  }

  // For suit value 0 the king gets 39 % 5 = 4, the queen 36 % 5 = 1 and the jack 33 % 5 = 3. Over
  // suit values 0 to 3, no two courts of one rank or of one suit share a kind. The shapes run past
  // the robe's sides and hem, so this relies on the clip that robe() sets.
  void pattern() {
    // Each court has its own cloth: the pattern is picked by rank and suit.
    int kind = (rank * 3 + static_cast<int>(suit)) % 5;
    // The ink is partly transparent, so each pattern is gathered into one path and painted once.
    // Painting shape by shape would darken the places where they touch.
    Rgba ink = trimColor().withAlpha(0.55);
    cairo_set_line_width(c(), 1.4);
    cairo_set_source_rgba(c(), ink.r, ink.g, ink.b, ink.a);
    switch (kind) {
      case 0:  // diagonal stripes
        for (double d = -60; d < 120; d += 7) {
          cairo_move_to(c(), d, 30); cairo_line_to(c(), d + 40, bottom + 10);
        }
        cairo_stroke(c());
        break;
      case 1:  // dots
        // Rows start at x 14 and 17 in turn, because fmod(40, 12) / 2 is 2 and fmod(46, 12) / 2 is
        // 5. That shifts every other row by half the 6-unit spacing.
        for (double yy = 40; yy < bottom; yy += 6)
          for (double xx = 12 + std::fmod(yy, 12) / 2; xx < 90; xx += 6) {
            p.circle(xx, yy, 1.1);
          }
        cairo_fill(c());
        break;
      case 2:  // checks
        // The row at 36 starts at x 10 and the one at 42 at x 16, so 6-unit squares set 12 apart
        // interlock as a checkerboard.
        for (double yy = 36; yy < bottom; yy += 6)
          for (double xx = 10 + (static_cast<int>(yy / 6) % 2) * 6; xx < 92; xx += 12) {
            cairo_rectangle(c(), xx, yy, 6, 6);
          }
        cairo_fill(c());
        break;
      case 3:  // scales
        for (double yy = 38; yy < bottom + 6; yy += 5)
          for (double xx = 10 + (static_cast<int>(yy / 5) % 2) * 4; xx < 92; xx += 8) {
            // Without a new sub-path cairo would join each arc to the end of the one before with a
            // straight line.
            cairo_new_sub_path(c());
            cairo_arc(c(), xx, yy, 4, 0, M_PI);
          }
        cairo_stroke(c());
        break;
      default:  // chevrons
        for (double yy = 36; yy < bottom + 8; yy += 7) {
          cairo_move_to(c(), 8, yy + 6);
          for (double xx = 8; xx < 94; xx += 12) {
            cairo_line_to(c(), xx + 6, yy); cairo_line_to(c(), xx + 12, yy + 6);
          }
        }
        cairo_stroke(c());
        break;
    }
  }

  // Pattern, front panel, buttons and mantle are layered in that order inside the robe's clip. The
  // outline waits until the clip is gone, as its outer half would otherwise be cut off.
  void robe() {
    robePath();
    Rgba rc = robeColor();
    shade(33, bottom, rc);
    cairo_save(c());
    // The shading used up the first outline, so it is traced again for the clip.
    robePath();
    cairo_clip(c());
    pattern();
    // Front panel and hem trim.
    cairo_move_to(c(), 44, 36); cairo_line_to(c(), 56, 36);
    cairo_line_to(c(), 60, bottom); cairo_line_to(c(), 40, bottom); cairo_close_path(c());
    fillOutline(trimColor(), 36, bottom, 0.7);
    // Buttons come every 7 units and stop 2 short of the hem: a hem at 60 gives them at 42, 49 and
    // 56, and a longer portrait gets more.
    for (double yy = 42; yy < bottom - 2; yy += 7) {
      p.circle(50, yy, 1.6);
      p.fill(pal.accent);
    }
    // Shoulder mantle edged in gold.
    cairo_move_to(c(), 20, 47);
    cairo_curve_to(c(), 30, 43, 40, 43, 50, 49);
    cairo_curve_to(c(), 60, 43, 70, 43, 80, 47);
    cairo_set_line_width(c(), 2.4);
    cairo_set_source_rgba(c(), pal.accent.r, pal.accent.g, pal.accent.b, 1);
    cairo_stroke(c());
    cairo_restore(c());
    robePath();
    outline(1.0);
  }

  // Goes down before everything else, so the robe hides the lower ends and the head covers the
  // middle, leaving hair at the sides.
  void hairBack() {
    if (rank == 12) {  // long hair falling to the shoulders
      cairo_move_to(c(), 50, 10);
      cairo_curve_to(c(), 36, 10, 35, 22, 36, 30);
      cairo_curve_to(c(), 36, 38, 32, 43, 30, 46);
      cairo_curve_to(c(), 38, 47, 42, 42, 44, 36);
      cairo_line_to(c(), 56, 36);
      cairo_curve_to(c(), 58, 42, 62, 47, 70, 46);
      cairo_curve_to(c(), 68, 43, 64, 38, 64, 30);
      cairo_curve_to(c(), 65, 22, 64, 10, 50, 10);
      cairo_close_path(c());
      fillOutline(pal.hair, 10, 46);
    } else {
      cairo_move_to(c(), 50, 11);
      cairo_curve_to(c(), 39, 11, 38, 20, 38.5, 27);
      cairo_curve_to(c(), 39, 31, 41, 33, 42, 33);
      cairo_line_to(c(), 58, 33);
      cairo_curve_to(c(), 59, 33, 61, 31, 61.5, 27);
      cairo_curve_to(c(), 62, 20, 61, 11, 50, 11);
      cairo_close_path(c());
      fillOutline(pal.hair, 11, 33);
    }
  }

  // Works from neck to ruff to head, so that the chin overlaps the ruff. It has to run after the
  // robe, because the beard and the necklace lie on top of the cloth.
  void face() {
    // Neck and ruff.
    cairo_rectangle(c(), 46.5, 29, 7, 6);
    p.fill(pal.skin.darker(0.08));
    cairo_save(c());
    cairo_translate(c(), 50, 35);
    cairo_scale(c(), 1, 0.32);
    // Seven circles squashed to 0.32 of their height make a ruff about 26 units wide. Cairo stores
    // path points already transformed, so outlining after the restore gives a line of even width
    // instead of a squashed one.
    for (int i = -3; i <= 3; ++i) p.circle(i * 3.2, 0, 3.6);
    cairo_restore(c());
    fillOutline(pal.light, 33, 38, 0.6);
    // Head.
    cairo_save(c());
    cairo_translate(c(), 50, 23);
    cairo_scale(c(), 8.2, 10);
    // A unit circle under this scale becomes an ellipse from x 41.8 to 58.2 and y 13 to 33.
    p.circle(0, 0, 1);
    cairo_restore(c());
    if (pal.flat) p.fill(pal.skin, true);
    else p.fillRadial(48, 20, 12, pal.skin.lighter(0.1), pal.skin.darker(0.1), true);
    outline(0.8);
    // Eyes, brows, nose and mouth.
    Rgba ink = pal.ink;
    p.circle(46.6, 22, 0.95); p.fill(ink);
    p.circle(53.4, 22, 0.95); p.fill(ink);
    cairo_set_line_cap(c(), CAIRO_LINE_CAP_ROUND);
    cairo_move_to(c(), 44.6, 19.6); cairo_curve_to(c(), 45.6, 18.8, 47.4, 18.8, 48.3, 19.5);
    cairo_move_to(c(), 51.7, 19.5); cairo_curve_to(c(), 52.6, 18.8, 54.4, 18.8, 55.4, 19.6);
    p.stroke(ink, 0.6);
    cairo_move_to(c(), 50.2, 22.5); cairo_line_to(c(), 49.2, 26.2); cairo_line_to(c(), 50.6, 26.6);
    p.stroke(ink.withAlpha(0.7), 0.55);
    p.circle(45.5, 26, 1.7); p.fill(Hex(0xE88080, 0.35));
    p.circle(54.5, 26, 1.7); p.fill(Hex(0xE88080, 0.35));
    if (rank == 13) {  // beard and moustache
      cairo_move_to(c(), 42, 25);
      cairo_curve_to(c(), 42, 31, 45, 37, 50, 38.5);
      cairo_curve_to(c(), 55, 37, 58, 31, 58, 25);
      cairo_curve_to(c(), 56, 29, 54, 29.5, 50, 29.5);
      cairo_curve_to(c(), 46, 29.5, 44, 29, 42, 25);
      cairo_close_path(c());
      fillOutline(pal.hair, 25, 38, 0.6);
      cairo_move_to(c(), 45.5, 28.8); cairo_curve_to(c(), 47.5, 27.4, 49, 27.6, 50, 28.4);
      cairo_curve_to(c(), 51, 27.6, 52.5, 27.4, 54.5, 28.8);
      p.stroke(pal.hair.darker(0.35), 1.0);
    } else {
      cairo_move_to(c(), 48, 29); cairo_curve_to(c(), 49.2, 30, 50.8, 30, 52, 29);
      p.stroke(Hex(0xB0383A), 0.8);
    }
    if (rank == 12) {  // necklace
      // Drops any leftover point so that no line runs to the start of the arc. The arc's lowest
      // point is at y 43, where the jewel hangs.
      cairo_new_sub_path(c());
      cairo_arc(c(), 50, 35, 8, 0.15 * M_PI, 0.85 * M_PI);
      p.stroke(pal.accent, 0.9);
      p.circle(50, 43.2, 1.5); p.fill(suitColor);
    }
  }

  // Sits over the finished head. Any rank other than 13 and 12 gets the feathered cap.
  void crown() {
    Rgba gold = pal.accent;
    if (rank == 13) {
      cairo_move_to(c(), 39.5, 14);
      cairo_line_to(c(), 37.5, 2.5); cairo_line_to(c(), 43.5, 8);
      cairo_line_to(c(), 50, 0.5); cairo_line_to(c(), 56.5, 8);
      cairo_line_to(c(), 62.5, 2.5); cairo_line_to(c(), 60.5, 14);
      cairo_close_path(c());
      fillOutline(gold, 0, 14);
      // One pearl for each tip of the crown; the middle tip is taller, so its pearl sits at 0.8
      // instead of 2.6. The comparison with 50 is exact because the value comes straight from the
      // list.
      for (double x : {37.5, 50.0, 62.5}) { p.circle(x, x == 50 ? 0.8 : 2.6, 1.4); fillOutline(gold.lighter(0.3), 0, 3, 0.4); }
      cairo_rectangle(c(), 39, 12, 22, 4);
      fillOutline(gold.darker(0.1), 12, 16, 0.6);
      p.circle(50, 14, 1.6); p.fill(suitColor);
      p.circle(43.5, 14, 1.0); p.fill(pal.light);
      p.circle(56.5, 14, 1.0); p.fill(pal.light);
    } else if (rank == 12) {
      cairo_move_to(c(), 41, 14);
      cairo_curve_to(c(), 42, 8, 46, 7, 50, 4);
      cairo_curve_to(c(), 54, 7, 58, 8, 59, 14);
      cairo_close_path(c());
      fillOutline(gold, 4, 14, 0.7);
      // The outer pearls sit a little higher than the inner ones: x 43.5 gives y 9.7 and x 47
      // gives 10.4.
      for (double x : {43.5, 47.0, 53.0, 56.5}) { p.circle(x, 12 - std::abs(x - 50) * 0.2 - 1, 0.9); p.fill(pal.light); }
      // A little suit jewel on top.
      SuitShape::draw(p, suit, 50, 3.2, 4.2, suitColor, !pal.flat);
      cairo_rectangle(c(), 41, 12.5, 18, 2.8);
      fillOutline(gold.darker(0.1), 12, 15.5, 0.5);
    } else {
      // Feathered cap.
      cairo_move_to(c(), 57, 9);
      cairo_curve_to(c(), 64, 2, 71, 0, 76, 1);
      cairo_curve_to(c(), 72, 3, 66, 7, 60, 12);
      cairo_close_path(c());
      fillOutline(trimColor(), 0, 12, 0.6);
      cairo_save(c());
      cairo_translate(c(), 49, 11);
      cairo_scale(c(), 13.5, 5.2);
      p.circle(0, 0, 1);
      cairo_restore(c());
      fillOutline(robeColor(), 6, 16);
      cairo_rectangle(c(), 39.5, 12.5, 21, 3.2);
      fillOutline(gold, 12, 16, 0.5);
    }
  }

  // Called last for each object, so the hand overlaps it and seems to hold it.
  void hand(double x, double y) {
    p.circle(x, y, 2.6);
    fillOutline(pal.skin, y - 3, y + 3, 0.6);
  }

  void item() {
    // Drawn on the right; the caller mirrors it for left-handed courts.
    Rgba gold = pal.accent, steel = Hex(0xD8DEE6), wood = Hex(0x8A5A32);
    // Joins rank and suit into one number, so a king with suit value 2 is 132. This and pattern()
    // depend on the numeric order of Suit: reordering the enum would silently exchange objects and
    // cloths.
    auto kind = rank * 10 + static_cast<int>(suit);
    switch (kind) {
      case 130: case 131: {  // swords
        cairo_rectangle(c(), 84.6, 2, 3, 38);
        fillOutline(steel, 2, 40, 0.6);
        cairo_move_to(c(), 84.6, 2); cairo_line_to(c(), 86.1, -1); cairo_line_to(c(), 87.6, 2);
        fillOutline(steel, -1, 2, 0.5);
        cairo_rectangle(c(), 79, 39, 14, 2.6);
        fillOutline(gold, 39, 42, 0.6);
        cairo_rectangle(c(), 85, 41.6, 2.2, 7);
        fillOutline(wood, 41, 49, 0.5);
        p.circle(86.1, 50, 1.8); fillOutline(gold, 48, 52, 0.5);
        hand(86.1, 45);
        break;
      }
      case 132: {  // orb
        p.circle(84, 40, 6.5);
        fillOutline(gold, 33, 47);
        cairo_move_to(c(), 77.5, 40); cairo_line_to(c(), 90.5, 40);
        cairo_move_to(c(), 84, 33.5); cairo_line_to(c(), 84, 46.5);
        p.stroke(gold.darker(0.35), 0.9);
        cairo_rectangle(c(), 83.1, 28, 1.8, 6); cairo_rectangle(c(), 81, 29.8, 6, 1.8);
        fillOutline(gold, 28, 34, 0.4);
        hand(84, 48.5);
        break;
      }
      case 133: {  // axe
        cairo_rectangle(c(), 85, 4, 2.4, 50);
        fillOutline(wood, 4, 54, 0.6);
        cairo_move_to(c(), 86, 7);
        cairo_curve_to(c(), 78, 5, 74, 10, 74, 17);
        cairo_curve_to(c(), 78, 15, 82, 16, 86, 19);
        cairo_close_path(c());
        fillOutline(steel, 5, 19, 0.6);
        hand(86.2, 44);
        break;
      }
      case 120: case 123: {  // sceptre and fan
        if (kind == 120) {
          cairo_move_to(c(), 86, 8); cairo_line_to(c(), 84, 56);
          p.stroke(gold.darker(0.2), 2.4);
          p.circle(86, 7, 3.2); fillOutline(gold, 4, 10, 0.6);
          SuitShape::draw(p, suit, 86, 1.5, 5, suitColor, !pal.flat);
          hand(84.8, 40);
        } else {
          cairo_move_to(c(), 84, 40);
          // With a current point at the centre, cairo first draws a line to the start of the arc,
          // and closing the path brings it back, which makes a wedge.
          cairo_arc(c(), 84, 40, 15, -0.95 * M_PI, -0.35 * M_PI);
          cairo_close_path(c());
          fillOutline(pal.light, 25, 40, 0.6);
          // Seven ribs lie 18 degrees apart, and the first and last fall on the wedge's two
          // straight edges.
          for (int i = 0; i <= 6; ++i) {
            double a = -0.95 * M_PI + i * 0.6 * M_PI / 6;
            cairo_move_to(c(), 84, 40);
            cairo_line_to(c(), 84 + std::cos(a) * 15, 40 + std::sin(a) * 15);
          }
          p.stroke(trimColor(), 0.7);
          hand(84, 41);
        }
        break;
      }
      case 121: case 122: {  // rose and tulip
        cairo_move_to(c(), 84, 52); cairo_curve_to(c(), 82, 40, 88, 30, 86, 18);
        p.stroke(Hex(0x3C7A3A), 1.2);
        cairo_move_to(c(), 85, 34); cairo_curve_to(c(), 90, 30, 93, 31, 94, 32);
        cairo_curve_to(c(), 92, 35, 88, 36, 85, 34);
        fillOutline(Hex(0x4C9A48), 30, 36, 0.5);
        // Both flowers share the stem and the leaf above; only the bloom differs in shape and
        // colour.
        Rgba bloom = kind == 121 ? Hex(0xD03040) : pal.accent;
        if (kind == 121) {
          // Five petals, 72 degrees apart, start from the top. Their radius equals their distance
          // from the centre, so they all meet in the middle.
          for (int i = 0; i < 5; ++i) {
            double a = i * 2 * M_PI / 5 - M_PI / 2;
            p.circle(86 + std::cos(a) * 2.6, 15 + std::sin(a) * 2.6, 2.6);
          }
          fillOutline(bloom, 11, 19, 0.5);
          p.circle(86, 15, 1.4); p.fill(bloom.darker(0.3));
        } else {
          cairo_move_to(c(), 81.5, 11);
          cairo_curve_to(c(), 81, 17, 83, 20, 86, 20);
          cairo_curve_to(c(), 89, 20, 91, 17, 90.5, 11);
          cairo_line_to(c(), 88, 14); cairo_line_to(c(), 86, 9.5); cairo_line_to(c(), 84, 14);
          cairo_close_path(c());
          fillOutline(bloom, 9, 20, 0.5);
        }
        hand(84.3, 44);
        break;
      }
      case 110: {  // halberd
        cairo_rectangle(c(), 85, 6, 2.2, 50);
        fillOutline(wood, 6, 56, 0.5);
        cairo_move_to(c(), 86.1, -1); cairo_line_to(c(), 88.4, 7); cairo_line_to(c(), 83.8, 7);
        cairo_close_path(c());
        fillOutline(steel, -1, 7, 0.5);
        cairo_move_to(c(), 85, 9);
        cairo_curve_to(c(), 79, 9, 77, 13, 77, 18);
        cairo_curve_to(c(), 80, 16, 83, 16, 85, 17);
        cairo_close_path(c());
        fillOutline(steel, 9, 18, 0.5);
        hand(86.1, 44);
        break;
      }
      case 111: {  // torch
        cairo_move_to(c(), 84.5, 54); cairo_line_to(c(), 86.5, 18);
        p.stroke(wood, 2.6);
        cairo_rectangle(c(), 84, 15, 5, 4);
        fillOutline(gold, 15, 19, 0.5);
        cairo_move_to(c(), 86.5, 15);
        cairo_curve_to(c(), 82, 12, 83, 7, 86, 2);
        cairo_curve_to(c(), 86, 6, 90, 8, 89.5, 11);
        cairo_curve_to(c(), 89.5, 13, 88.5, 14.5, 86.5, 15);
        cairo_close_path(c());
        fillOutline(Hex(0xF29A1F), 2, 15, 0.5);
        p.circle(86.6, 11, 1.6); p.fill(Hex(0xFFE27A));
        hand(85.4, 42);
        break;
      }
      case 112: {  // arrow
        cairo_move_to(c(), 86, 4); cairo_line_to(c(), 86, 54);
        p.stroke(wood, 1.4);
        cairo_move_to(c(), 86, -0.5); cairo_line_to(c(), 89, 6); cairo_line_to(c(), 83, 6);
        cairo_close_path(c());
        fillOutline(steel, 0, 6, 0.5);
        // The factor s mirrors one vane to each side of the shaft.
        for (double s : {-1.0, 1.0}) {
          cairo_move_to(c(), 86, 46); cairo_line_to(c(), 86 + s * 3.5, 50);
          cairo_line_to(c(), 86 + s * 3.5, 55); cairo_line_to(c(), 86, 51);
          cairo_close_path(c());
          fillOutline(trimColor(), 46, 55, 0.4);
        }
        hand(86, 38);
        break;
      }
      // A jack with suit value 3 lands here, since 113 has no case, and so would any combination
      // not listed above.
      default: {  // laurel branch
        cairo_move_to(c(), 84, 54); cairo_curve_to(c(), 86, 40, 84, 20, 88, 4);
        p.stroke(Hex(0x3C7A3A), 1.2);
        for (int i = 0; i < 6; ++i) {
          // Below y 30 the leaves drift left with the stem: the last pair, at y 40.5, is centred
          // on 85.66 instead of 86.5.
          double yy = 8 + i * 6.5, xx = 86.5 - (yy > 30 ? (yy - 30) * 0.08 : 0);
          for (double s : {-1.0, 1.0}) {
            cairo_save(c());
            cairo_translate(c(), xx + s * 2.6, yy);
            cairo_rotate(c(), s * 0.6);
            cairo_scale(c(), 1.4, 3.2);
            p.circle(0, 0, 1);
            cairo_restore(c());
          }
        }
        // All twelve leaves are in one path, so the shading runs once down the whole branch and
        // does not restart on each leaf.
        fillOutline(Hex(0x5AA552), 4, 44, 0.4);
        hand(85, 46);
        break;
      }
    }
  }

  // The callers wrap this in cairo_save and cairo_restore, so the line join set here does not leak
  // into the rest of the card.
  void drawAll() {
    cairo_set_line_join(c(), CAIRO_LINE_JOIN_ROUND);
    hairBack();
    robe();
    face();
    crown();
    cairo_save(c());
    if (itemLeft) {
      // Together with the scale below this maps x to 100 - x, so a hand at 84 moves to 16. The
      // restore comes before the suit mark, which is placed by its own x and must not be mirrored.
      cairo_translate(c(), 100, 0);
      cairo_scale(c(), -1, 1);
    }
    item();
    cairo_restore(c());
    // The suit mark sits opposite the held object.
    double px = itemLeft ? 85 : 15;
    SuitShape::draw(p, suit, px, 9, 11, suitColor, !pal.flat);
  }
};

}  // namespace

// The shared gold accent is set first, and clubs and diamonds then replace it with a paler one
// because their cloth is gold already. The club secondary equals the shared accent, so without
// this the buttons would vanish on the front panel of that suit's king and jack.
CourtPalette CourtFigure::classicPalette(Suit suit) {
  CourtPalette pal;
  pal.accent = Hex(0xE5B233);
  pal.skin = Hex(0xF7D9B5);
  pal.ink = Hex(0x1E1A22);
  pal.light = Hex(0xFFFDF6);
  switch (suit) {
    case Suit::Spade:
      pal.primary = Hex(0x294C9C); pal.secondary = Hex(0xC62A2F); pal.hair = Hex(0x3A2A22); break;
    case Suit::Heart:
      pal.primary = Hex(0xC62A2F); pal.secondary = Hex(0x294C9C); pal.hair = Hex(0xC78A3A); break;
    case Suit::Club:
      pal.primary = Hex(0x236B4E); pal.secondary = Hex(0xE5B233); pal.hair = Hex(0x6B4326);
      pal.accent = Hex(0xF0C75A); break;
    case Suit::Diamond:
      pal.primary = Hex(0xD9981E); pal.secondary = Hex(0xB3262B); pal.hair = Hex(0x2E2520);
      pal.accent = Hex(0xF6E3A0); break;
  }
  return pal;
}

// The double form clips itself to the box, while the other two modes do not, so their caller has
// to set a clip if nothing may spill out.
void CourtFigure::draw(Painter& p, int rank, Suit suit, const CourtPalette& pal, CourtMode mode,
                       double x, double y, double w, double h, const Rgba& suitColor) {
  bool itemLeft = suit == Suit::Heart || suit == Suit::Diamond;
  cairo_t* c = p.cr();
  if (mode == CourtMode::Double) {
    // The double form is 112 units tall, 56 for each half. A 64 x 76 box gives k = min(0.64,
    // 0.679) = 0.64, and the 4.32 of spare height is split evenly above and below.
    double k = std::min(w / 100, h / 112);
    double ox = x + (w - 100 * k) / 2, oy = y + (h - 112 * k) / 2;
    for (int half = 0; half < 2; ++half) {
      cairo_save(c);
      // The clip is set before the turn, in upright coordinates. Set afterwards, the lower
      // rectangle would land on the upper half.
      cairo_rectangle(c, x, y + (half ? h / 2 : 0), w, h / 2);
      cairo_clip(c);
      if (half) {
        // Turns about the centre of the box, so the second figure is the first one upside down and
        // both meet on the same line.
        cairo_translate(c, x + w / 2, y + h / 2);
        cairo_rotate(c, M_PI);
        cairo_translate(c, -(x + w / 2), -(y + h / 2));
      }
      cairo_translate(c, ox, oy);
      cairo_scale(c, k, k);
      // The robe runs to 60, 4 units past the middle at 56, so no gap can show where the halves
      // meet.
      Figure{p, rank, suit, pal, suitColor, 60, itemLeft}.drawAll();
      cairo_restore(c);
    }
    // Drawn after both halves and outside their clips, so the line covers the seam at its full
    // width.
    cairo_move_to(c, x, y + h / 2);
    cairo_line_to(c, x + w, y + h / 2);
    p.stroke(pal.accent.darker(0.2), 0.6);
    return;
  }
  // A portrait takes the box height in figure units: 58 x 62 gives 62 / 0.58 = 106.9, so width and
  // height agree on k = 0.58 and the box is filled. A box shallower than 60 units is treated as 60
  // and scaled down by its height.
  double bottom = mode == CourtMode::Single ? std::max(60.0, h / (w / 100)) : 74;
  double k = std::min(w / 100, h / bottom);
  cairo_save(c);
  cairo_translate(c, x + (w - 100 * k) / 2, y + (h - bottom * k) / 2);
  cairo_scale(c, k, k);
  if (mode == CourtMode::Medallion) {
    // This follows the scaling, so the 4 is in figure units: at k = 0.56 the figure drops by 2.24.
    cairo_translate(c, 0, 4);
  }
  // The hem goes 2 units beyond the height used for scaling. In a portrait that fills its box,
  // this puts the hem line below the box, where the caller's clip removes it.
  Figure{p, rank, suit, pal, suitColor, bottom + 2, itemLeft}.drawAll();
  cairo_restore(c);
}

}  // namespace tessaly
