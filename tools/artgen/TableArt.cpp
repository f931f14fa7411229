/*
 * Paints full-size table backgrounds and landscapes, and thumbnails of both. The textures compute
 * a colour for each pixel through PixelFill, and vector shapes such as leaves, discs, hills and
 * water go on top. The noise seeds are fixed numbers or come from the location. Thumbnails run the
 * same painters at a larger virtual size under a reduced scale, inside a rounded clip.
 */
#include "TableArt.h"

#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace tessaly {

namespace {

// Clamping first keeps a channel outside 0..1 from wrapping round, and adding 0.5 rounds to
// nearest: 0.5 gives 128.
uint8_t Byte(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); }

// Paints every pixel from `shade`(x, y) in the current user units, through the current clip.
void PixelFill(Painter& p, const std::function<Rgba(double, double)>& shade) {
  // The target must be an image surface, since its pixel size sets the size of the buffer. The
  // whole buffer is shaded even if the clip lets only part of it through.
  cairo_surface_t* target = cairo_get_target(p.cr());
  int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_surface_flush(s);
  int stride = cairo_image_surface_get_stride(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  cairo_matrix_t m;
  cairo_get_matrix(p.cr(), &m);
  // Inverted, the matrix turns device pixels into user units. At a scale of 3, the centre of pixel
  // 0 at 0.5 becomes about 0.167, so a pattern keeps its design size at any resolution.
  cairo_matrix_invert(&m);
  // Rows are independent, so large pictures shade on a few threads.
  auto rows = [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
      for (int x = 0; x < w; ++x) {
        double ux = x + 0.5, uy = y + 0.5;
        cairo_matrix_transform_point(&m, &ux, &uy);
        Rgba c = shade(ux, uy);
        // The buffer is RGB24, so any alpha in the shaded colour is dropped and the fill is
        // opaque.
        row[x] = 0xff000000u | (Byte(c.r) << 16) | (Byte(c.g) << 8) | Byte(c.b);
      }
    }
  };
  // Above 400000 pixels the rows split in two: 1280 x 720 uses one extra thread, 600 x 600 none.
  // `shade` then runs on both threads at once, so it must not change shared state.
  const int parts = w * h > 400000 ? 2 : 1;
  std::vector<std::thread> pool;
  for (int i = 1; i < parts; ++i) pool.emplace_back(rows, h * i / parts, h * (i + 1) / parts);
  rows(0, h / parts);
  for (auto& t : pool) t.join();
  // Cairo must be told that the pixels were written directly, and only after all threads have
  // joined.
  cairo_surface_mark_dirty(s);
  cairo_save(p.cr());
  // The buffer is already in device pixels, so it is painted without the transform. The clip is
  // kept in device space and still applies, which is how the thumbnails get round corners.
  cairo_identity_matrix(p.cr());
  cairo_set_source_surface(p.cr(), s, 0, 0);
  cairo_paint(p.cr());
  cairo_restore(p.cr());
  cairo_surface_destroy(s);
}

