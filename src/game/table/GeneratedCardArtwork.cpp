/*
 * Paints card pictures pixel by pixel in memory and turns them into textures when they are first
 * asked for. GetSprite maps a group and name to a drawing method, which paints a Canvas32 from the
 * back layer to the front, uploads it and keeps the Sprite in a member, so later requests reuse
 * the texture. The TablePicture it returns pairs that sprite with a design size that is separate
 * from the pixel size: a face is drawn at 100×144 pixels but reported as 92×132 units. Names
 * without a drawing give an empty TablePicture.
 */
#include "game/table/GeneratedCardArtwork.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Renderer.h"

namespace tessaly {

namespace {

// Straight-alpha ARGB picture with a few drawing helpers; shapes are supersampled so edges
// stay smooth at the sizes cards are drawn.
class Canvas32 {
 public:
  // Pixels start at 0, fully transparent, so whatever a shape leaves out, such as the area outside
  // a rounded corner, stays see-through in the texture.
  Canvas32(int w, int h) : w_(w), h_(h), pixels_(static_cast<std::size_t>(w * h), 0) {}

  int Width() const { return w_; }
  int Height() const { return h_; }
  const std::uint32_t* Data() const { return pixels_.data(); }

  // Blends colour over pixel (x, y) with coverage 0..1.
  void Blend(int x, int y, Color c, float coverage) {
    // Shapes may reach past the canvas edge; those pixels are dropped here rather than written out
    // of bounds.
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0) return;
    std::uint32_t& p = pixels_[static_cast<std::size_t>(y * w_ + x)];
    // Source-over blending for straight alpha: colours are weighted by their alpha and divided by
    // the resulting alpha. Black at alpha 22 laid twice on an empty pixel gives 0.086 + 0.086 ×
    // 0.914 = 0.165, stored as 42.
    float sa = (c.a / 255.0f) * std::min(coverage, 1.0f);
    float da = ((p >> 24) & 255) / 255.0f;
    float oa = sa + da * (1 - sa);
    auto channel = [&](int shift, std::uint8_t s) {
      float d = ((p >> shift) & 255) / 255.0f;
      // The result's alpha is 0 when a fully transparent colour lands on an empty pixel; the test
      // avoids dividing by it.
      float o = oa > 0 ? (s / 255.0f * sa + d * da * (1 - sa)) / oa : 0;
      return static_cast<std::uint32_t>(std::lround(o * 255)) << shift;
    };
    p = (static_cast<std::uint32_t>(std::lround(oa * 255)) << 24) | channel(16, c.r) |
        channel(8, c.g) | channel(0, c.b);
  }

  // Fills where inside(x, y) holds, 4×4 samples a pixel, within the box.
  void Fill(float x0, float y0, float x1, float y1, Color c,
            const std::function<bool(float, float)>& inside) {
    // The upper bound is cut to a whole number and raised by one so that a partly covered last
    // pixel is still visited. A box from 1.5 to 98.5 visits pixels 1 to 98.
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(h_, static_cast<int>(y1) + 1); ++y) {
      for (int x = std::max(0, static_cast<int>(x0)); x < std::min(w_, static_cast<int>(x1) + 1); ++x) {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy) {
          for (int sx = 0; sx < 4; ++sx) {
            // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel in both directions. Eight hits out
            // of 16 give coverage 0.5, which is what softens the edges.
            if (inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4)) ++hits;
          }
        }
        Blend(x, y, c, hits / 16.0f);
      }
    }
  }

  void RoundRect(float x, float y, float w, float h, float r, Color c) {
    Fill(x, y, x + w, y + h, c, [=](float px, float py) {
      // The clamp finds the nearest point of the box shrunk by r, and the pixel is inside when it
      // lies within r of that point. This rounds the corners and leaves the sides straight. Both w
      // and h must be at least 2r, or the clamp bounds cross, which std::clamp does not allow.
      float cx = std::clamp(px, x + r, x + w - r);
      float cy = std::clamp(py, y + r, y + h - r);
      return px >= x && px <= x + w && py >= y && py <= y + h &&
             (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
    });
  }

 private:
  int w_, h_;
  std::vector<std::uint32_t> pixels_;
};

