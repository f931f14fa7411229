#pragma once
// Interface sprites of the table and the panels: shadows, highlights, plates, buttons,
// switches, tabs, dots, the busy spinner, the guide hand and the logo.

#include "Painter.h"

#include <string>

namespace tessaly {

class UiArt {
 public:
  static void cardShadow(Painter& p, double w, double h);
  // Hint glow around a card; `empty` is the quieter ring used for the rest of a run.
  static void cardEffect(Painter& p, double w, double h, bool empty);
  // Column, collection and stock places on the table.
  static void plate(Painter& p, double w, double h, const std::string& kind);
  // Round frosted table button with a white glyph.
  static void tableButton(Painter& p, double size, const std::string& icon);
  static void noticeDot(Painter& p, double size);
  // Pointing hand; `mirrored` points up-right instead of up-left.
  static void guideHand(Painter& p, double size, bool mirrored);
  static void logo(Painter& p, double w, double h);
  // Rounded panel, header and pill buttons (meant for nine-slice stretching).
  static void panel(Painter& p, double w, double h, bool header);
  static void pillButton(Painter& p, double w, double h, unsigned colour);
  static void roundButton(Painter& p, double size, const std::string& icon, unsigned colour);
  static void toggle(Painter& p, double w, double h, bool on);
  static void choice(Painter& p, double size, bool chosen);
  static void tab(Painter& p, double w, double h, bool chosen);
  static void pageDot(Painter& p, double size, bool current);
  static void spinner(Painter& p, double size);
  static void ratingStar(Painter& p, double size, bool on);
  static void selectFrame(Painter& p, double w, double h);
  static void badge(Painter& p, double w, double h, unsigned colour, const std::string& icon);
  static void dayCell(Painter& p, double size, const std::string& kind);
  static void progressBar(Painter& p, double w, double h, bool fill);
  static void sparkle(Painter& p, double size);
  static void ribbon(Painter& p, double w, double h);
};

}  // namespace tessaly