// Eases from 0 at `a` to 1 at `b` with flat ends. `a` and `b` must differ, or the division breaks
// down.
double Smooth(double a, double b, double x) {
  double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

struct Felt {
  unsigned centre, edge;
  double fibre;
};

// Darkens by distance from the centre relative to the picture's half-size. The middle is
// untouched, while a corner has d = 1.26 and gets about 0.97 of `strength`.
Rgba Vignette(const Rgba& c, double x, double y, double w, double h, double strength) {
  double dx = (x - w / 2) / (w / 2), dy = (y - h / 2) / (h / 2);
  double d = std::sqrt(dx * dx * 0.8 + dy * dy * 0.8);
  return c.darker(Smooth(0.45, 1.35, d) * strength);
}

void FeltFill(Painter& p, double w, double h, unsigned centre, unsigned edge, unsigned seed) {
  Noise n(seed), fine(seed + 7);
  Rgba a = Hex(centre), b = Hex(edge);
  double diag = std::hypot(w, h) / 2;
  PixelFill(p, [&](double x, double y) {
    // The bright spot sits at 45% of the height, a little above the middle.
    double d = std::hypot(x - w / 2, (y - h * 0.45) * 0.9) / diag;
    Rgba c = a.mix(b, Smooth(0.0, 1.0, d));
    double mottle = n.fbm(x / 140, y / 140, 4) * 0.05;
    double fibre = (fine.white(static_cast<int>(x * 1.7), static_cast<int>(y * 1.7)) - 0.5) * 0.045;
    double v = mottle + fibre;
    // The texture value is signed: positive brightens, negative darkens by the same measure.
    c = v > 0 ? c.lighter(v) : c.darker(-v);
    return Vignette(c, x, y, w, h, 0.35);
  });
}

void Wood(Painter& p, double w, double h, unsigned seed) {
  Noise n(seed), g(seed + 3);
  Rgba light = Hex(0x9A6438), dark = Hex(0x5A3418);
  PixelFill(p, [&](double x, double y) {
    double plank = std::floor(x / 180);
    // Each 180-unit plank reads the noise at another height, so the grain does not run on across a
    // seam. At x = 200 the plank is 1 and the shift 377.
    double yy = y + plank * 377;
    double warp = n.fbm(x / 300 + plank * 3, yy / 900, 3) * 8;
    double ring = std::fmod(std::abs(x / 9 + warp + g.value(plank, yy / 500) * 4), 1.0);
    // The sixth power narrows the sine to thin dark lines: a ring value of 0.5 gives 1, but 0.25
    // only 0.125.
    double grain = std::pow(std::sin(ring * M_PI), 6);
    Rgba c = light.mix(dark, 0.35 + grain * 0.35 + n.fbm(x / 40, yy / 400, 3) * 0.2);
    double seam = std::fmod(x, 180.0);
    // Darkens 1.6 units on either side of each multiple of 180, which draws the gap between
    // planks.
    if (seam < 1.6 || seam > 178.4) c = c.darker(0.45);
    return Vignette(c, x, y, w, h, 0.45);
  });
}

void Linen(Painter& p, double w, double h, unsigned seed) {
  Noise n(seed);
  Rgba base = Hex(0xCDBB98);
  PixelFill(p, [&](double x, double y) {
    // The first term uses cells narrow in x and 6 units tall, making upright threads; the second
    // swaps the axes for level ones. The offset of 999 makes the second read other cells of the
    // same noise.
    double t = (n.white(static_cast<int>(x * 1.5), static_cast<int>(y / 6)) - 0.5) * 0.07 +
               (n.white(static_cast<int>(x / 6) + 999, static_cast<int>(y * 1.5)) - 0.5) * 0.07;
    Rgba c = base.darker(0.08).mix(base, 0.5 + n.fbm(x / 200, y / 200, 3) * 0.4);
    c = t > 0 ? c.lighter(t) : c.darker(-t);
    return Vignette(c, x, y, w, h, 0.5);
  });
}

void Damask(Painter& p, double w, double h, unsigned seed, unsigned base, unsigned edge,
            const Rgba& ink) {
  FeltFill(p, w, h, base, edge, seed);
  cairo_t* c = p.cr();
  const double tile = 120;
  // Starts one tile outside the picture so that motifs crossing the edges are drawn too.
  for (double y = -tile; y < h + tile; y += tile) {
    for (double x = -tile; x < w + tile; x += tile) {
      // Odd rows shift by half a tile. The row at -120 counts as well, because -1 % 2 is -1 and so
      // not zero.
      double ox = x + (static_cast<int>(std::floor(y / tile)) % 2 ? tile / 2 : 0);
      for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(ox, y);
        p.rotate(k * M_PI / 2);
        cairo_move_to(c, 0, -4);
        cairo_curve_to(c, 10, -18, 24, -16, 30, -6);
        cairo_curve_to(c, 24, -10, 14, -8, 0, -4);
        cairo_close_path(c);
        p.circle(26, -22, 2.5);
        p.restore();
      }
      p.circle(ox, y, 5);
    }
  }
  // All motifs gather in one path and are filled once, so the translucent ink does not build up
  // motif by motif.
  p.fill(ink);
}