// Suit shapes in a unit box: u right, v down, both -1..1.
bool InHeart(float u, float v) {
  // The heart curve (x² + y² − 1)³ − x²y³ ≤ 0 has y pointing up, so v is negated. The scale and
  // shift fit it to the unit box: the lower tip at y = −1 comes out at v = 1.
  float x = u * 1.15f, y = -v * 1.15f + 0.15f;
  float a = x * x + y * y - 1;
  return a * a * a - x * x * y * y * y <= 0;
}
bool InDiamond(float u, float v) { return std::fabs(u) / 0.78f + std::fabs(v) <= 1; }
bool InSpade(float u, float v) {
  // The body is the heart turned upside down, its tip at about v = −0.75. The stem widens
  // downward, from a half-width of 0.08 at v = 0.25 to about 0.4 at v = 0.95.
  bool body = InHeart(u, -v * 1.1f + 0.18f);
  bool stem = v > 0.25f && v < 0.95f && std::fabs(u) < 0.08f + (v - 0.25f) * 0.45f;
  return body || stem;
}
bool InClub(float u, float v) {
  auto disc = [&](float cx, float cy, float r) {
    return (u - cx) * (u - cx) + (v - cy) * (v - cy) <= r * r;
  };
  bool stem = v > 0.1f && v < 0.95f && std::fabs(u) < 0.07f + (v - 0.1f) * 0.4f;
  // The three leaves leave a gap around the middle; the small disc at (0, 0.05) closes it.
  return disc(0, -0.45f, 0.4f) || disc(-0.45f, 0.15f, 0.4f) || disc(0.45f, 0.15f, 0.4f) ||
         disc(0, 0.05f, 0.2f) || stem;
}

std::function<bool(float, float)> SuitShape(CardSuit suit) {
  switch (suit) {
    case CardSuit::Heart:
      return InHeart;
    case CardSuit::Diamond:
      return InDiamond;
    case CardSuit::Club:
      return InClub;
    default:
      return InSpade;
  }
}

void DrawSuit(Canvas32& canvas, CardSuit suit, float cx, float cy, float half, Color c) {
  auto shape = SuitShape(suit);
  // Maps canvas pixels to the shape's unit box: half is half the side in pixels, so cx + half
  // becomes u = 1.
  canvas.Fill(cx - half, cy - half, cx + half, cy + half, c, [=](float x, float y) {
    return shape((x - cx) / half, (y - cy) / half);
  });
}

// 5×7 glyphs of the ranks, seven rows of five.
const char* Glyph(char ch) {
  switch (ch) {
    case 'A': return " ### #   ##   #######   ##   ##   #";
    case 'J': return "  ###   #    #    #    # #  #  ##  ";
    case 'Q': return " ### #   ##   ##   ## # ##  #  ## #";
    case 'K': return "#   ##  # # #  ##   # #  #  # #   #";
    case '0': return " ### #   ##  ### # ###  ##   # ### ";
    case '1': return "  #   ##    #    #    #    #   ### ";
    case '2': return " ### #   #    #   #   #   #   #####";
    case '3': return " ### #   #    #  ##     ##   # ### ";
    case '4': return "   #   ##  # # #  # #####   #    # ";
    case '5': return "######    ####     #    ##   # ### ";
    case '6': return " ### #    #    #### #   ##   # ### ";
    case '7': return "#####    #   #   #   #    #    #   ";
    case '8': return " ### #   ##   # ### #   ##   # ### ";
    case '9': return " ### #   ##   # ####    #    # ### ";
    default: return "";
  }
}

std::string RankText(int number) {
  switch (number) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(number);
  }
}

