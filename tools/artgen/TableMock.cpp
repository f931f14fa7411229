/*
 * Composes a sample game table from the built PNG files, to show the cards, backs and background
 * together. write() loads the shared pictures once and each face as needed, Put() scales them into
 * place, and the result is saved as one PNG. Cards are painted from the top of a column down, so
 * each covers the one before.
 */
#include "TableMock.h"

#include "Painter.h"

#include <filesystem>
#include <string>

namespace tessaly {

namespace {

cairo_surface_t* Load(const std::string& root, const std::string& name) {
  std::string file = (std::filesystem::path(root) / (name + ".png")).string();
  return cairo_image_surface_create_from_png(file.c_str());
}

// Paints a picture into (x, y, w, h); `tint` multiplies it like the game's grey mask.
void Put(cairo_t* cr, cairo_surface_t* img, double x, double y, double w, double h, double tint) {
  // A picture that failed to load is skipped, leaving a gap instead of stopping the mock-up.
  if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) return;
  double iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / iw, h / ih);
  cairo_set_source_surface(cr, img, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  if (tint < 1) {
    // Multiplying through the picture's own alpha darkens just the card; the table behind its
    // transparent corners keeps its colour.
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_rgba(cr, tint, tint, tint, 1);
    cairo_mask_surface(cr, img, 0, 0);
  }
  cairo_restore(cr);
}

}  // namespace

// The result tells only whether the PNG was written; missing pictures do not make it false.
bool TableMock::write(const std::string& out, const std::string& root, int faceStyle, int back,
                      const std::string& background, bool landscape) {
  const int W = landscape ? 1280 : 720, H = landscape ? 720 : 1280;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
  cairo_t* cr = cairo_create(s);
  cairo_surface_t* bg = Load(root, background);
  Put(cr, bg, 0, 0, W, H, 1);
  cairo_surface_destroy(bg);
  const std::string group = faceStyle <= 2 ? "Textures/GameScreen/GamePage_Solitaire/"
                                           : "Textures/GameScreen/StandCard1/";
  cairo_surface_t* backImg = Load(root, "Textures/GameScreen/GamePage_Solitaire/bg_cardback_" + std::to_string(back));
  cairo_surface_t* shadow = Load(root, "Textures/GameScreen/GamePage_Solitaire/card_shadow");
  cairo_surface_t* plate = Load(root, "Textures/GameScreen/NewGamePage/column_plate");
  const double cw = landscape ? 92 : 66, ch = landscape ? 132 : 95;
  // In portrait the ten columns run from 7.5 to 712.5 of 720, so they are centred. In landscape
  // they start at 14 and end at 1114, leaving room on the right.
  const double dx = landscape ? 112 : 71, x0 = landscape ? 640 - 580 - cw / 2 : 360 - 319.5 - cw / 2;
  const double y0 = landscape ? 110 : 200;
  const double sw = landscape ? 102.5 : 76, sh = landscape ? 156 : 105;
  const char* suits[4] = {"spade", "heart", "club", "diamond"};
  for (int c = 0; c < 10; ++c) {
    double x = x0 + c * dx;
    Put(cr, plate, x, y0, cw, ch, 1);
    // The tenth column stays empty to show the bare plate.
    if (c == 9) continue;
    int down = 5 - c % 4, up = 3 + c % 5;
    double y = y0;
    for (int i = 0; i < down; ++i, y += 10) Put(cr, backImg, x, y, cw, ch, 1);
    for (int i = 0; i < up; ++i) {
      // Ranks fall by one per card and wrap from 1 to 13: column 3 shows 4, 3, 2, 1, 13, 12.
      int number = 13 - ((c * 3 + i) % 13);
      // The last two cards keep full brightness and 40 units of spacing; those above are dimmed to
      // 199/255 and packed at 25.
      bool movable = i >= up - 2;
      std::string name = group + suits[(c + i) % 4] + std::to_string(faceStyle) + "_" + std::to_string(number);
      cairo_surface_t* face = Load(root, name);
      // The shadow is larger than the card, so half the difference on each side centres it.
      Put(cr, shadow, x - (sw - cw) / 2, y - (sh - ch) / 2, sw, sh, 1);
      Put(cr, face, x, y, cw, ch, movable ? 1 : 199.0 / 255);
      cairo_surface_destroy(face);
      y += movable ? 40 : 25;
    }
  }
  cairo_surface_destroy(backImg);
  cairo_surface_destroy(shadow);
  cairo_surface_destroy(plate);
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(s, out.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace tessaly
