/*
 * Paints a complete playing card face in a 92 x 132 unit space, from the paper up. The style
 * number selects a record of colours, fonts and sizes, and style and suit together give the ink
 * colour that the corners and the centre use. The paper goes down first, then the index at both
 * ends, then one centre picture: an ace emblem, a court, a single large suit or a grid of pips.
 * Courts get their palette and frame here, while CourtFigure draws the figure inside the clipped
 * frame. The helpers work in turn on one painter and rely on its path and transform.
 */
#include "CardFace.h"

#include "CourtFigure.h"

#include <cmath>
#include <string>
#include <vector>

namespace tessaly {

namespace {

constexpr double W = CardFace::Width, H = CardFace::Height;

// LookOf fills this record by position, so a field added or moved here has to be matched in all
// five of its rows.
struct StyleLook {
  Rgba paperTop, paperBottom, edge;
  std::string rankFont;
  double rankSize;   // em size of the corner rank
  double suitSize;   // corner suit height
  double pipSize;
  bool shadedPips;
};

// Style 1 has no case of its own and takes the default row, as does a number outside 1 to 5, so an
// unknown style still yields a complete look. suitColor falls back in the same way.
StyleLook LookOf(int style) {
  switch (style) {
    case 2: return {Hex(0xFFFFFF), Hex(0xF3F4F6), Hex(0xAFB3BA), "DejaVu Sans Bold", 31, 21, 15, true};
    case 3: return {Hex(0xFFFFFF), Hex(0xF4F4F1), Hex(0xB5B3AC), "DejaVu Sans Bold", 24.5, 16, 15, true};
    case 4: return {Hex(0xFCFCFA), Hex(0xF6F6F2), Hex(0xC2C4C8), "DejaVu Sans Condensed Bold", 26, 16, 14.5, false};
    case 5: return {Hex(0xF6EBD2), Hex(0xEBDBB8), Hex(0x9C8660), "DejaVu Serif Bold", 24, 15.5, 15, true};
    default: return {Hex(0xFFFFFF), Hex(0xF5F2EA), Hex(0xB9B2A4), "DejaVu Serif Bold", 24, 15.5, 15, true};
  }
}

std::string RankText(int n) {
  switch (n) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(n);
  }
}

void Body(Painter& p, int style, const StyleLook& s) {
  // The inset of 0.4 is half the 0.8 edge stroke, so the outer side of that line lands exactly on
  // the card's bounds. This one path serves the fill, the clip and the stroke, which is why the
  // fill and the clip both have to keep it.
  p.roundedRect(0.4, 0.4, W - 0.8, H - 0.8, CardFace::Radius);
  p.fillVertical(0, H, s.paperTop, s.paperBottom, true);
  // The clip holds the ageing effects inside the rounded corners. It is lifted before the edge is
  // stroked, as otherwise the outer half of the line would be cut away.
  cairo_save(p.cr());
  cairo_clip_preserve(p.cr());
  if (style == 5) {
    // Aged paper: darker rim and fibre grain.
    p.fillRadial(W / 2, H / 2, H * 0.75, Hex(0xFFFFFF, 0), Hex(0x8A6A38, 0.28), true);
    p.grain(0.06, 55, 0.7);
  }
  cairo_restore(p.cr());
  p.stroke(s.edge, 0.8);
  if (style == 5) {
    p.roundedRect(3.2, 3.2, W - 6.4, H - 6.4, 4.5);
    p.stroke(Hex(0x8C2A1E, 0.55), 0.7);
    p.roundedRect(4.6, 4.6, W - 9.2, H - 9.2, 3.6);
    p.stroke(Hex(0x8C2A1E, 0.35), 0.35);
  }
}

// The rank, a small suit and, for 6 and 9, a bar under the figure; drawn in the top band and
// again turned half round in the bottom band.
void IndexBand(Painter& p, int style, const StyleLook& s, Suit suit, int number) {
  Rgba col = CardFace::suitColor(style, suit);
  std::string rank = RankText(number);
  std::string font = s.rankFont;
  double spacing = 0, size = s.rankSize;
  // Ten is the only rank with two characters, so it takes a condensed font and tighter spacing.
  // Style 4 is condensed already and keeps its font; a serif style gets the condensed serif, and
  // styles 2 and 3 the condensed sans.
  if (number == 10) {
    font = style == 4 ? s.rankFont : (style == 2 ? "DejaVu Sans Condensed Bold" : s.rankFont.find("Serif") != std::string::npos ? "DejaVu Serif Condensed Bold" : "DejaVu Sans Condensed Bold");
    spacing = -1.6;
  }
  for (int end = 0; end < 2; ++end) {
    p.save();
    // The second pass moves the origin to the far corner and turns by 180 degrees, so a point (x,
    // y) lands at (92 - x, 132 - y). A rank at (5.5, 13.5) is repeated at (86.5, 118.5) with no
    // second set of coordinates.
    if (end) {
      p.translate(W, H);
      p.rotate(M_PI);
    }
    double rw, rh;
    p.measure(rank, font, size, rw, rh, spacing);
    double band = style == 2 ? 15 : 13.5;
    double left = style == 2 ? 4.5 : 5.5;
    p.text(rank, font, size, left, band, col, Align::Left, spacing);
    // A 6 turned over reads as a 9, so the bar shows which way is down. Its place comes from the
    // measured text, taken as centred on the band line, plus a gap of 2 units.
    if (number == 6 || number == 9) {
      double uy = band + rh / 2 + 2.0;
      p.roundedRect(left + 0.5, uy, rw - 1, style == 2 ? 2.4 : 1.9, 0.9);
      p.fill(col);
    }
    double ss = s.suitSize;
    // The suit is placed from the right edge by its size: at 15.5 its centre is 92 - 5.5 - 6.975 =
    // 79.525.
    SuitShape::draw(p, suit, W - 5.5 - ss * 0.45, band, ss, col, s.shadedPips);
    p.restore();
  }
}

// A position in the pip area as fractions, with u running left to right and v top to bottom.
struct Pip { double u, v; };

// Numbers outside 2 to 10 give an empty list, so nothing is drawn for them. The 7 is the only
// layout whose positions are not the same when turned upside down.
std::vector<Pip> PipLayout(int n) {
  const double t = 1.0 / 3, tt = 2.0 / 3;
  switch (n) {
    case 2: return {{.5, 0}, {.5, 1}};
    case 3: return {{.5, 0}, {.5, .5}, {.5, 1}};
    case 4: return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    case 5: return {{0, 0}, {1, 0}, {.5, .5}, {0, 1}, {1, 1}};
    case 6: return {{0, 0}, {1, 0}, {0, .5}, {1, .5}, {0, 1}, {1, 1}};
    case 7: return {{0, 0}, {1, 0}, {.5, .25}, {0, .5}, {1, .5}, {0, 1}, {1, 1}};
    case 8: return {{0, 0}, {1, 0}, {.5, .25}, {0, .5}, {1, .5}, {.5, .75}, {0, 1}, {1, 1}};
    case 9: return {{0, 0}, {1, 0}, {0, t}, {1, t}, {.5, .5}, {0, tt}, {1, tt}, {0, 1}, {1, 1}};
    case 10:
      return {{0, 0}, {1, 0}, {.5, 1.0 / 6}, {0, t}, {1, t}, {0, tt}, {1, tt}, {.5, 5.0 / 6},
              {0, 1}, {1, 1}};
    default: return {};
  }
}

// Stretches the fractions over x 28 to 64 and y 38 to 96, a box centred on (46, 67). The upper
// middle pip of a 10, at (0.5, 1/6), lands at (46, 47.67).
void Pips(Painter& p, int style, const StyleLook& s, Suit suit, int n) {
  Rgba col = CardFace::suitColor(style, suit);
  const double x0 = 28, x1 = 64, y0 = 38, y1 = 96;
  for (const Pip& pip : PipLayout(n)) {
    double x = x0 + (x1 - x0) * pip.u, y = y0 + (y1 - y0) * pip.v;
    p.save();
    p.translate(x, y);
    // Pips below the middle are turned about their own centre, and those exactly at 0.5 stay
    // upright. A 9 therefore shows five upright and four turned.
    if (pip.v > 0.5) p.rotate(M_PI);
    SuitShape::draw(p, suit, 0, 0, s.pipSize, col, s.shadedPips);
    p.restore();
  }
}

void Ace(Painter& p, int style, Suit suit) {
  Rgba col = CardFace::suitColor(style, suit);
  const double cx = W / 2, cy = 67;
  bool showpiece = suit == Suit::Spade;
  switch (style) {
    case 2:
      SuitShape::draw(p, suit, cx, cy + 2, 50, col);
      break;
    case 4:
      p.circle(cx, cy, 30);
      p.fill(col.withAlpha(0.09));
      // The fill used up the path, so the circle is laid down again for its rim.
      p.circle(cx, cy, 30);
      p.stroke(col.withAlpha(0.5), 0.8);
      SuitShape::draw(p, suit, cx, cy, 36, col, false);
      break;
    case 5:
      p.circle(cx, cy, 29);
      p.stroke(Hex(0x8C2A1E, 0.45), 0.7);
      p.circle(cx, cy, 26.5);
      p.stroke(Hex(0x8C2A1E, 0.3), 0.4);
      // One dot every 15 degrees at radius 27.8 sits between the rings of 29 and 26.5. The dots
      // collect in one path, which the single fill after the loop paints.
      for (int i = 0; i < 24; ++i) {
        double a = i * M_PI / 12;
        p.circle(cx + std::cos(a) * 27.8, cy + std::sin(a) * 27.8, 0.6);
      }
      p.fill(Hex(0x8C2A1E, 0.5));
      SuitShape::draw(p, suit, cx, cy, showpiece ? 38 : 32, col);
      break;
    default:
      if (showpiece) {
        p.circle(cx, cy, 28);
        p.fillRadial(cx, cy, 28, Hex(0xF6E7B8, 0.9), Hex(0xE9CF7E, 0.35), true);
        p.stroke(Hex(0xB8913A), 0.9);
        p.circle(cx, cy, 25.5);
        p.stroke(Hex(0xB8913A, 0.6), 0.4);
        SuitShape::draw(p, suit, cx, cy, 36, col);
      } else {
        SuitShape::draw(p, suit, cx, cy, 36, col);
      }
      break;
  }
}

// Starts from the classic palette so that a style sets only what differs. Styles 1 and 2 keep it
// whole, 3 changes the two cloth colours, 4 keeps just the light colour, and 5 replaces all seven
// colours.
CourtPalette StylePalette(int style, Suit suit) {
  CourtPalette pal = CourtFigure::classicPalette(suit);
  Rgba sc = CardFace::suitColor(style, suit);
  switch (style) {
    case 3:
      // The spade ink is nearly black, so the spade cloth takes a lighter slate. The secondary
      // ends up gold for clubs and diamonds, blue for hearts and, through the override below, red
      // for spades.
      pal.primary = suit == Suit::Spade ? Hex(0x3A3D48) : sc;
      pal.secondary = suit == Suit::Diamond || suit == Suit::Club ? Hex(0xE5B233) : Hex(0x294C9C);
      if (suit == Suit::Spade) pal.secondary = Hex(0xC62A2F);
      break;
    case 4:
      pal.primary = sc;
      pal.secondary = sc.lighter(0.55);
      pal.accent = Hex(0xF2B632);
      pal.ink = sc.darker(0.55);
      pal.hair = sc.darker(0.45);
      pal.skin = Hex(0xF5D7B7);
      pal.flat = true;
      break;
    case 5: {
      bool red = SuitShape::isRed(suit);
      pal.primary = red ? Hex(0x8E2C20) : Hex(0x33404F);
      pal.secondary = red ? Hex(0xC9A35A) : Hex(0x8E2C20);
      // These two lines must follow the red and dark defaults, because they override only the
      // primary. Clubs and diamonds keep the secondary already chosen for their colour.
      if (suit == Suit::Club) pal.primary = Hex(0x3F5A3A);
      if (suit == Suit::Diamond) pal.primary = Hex(0xA8652A);
      pal.accent = Hex(0xC99A40);
      pal.skin = Hex(0xEED7B2);
      pal.hair = Hex(0x4A3626);
      pal.ink = Hex(0x2E2419);
      pal.light = Hex(0xF7EDD6);
      break;
    }
    default: break;
  }
  return pal;
}

// Each frame is traced three times, because filling, clipping and stroking each use up the path.
// The clip lives between save and restore, so the border is then stroked at full width over the
// figure's cut edges.
void Court(Painter& p, int style, Suit suit, int number) {
  Rgba col = CardFace::suitColor(style, suit);
  CourtPalette pal = StylePalette(style, suit);
  cairo_t* c = p.cr();
  switch (style) {
    case 2: {
      // Portrait under an arch, leaving the big index clear.
      const double x = 15, y = 33, w = 62, h = 66;
      // With w = 62 the top is a half circle of radius 31 about (46, 64), rising to y = 33.
      auto arch = [&] {
        cairo_move_to(c, x, y + h);
        cairo_line_to(c, x, y + w / 2);
        cairo_arc(c, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
        cairo_line_to(c, x + w, y + h);
        cairo_close_path(c);
      };
      arch();
      p.fillVertical(y, y + h, col.withAlpha(0.07), col.withAlpha(0.16));
      p.save();
      arch();
      cairo_clip(c);
      // The box is inset at the top and sides but ends at y + h, so the figure reaches the base of
      // the arch.
      CourtFigure::draw(p, number, suit, pal, CourtMode::Single, x + 2, y + 4, w - 4, h - 4, col);
      p.restore();
      arch();
      p.stroke(col.withAlpha(0.7), 1.0);
      break;
    }
    case 4: {
      const double cx = W / 2, cy = 67, r = 31;
      p.circle(cx, cy, r);
      p.fill(col.withAlpha(0.1));
      p.save();
      p.circle(cx, cy, r);
      cairo_clip(c);
      CourtFigure::draw(p, number, suit, pal, CourtMode::Medallion, cx - r + 3, cy - r + 4,
                        2 * r - 6, 2 * r, col);
      p.restore();
      p.circle(cx, cy, r);
      p.stroke(col, 1.3);
      break;
    }
    case 5: {
      const double x = 13, y = 29, w = 66, h = 76;
      // The two curves mirror each other and meet at y + 4, a little below their own crests, which
      // gives the top a shallow notch in the middle.
      auto arch = [&] {
        cairo_move_to(c, x, y + h);
        cairo_line_to(c, x, y + 18);
        cairo_curve_to(c, x, y + 2, x + w / 2 - 12, y - 1, x + w / 2, y + 4);
        cairo_curve_to(c, x + w / 2 + 12, y - 1, x + w, y + 2, x + w, y + 18);
        cairo_line_to(c, x + w, y + h);
        cairo_close_path(c);
      };
      arch();
      p.fill(Hex(0xE9D6AE, 0.8));
      p.save();
      arch();
      cairo_clip(c);
      CourtFigure::draw(p, number, suit, pal, CourtMode::Single, x + 1, y + 6, w - 2, h - 6, col);
      p.restore();
      arch();
      p.stroke(Hex(0x5A3A20), 0.9);
      break;
    }
    default: {
      const double x = 14, y = 28, w = 64, h = 76;
      p.roundedRect(x, y, w, h, 2);
      p.fill(style == 3 ? Hex(0xF7F6F0) : Hex(0xFFF8E8));
      p.save();
      p.roundedRect(x, y, w, h, 2);
      cairo_clip(c);
      CourtFigure::draw(p, number, suit, pal, CourtMode::Double, x, y, w, h, col);
      p.restore();
      p.roundedRect(x, y, w, h, 2);
      p.stroke(Hex(0x2A2630, 0.8), 0.8);
      break;
    }
  }
}

}  // namespace

// Styles 1 and 2 use the closing red and black pair. In style 3 every suit returns its own colour,
// so the break there matters only for a value outside the enum.
Rgba CardFace::suitColor(int style, Suit suit) {
  bool red = SuitShape::isRed(suit);
  switch (style) {
    case 3:
      switch (suit) {
        case Suit::Spade: return Hex(0x17181D);
        case Suit::Heart: return Hex(0xD31F2D);
        case Suit::Club: return Hex(0x13813A);
        case Suit::Diamond: return Hex(0x1958C9);
      }
      break;
    case 4: return red ? Hex(0xE2283A) : Hex(0x262A33);
    case 5: return red ? Hex(0xAE1E17) : Hex(0x2B2119);
    default: break;
  }
  return red ? Hex(0xD2161F) : Hex(0x16171C);
}

// The body has to come first, since its fill covers the whole card. Aces and courts are tested
// before style 2, so only its number cards show one large suit in place of counted pips.
void CardFace::draw(Painter& p, int style, Suit suit, int number) {
  StyleLook s = LookOf(style);
  Body(p, style, s);
  IndexBand(p, style, s, suit, number);
  if (number == 1) {
    Ace(p, style, suit);
  } else if (number >= 11) {
    Court(p, style, suit, number);
  } else if (style == 2) {
    SuitShape::draw(p, suit, W / 2, 67, 44, suitColor(style, suit));
  } else {
    Pips(p, style, s, suit, number);
  }
}

}  // namespace tessaly
