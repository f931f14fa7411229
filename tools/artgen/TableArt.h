#pragma once
// Full-screen pictures: the seven classic table backgrounds and the theme landscapes (two built
// in, the rest for downloadable theme packages), each in a portrait and a landscape framing.

#include "Painter.h"

namespace tessaly {

class TableArt {
 public:
  static constexpr int ClassicCount = 7;
  static constexpr int ThemeCount = 10;  // locations 0..9; 0 and 1 ship with the game

  // Classic background `index` filling a w x h design-unit picture.
  static void classic(Painter& p, int index, double w, double h);
  // Theme landscape of `location` filling a w x h picture.
  static void theme(Painter& p, int location, double w, double h);
  // A framed, rounded thumbnail of a theme for the theme map tiles.
  static void themeThumbnail(Painter& p, int location, double w, double h);
  // A rounded thumbnail of a classic background for the style panel.
  static void classicThumbnail(Painter& p, int index, double w, double h);
};

}  // namespace tessaly