void Bokeh(Painter& p, double w, double h, unsigned seed) {
  Noise n(seed);
  Rgba top = Hex(0x2B2F5A), bottom = Hex(0x121630);
  PixelFill(p, [&](double x, double y) {
    Rgba c = top.mix(bottom, y / h);
    // A purple glow centred at 30% of the width and 20% of the height, mixed in by up to 0.35 and
    // gone at a distance of 0.8 in picture fractions.
    c = c.mix(Hex(0x5A3A78), Smooth(0.2, 1.0, 1 - std::hypot(x / w - 0.3, y / h - 0.2)) * 0.35);
    double v = n.fbm(x / 220, y / 220, 3) * 0.04;
    return Vignette(v > 0 ? c.lighter(v) : c.darker(-v), x, y, w, h, 0.4);
  });
  for (int i = 0; i < 26; ++i) {
    double x = n.white(i, 11) * w, y = n.white(i, 12) * h, r = 20 + n.white(i, 13) * 70;
    p.circle(x, y, r);
    p.fillRadial(x, y, r, Hex(0xA8B8FF, 0.10), Hex(0xA8B8FF, 0.02));
  }
}

// Theme landscapes: sky, a glowing sun or moon, ranges of hills from noise and optional water.
struct Scene {
  // `glow` tints the sky, the halo and the water; `body` is the outer colour of the sun or moon
  // disc.
  unsigned skyTop, skyBottom, glow, body;
  unsigned ranges[4];
  bool stars, water, snow, aurora, petals;
  double sunX, sunY;  // fractions of the picture
};

// One row per location, in order. A row left out would not fail to compile but leave a zeroed,
// black scene at the end.
const Scene kScenes[TableArt::ThemeCount] = {
    {0x27496E, 0xE8A36A, 0xFFD79A, 0xFFF1CF, {0x6E6A8E, 0x4C4E74, 0x303A58, 0x1C263C}, false, true, false, false, false, 0.68, 0.38},
    {0x0B1030, 0x2A3470, 0xB8C8FF, 0xF4F1E0, {0x2A3466, 0x1F2852, 0x151C3C, 0x0C1128}, true, false, false, false, false, 0.3, 0.2},
    {0x3A88C8, 0xF3D28A, 0xFFE9B0, 0xFFF6DC, {0xD9A35E, 0xC48848, 0xA86C34, 0x8A5426}, false, false, false, false, false, 0.75, 0.3},
    {0x5C8EC8, 0xDCEAF6, 0xFFFFFF, 0xFFFFFF, {0xAFC4DC, 0x7F98B8, 0x5A7396, 0x3C5272}, false, true, true, false, false, 0.25, 0.25},
    {0x1C2C5C, 0xF08A5A, 0xFFB070, 0xFFE3B0, {0x6A3A5E, 0x4A2848, 0x2E1A34, 0x1A0E20}, false, true, false, false, false, 0.5, 0.45},
    {0xF2B6C6, 0xFFF0E8, 0xFFFFFF, 0xFFF8F0, {0xC98AA6, 0xA86A8C, 0x7E4E6E, 0x563650}, false, false, false, false, true, 0.7, 0.22},
    {0x061428, 0x12304A, 0x7CF0B8, 0xE8FFF4, {0x163040, 0x0F2432, 0x0A1824, 0x050E16}, true, true, false, true, false, 0.8, 0.15},
    {0xE8B070, 0xF6DEA8, 0xFFE0A0, 0xFFF4D8, {0xC4682A, 0xA04E1E, 0x7A3616, 0x50220E}, false, false, false, false, false, 0.35, 0.35},
    {0x8E8AD8, 0xF2D6E8, 0xFFF0F8, 0xFFFFFF, {0x9A86C8, 0x7A66AE, 0x5C4A8E, 0x3E2F6A}, false, false, false, false, true, 0.6, 0.3},
    {0x2E9EC8, 0xB8F0E8, 0xFFFFE0, 0xFFFFF4, {0x3A9A78, 0x2A7E60, 0x1C6048, 0x104032}, false, true, false, false, false, 0.2, 0.3},
};

// Height of a range in [0, 1] along x: broad swells with sharper detail on top.
double Ridge(const Noise& n, double x, double roughness) {
  // A sum of zero gives mid height, 0.5. Tall swings are cut flat at 0 and 1, so a range stays
  // within its amplitude.
  double v = n.fbm(x, 0.5, 5) * roughness * 1.6 + std::sin(x * 1.3) * 0.3;
  return std::clamp(v * 0.5 + 0.5, 0.0, 1.0);
}