void DrawText(Canvas32& canvas, const std::string& text, float x, float y, float cell, Color c) {
  float advance = 0;
  for (char ch : text) {
    std::string rows = Glyph(ch);
    // A character without a glyph gives an empty string; padding it to 35 makes it a blank and
    // keeps the indexing below in range.
    rows.resize(35, ' ');
    for (int row = 0; row < 7; ++row) {
      for (int col = 0; col < 5; ++col) {
        if (rows[static_cast<std::size_t>(row * 5 + col)] != '#') continue;
        float px = x + advance + col * cell, py = y + row * cell;
        // The ranges are half-open, so a sample on the border of two neighbouring cells counts for
        // one of them.
        canvas.Fill(px, py, px + cell, py + cell, c, [=](float sx, float sy) {
          return sx >= px && sx < px + cell && sy >= py && sy < py + cell;
        });
      }
    }
    // A glyph is five cells wide plus one cell of space. Longer texts are tightened: for "10" at
    // cell 3.4 the 0 starts 6 × 3.4 × 0.85 = 17.3 pixels after the 1.
    advance += 6 * cell * (text.size() > 1 ? 0.85f : 1);
  }
}

Sprite Upload(Renderer& renderer, const Canvas32& canvas) {
  TextureId id = renderer.CreateTexture(canvas.Width(), canvas.Height(), canvas.Data());
  return Sprite::Whole(id, SizeI{canvas.Width(), canvas.Height()});
}

constexpr Color kRed{196, 28, 44, 255};
constexpr Color kBlack{24, 26, 36, 255};

// Design sizes in canvas units, the same as the built artwork's.
constexpr Vec2 kCardSize{92, 132};
constexpr Vec2 kShadowSize{102.5f, 156};
constexpr Vec2 kHighlightSize{118, 154};

// "heart3_12" → heart, 12; false for anything else.
bool ParseFaceName(std::string_view name, CardSuit& suit, int& number) {
  static constexpr std::pair<std::string_view, CardSuit> kSuits[] = {
      {"spade", CardSuit::Spade}, {"heart", CardSuit::Heart},
      {"club", CardSuit::Club}, {"diamond", CardSuit::Diamond}};
  for (auto [word, s] : kSuits) {
    // What stands between the suit word and the underscore is not looked at, so "heart_12" and
    // "heart3_12" give the same face.
    if (name.substr(0, word.size()) != word) continue;
    auto bar = name.find('_');
    if (bar == std::string_view::npos || bar + 1 >= name.size()) return false;
    int n = 0;
    for (char c : name.substr(bar + 1)) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + (c - '0');
      // Checked after each digit, so a long row of digits is refused before n can overflow.
      if (n > 13) return false;
    }
    if (n < 1) return false;
    // The outputs are written after the whole name has passed, so a refused name leaves the
    // caller's values untouched.
    suit = s;
    number = n;
    return true;
  }
  return false;
}

}  // namespace

TablePicture GeneratedCardArtwork::GetSprite(std::string_view group, std::string_view name) {
  if (group.empty() || name.empty()) {
    Log("Get Sprite is error: " + std::string(group) + "/" + std::string(name));
    return {};
  }
  CardSuit suit{};
  int number = 0;
  // A name that is not a face falls through to the fixed names below.
  if ((group == "GameScreen" || group == "StandardCard") && ParseFaceName(name, suit, number)) {
    return {Face(suit, number), kCardSize};
  }
  if (group == "GameScreen") {
    if (name.substr(0, 12) == "bg_cardback_") return {Back(), kCardSize};
    if (name == "card_shadow") return {Shadow(), kShadowSize};
    if (name == "cardEffect") return {Highlight(true), kHighlightSize};
    if (name == "cardEffect_empty") return {Highlight(false), kHighlightSize};
  }
  if (group == "NewGamePage" &&
      (name == "column_plate" || name == "collect_plate" || name == "stock_button")) {
    return {Plate(), kCardSize};
  }
  // Icons and the rest have no drawn stand-in; callers fall back to plain shapes.
  return {};
}

TablePicture GeneratedCardArtwork::GetPicture(std::string_view) { return {}; }

Sprite GeneratedCardArtwork::Face(CardSuit suit, int number) {
  auto key = std::make_pair(static_cast<int>(suit), number);
  // A full-card rectangle alone tests 100 × 144 × 16 = 230,400 points, so a face is drawn once and
  // then served from the map.
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  const int w = CardWidth, h = CardHeight;
  Canvas32 canvas(w, h);
  // The near-white card is inset by 1.5 pixels over a grey one, and the strip left showing forms
  // the border.
  canvas.RoundRect(0, 0, w, h, 9, Color{150, 150, 158, 255});
  canvas.RoundRect(1.5f, 1.5f, w - 3, h - 3, 8, Color{253, 253, 250, 255});
  Color ink = CardColorOf(suit) == "Red" ? kRed : kBlack;
  std::string rank = RankText(number);
  float cell = rank.size() > 1 ? 3.4f : 4.0f;
  DrawText(canvas, rank, 7, 8, cell, ink);
  DrawSuit(canvas, suit, 17, 49, 10, ink);
  DrawSuit(canvas, suit, w * 0.62f, h * 0.64f, 26, ink);
  if (number > 10) {
    // Court cards carry a framed panel so they read apart from the pips at a glance.
    canvas.RoundRect(w * 0.36f, h * 0.34f, w * 0.54f, h * 0.58f, 6,
                     Color{ink.r, ink.g, ink.b, 40});
    DrawSuit(canvas, suit, w * 0.62f, h * 0.64f, 22, ink);
  }
  Sprite sprite = Upload(renderer_, canvas);
  faces_[key] = sprite;
  return sprite;
}

Sprite GeneratedCardArtwork::Back() {
  if (back_.Valid()) return back_;
  const int w = CardWidth, h = CardHeight;
  Canvas32 canvas(w, h);
  canvas.RoundRect(0, 0, w, h, 9, Color{250, 250, 250, 255});
  canvas.RoundRect(5, 5, w - 10, h - 10, 6, Color{32, 74, 150, 255});
  // A lattice of small diamonds.
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 6; ++col) {
      // Odd rows shift by 7, about half the 14.5 step, to stagger the lattice. Their sixth diamond
      // would sit at 93.5, past the limit of 90, and is skipped; in even rows it sits at 86.5 and
      // stays.
      float cx = 14 + col * 14.5f + (row % 2) * 7.0f, cy = 15 + row * 14.5f;
      if (cx > w - 10 || cy > h - 10) continue;
      DrawSuit(canvas, CardSuit::Diamond, cx, cy, 5, Color{90, 140, 215, 255});
    }
  }
  back_ = Upload(renderer_, canvas);
  return back_;
}

Sprite GeneratedCardArtwork::Shadow() {
  if (shadow_.Valid()) return shadow_;
  Canvas32 canvas(CardWidth + 8, CardHeight + 12);
  // The four layers shrink by a pixel a side and add up, so the shadow is faint at the rim (alpha
  // 22) and reaches about 77 in the middle.
  for (int i = 0; i < 4; ++i) {
    canvas.RoundRect(static_cast<float>(i), static_cast<float>(i) + 2, CardWidth + 8 - 2.0f * i,
                     CardHeight + 10 - 2.0f * i, 12, Color{0, 0, 0, 22});
  }
  shadow_ = Upload(renderer_, canvas);
  return shadow_;
}

Sprite GeneratedCardArtwork::Highlight(bool first) {
  // Bound by reference, so the upload below is stored in whichever of the two cached sprites was
  // asked for.
  Sprite& sprite = first ? highlight_ : highlightEmpty_;
  if (sprite.Valid()) return sprite;
  Canvas32 canvas(CardWidth + 12, CardHeight + 12);
  Color glow{255, 214, 64, 255};
  for (int i = 0; i < 6; ++i) {
    // Inner layers are stronger: alpha runs from 40 to 190 for the first card's glow and from 20
    // to 110 for the paler one.
    glow.a = static_cast<std::uint8_t>(first ? 40 + i * 30 : 20 + i * 18);
    canvas.RoundRect(static_cast<float>(i), static_cast<float>(i), CardWidth + 12 - 2.0f * i,
                     CardHeight + 12 - 2.0f * i, 13 - i, glow);
  }
  sprite = Upload(renderer_, canvas);
  return sprite;
}

Sprite GeneratedCardArtwork::Plate() {
  if (plate_.Valid()) return plate_;
  Canvas32 canvas(CardWidth, CardHeight);
  canvas.RoundRect(0, 0, CardWidth, CardHeight, 9, Color{255, 255, 255, 70});
  canvas.RoundRect(3, 3, CardWidth - 6, CardHeight - 6, 7, Color{0, 40, 20, 60});
  plate_ = Upload(renderer_, canvas);
  return plate_;
}

}  // namespace tessaly