// Paints from back to front, each layer covering the last, so the order of the blocks matters.
// Location must not be negative. From 10 up the scenes repeat, but the noise seeds still follow
// the location: 12 takes scene 2 with its own hills.
void Landscape(Painter& p, int location, double w, double h) {
  const Scene& s = kScenes[location % TableArt::ThemeCount];
  Noise n(900 + location * 31), cloud(77 + location);
  double horizon = h * (h > w ? 0.56 : 0.62);
  double sx = w * s.sunX, sy = h * s.sunY * (h > w ? 0.8 : 1.0);
  double sunR = std::min(w, h) * 0.07;
  Rgba top = Hex(s.skyTop), bottom = Hex(s.skyBottom), glow = Hex(s.glow);
  PixelFill(p, [&](double x, double y) {
    double t = std::clamp(y / horizon, 0.0, 1.0);
    // The power holds the top colour longer: halfway to the horizon only 0.38 of the bottom colour
    // is mixed in. Below the horizon t stays at 1.
    Rgba c = top.mix(bottom, std::pow(t, 1.4));
    double d = std::hypot(x - sx, y - sy) / (std::min(w, h) * 0.6);
    c = c.mix(glow, std::exp(-d * d * 3.5) * 0.55);
    double cl = cloud.fbm(x / 260, y / 70, 5);
    // Only cloud noise above 0.1 shows, with at most 0.25 white at the top and 0.125 at the
    // horizon.
    c = c.mix(Hex(0xFFFFFF), std::clamp(cl - 0.1, 0.0, 0.5) * 0.5 * (1 - t * 0.5));
    if (s.aurora) {
      // A soft band around 22% of the height, waving by 40 units and fading to about a third at 60
      // units from its middle.
      double band = std::exp(-std::pow((y - h * 0.22 - std::sin(x / 140) * 40) / 60, 2));
      c = c.mix(Hex(0x5CFFB0), band * (0.35 + 0.25 * n.fbm(x / 90, 1, 3)));
    }
    return c;
  });
  cairo_t* c = p.cr();
  if (s.stars) {
    for (int i = 0; i < 260; ++i) {
      double x = n.white(i, 5) * w, y = n.white(i, 6) * horizon * 0.9, r = 0.6 + n.white(i, 7) * 1.6;
      p.circle(x, y, r);
      p.fill(Hex(0xFFFFFF, 0.35 + n.white(i, 8) * 0.6));
    }
  }
  // Sun or moon with a halo.
  p.circle(sx, sy, sunR * 2.6);
  p.fillRadial(sx, sy, sunR * 2.6, glow.withAlpha(0.45), glow.withAlpha(0));
  p.circle(sx, sy, sunR);
  p.fillRadial(sx - sunR * 0.3, sy - sunR * 0.3, sunR * 1.3, Hex(0xFFFFFF), Hex(s.body));
  // Four ranges, far to near; farther ones fade into the sky.
  for (int r = 0; r < 4; ++r) {
    // The base goes from 0.1 h above the horizon for the farthest range to 0.11 h below it for the
    // nearest, while the amplitude shrinks. Each outline closes along the bottom, so nearer ranges
    // hide the feet of farther ones.
    double base = horizon + r * h * 0.07 - h * 0.1;
    double amp = std::min(w, h) * (0.34 - r * 0.06);
    double freq = (2.2 + r * 1.1) / w;
    cairo_move_to(c, 0, h);
    // Running to w + 4 makes the last point reach the right edge even when the width is no
    // multiple of 4.
    for (double x = 0; x <= w + 4; x += 4) {
      double y = base - Ridge(n, x * freq + r * 10, 0.9 - r * 0.15) * amp;
      cairo_line_to(c, x, y);
    }
    cairo_line_to(c, w, h);
    cairo_close_path(c);
    Rgba col = Hex(s.ranges[r]);
    p.fillVertical(base - amp, h, col.lighter(0.08), col.darker(0.3));
    if (s.snow && r < 2) {
      p.save();
      cairo_move_to(c, 0, h);
      for (double x = 0; x <= w + 4; x += 4) {
        // Must stay the same formula as the outline above, since this path becomes the clip that
        // holds the snow on the slopes.
        double y = base - Ridge(n, x * freq + r * 10, 0.9 - r * 0.15) * amp;
        cairo_line_to(c, x, y);
      }
      cairo_line_to(c, w, h);
      cairo_close_path(c);
      cairo_clip(c);
      // Snow above a ragged line that follows the slopes.
      cairo_move_to(c, 0, 0);
      for (double x = 0; x <= w + 4; x += 4) {
        double line = 0.5 + 0.1 * n.fbm(x / 25 + r * 7, 3.5, 3);
        cairo_line_to(c, x, base - amp * line);
      }
      cairo_line_to(c, w, 0);
      cairo_close_path(c);
      p.fillVertical(base - amp, base - amp * 0.4, Hex(0xFFFFFF, 0.9), Hex(0xDCE8F4, 0.7));
      p.restore();
    }
  }
  if (s.water) {
    // The waterline lies just below the lowest range base, at 0.12 h against 0.11 h under the
    // horizon, and the water is painted over the hills.
    double wy = horizon + h * 0.12;
    cairo_rectangle(c, 0, wy, w, h - wy);
    Rgba wc = top.mix(bottom, 0.35).darker(0.15);
    p.fillVertical(wy, h, wc.mix(glow, 0.25), wc.darker(0.4));
    for (int i = 0; i < 60; ++i) {
      // The power crowds the glints towards the waterline: 0.5 lands at about 0.33 of the way
      // down. They scatter around the sun's x and fade out towards the bottom.
      double y = wy + std::pow(n.white(i, 21), 1.6) * (h - wy);
      double len = 20 + n.white(i, 22) * 90, x = sx + (n.white(i, 23) - 0.5) * len * 3;
      cairo_move_to(c, x - len / 2, y);
      cairo_line_to(c, x + len / 2, y);
      p.stroke(glow.withAlpha(0.35 * (1 - (y - wy) / (h - wy))), 1.6);
    }
  }
  if (s.petals) {
    for (int i = 0; i < 70; ++i) {
      double x = n.white(i, 31) * w, y = n.white(i, 32) * h, r = 2.5 + n.white(i, 33) * 4;
      p.save();
      p.translate(x, y);
      p.rotate(n.white(i, 34) * M_PI);
      p.scaleBy(1, 0.55);
      p.circle(0, 0, r);
      // The squash and turn end before the fill; the path already holds the finished ellipse.
      p.restore();
      p.fill(Hex(0xFFD6E4, 0.75));
    }
  }
  // Keep the middle calm so the cards stay readable.
  cairo_rectangle(c, 0, 0, w, h);
  // The radius is half the diagonal, so the full 0.38 of black is reached only in the corners.
  p.fillRadial(w / 2, h / 2, std::hypot(w, h) / 2, Hex(0x000000, 0.08), Hex(0x000000, 0.38));
}

// The clip is lifted before the border is stroked. The 2-unit line runs 1 unit inside the edge, so
// its full width stays within the picture.
void Rounded(Painter& p, double w, double h, const std::function<void()>& inside) {
  p.save();
  p.roundedRect(0, 0, w, h, std::min(w, h) * 0.08);
  cairo_clip(p.cr());
  inside();
  p.restore();
  p.roundedRect(1, 1, w - 2, h - 2, std::min(w, h) * 0.08 - 1);
  p.stroke(Hex(0xFFFFFF, 0.85), 2);
}

}  // namespace

void TableArt::classic(Painter& p, int index, double w, double h) {
  switch (index) {
    case 0: FeltFill(p, w, h, 0x2E8B4E, 0x0F4A26, 11); break;
    case 1: FeltFill(p, w, h, 0x2F6DB0, 0x123866, 12); break;
    case 2: FeltFill(p, w, h, 0x9A2A36, 0x4E0E18, 13); break;
    case 3: Damask(p, w, h, 14, 0x1F6E6A, 0x0B3634, Hex(0xFFFFFF, 0.045)); break;
    case 4: Wood(p, w, h, 15); break;
    case 5: Bokeh(p, w, h, 16); break;
    // Index 6 and any index outside the range get linen.
    default: Linen(p, w, h, 17); break;
  }
}

void TableArt::theme(Painter& p, int location, double w, double h) { Landscape(p, location, w, h); }

void TableArt::themeThumbnail(Painter& p, int location, double w, double h) {
  Rounded(p, w, h, [&] {
    // Render the landscape framing at a larger virtual size so hills keep their proportions.
    double k = 1280.0 / w;
    p.save();
    p.scaleBy(1 / k, 1 / k);
    Landscape(p, location, w * k, h * k);
    p.restore();
  });
}

void TableArt::classicThumbnail(Painter& p, int index, double w, double h) {
  Rounded(p, w, h, [&] {
    double k = 720.0 / w;
    p.save();
    p.scaleBy(1 / k, 1 / k);
    classic(p, index, w * k, h * k);
    p.restore();
  });
}

}  // namespace tessaly
