/*
 * Fills an art catalog with the pictures to be made, each entry being a path-like name, a width
 * and height in design units, a scale, and a callback that draws it. Six helpers, one per group,
 * loop over styles, themes and icon names to build the names, and hand the drawing itself to the
 * art classes. Callbacks copy the loop values they need, so none depends on a loop variable that
 * has since changed.
 */
#include "ResourceList.h"

#include "AppIcon.h"
#include "CardBack.h"
#include "CardFace.h"
#include "TableArt.h"
#include "TrophyArt.h"
#include "UiArt.h"

#include <string>
#include <tuple>

namespace tessaly {

namespace {

// Short name for the scale used all through the lists; some entries below pass 2 or another scale
// instead.
constexpr double S = ResourceList::SpriteScale;
// Full-screen pictures are drawn at 1.5 pixels per canvas unit: 1080 x 1920 in portrait.
constexpr double ScreenScale = 1.5;

// Prefixes end in a slash because file names are appended as they are. They are built during
// static initialisation, so registration must not run from another file's static initialiser.
const std::string kGameScreen = "Textures/GameScreen/GamePage_Solitaire/";
const std::string kNewGamePage = "Textures/GameScreen/NewGamePage/";
const std::string kStandCard = "Textures/GameScreen/StandCard1/";
const std::string kSetting = "Textures/Setting/";
const std::string kQuit = "Textures/QuitScreen/";
const std::string kDaily = "Textures/DailyChallenge/DailyChallenge/";
const std::string kWin = "Textures/WinGame/WinGame/";

void AddScreens(ArtCatalog& cat) {
  for (int i = 0; i < TableArt::ClassicCount; ++i) {
    std::string base = "Textures/GameScreen/background_" + std::to_string(i);
    cat.add(base + "_v", 720, 1280, ScreenScale, [i](Painter& p) { TableArt::classic(p, i, 720, 1280); });
    // Landscape is drawn afresh with the sides swapped, not turned from portrait; 1280 x 720 units
    // make 1920 x 1080 pixels.
    cat.add(base + "_h", 1280, 720, ScreenScale, [i](Painter& p) { TableArt::classic(p, i, 1280, 720); });
  }
  for (int l = 0; l < TableArt::ThemeCount; ++l) {
    // Locations 0 and 1 ship with the game; the others go into theme packages.
    std::string v = l < 2 ? "Textures/WorldmapBg/Worldmap_" + std::to_string(l) + "_v"
                          : "ServerThemes/theme" + std::to_string(l) + "/vertical";
    // Same split as the portrait name: location 1 gives Worldmap_1_h, location 2 gives
    // theme2/horizontal.
    std::string h = l < 2 ? "Textures/WorldmapBg/Worldmap_" + std::to_string(l) + "_h"
                          : "ServerThemes/theme" + std::to_string(l) + "/horizontal";
    cat.add(v, 720, 1280, ScreenScale, [l](Painter& p) { TableArt::theme(p, l, 720, 1280); });
    cat.add(h, 1280, 720, ScreenScale, [l](Painter& p) { TableArt::theme(p, l, 1280, 720); });
    std::string thumb = l < 2 ? "Textures/WorldmapBg/themeindex" + std::to_string(l)
                              : "ServerThemes/themethumbnail/themeindex" + std::to_string(l);
    cat.add(thumb, 320, 200, 2, [l](Painter& p) { TableArt::themeThumbnail(p, l, 320, 200); });
  }
  for (int i = 0; i < TableArt::ClassicCount; ++i) {
    // 160 x 284 keeps close to the 9:16 shape of the full portrait table, and scale 2 makes it 320
    // x 568 pixels.
    cat.add(kSetting + "bg_thumb_" + std::to_string(i), 160, 284, 2,
            [i](Painter& p) { TableArt::classicThumbnail(p, i, 160, 284); });
  }
}

void AddCards(ArtCatalog& cat) {
  // Styles count from 1, and the number goes both into file names and into the drawing call. One
  // style adds 52 faces and one preview.
  for (int style = 1; style <= CardFace::StyleCount; ++style) {
    // A face's folder depends on its style: 1 and 2 share one, later styles go in the other.
    const std::string& dir = style <= 2 ? kGameScreen : kStandCard;
    for (int s = 0; s < 4; ++s) {
      // Relies on the enum giving its four suits the values 0 to 3.
      Suit suit = static_cast<Suit>(s);
      for (int n = 1; n <= 13; ++n) {
        // Style and number follow the suit: style 2 and a king end in 2_13.
        std::string name = dir + SuitShape::name(suit) + std::to_string(style) + "_" + std::to_string(n);
        cat.add(name, CardFace::Width, CardFace::Height, S,
                [style, suit, n](Painter& p) { CardFace::draw(p, style, suit, n); });
      }
    }
    // Style preview for the face page of the style panel: ace, king and queen fanned out.
    cat.add(kSetting + "face_style_" + std::to_string(style), 200, 170, 2, [style](Painter& p) {
      const Suit suits[3] = {Suit::Heart, Suit::Spade, Suit::Diamond};
      const int numbers[3] = {1, 13, 12};
      // Later cards cover earlier ones, so the queen ends on top. Each restore undoes that card's
      // turn before the next.
      for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(100, 150);
        p.rotate((i - 1) * 0.3);
        // With the 1.1 zoom below, 0.55 of the width is half the card, so the pivot is on its
        // centre line; 1.05 of the height puts the bottom edge 0.05 of a height past the pivot.
        p.translate(-CardFace::Width * 0.55, -CardFace::Height * 1.05);
        p.scaleBy(1.1, 1.1);
        // Painted before the face, which then covers all but the part sticking out. The plain
        // cairo_fill uses the opaque source softShadow sets up.
        p.softShadow([](Painter& q) { q.roundedRect(0, 0, CardFace::Width, CardFace::Height, 6); cairo_fill(q.cr()); },
                     3, 1, 2, Hex(0x000000, 0.35));
        CardFace::draw(p, style, suits[i], numbers[i]);
        p.restore();
      }
    });
  }
  for (int b = 0; b < CardBack::Count; ++b) {
    cat.add(kGameScreen + "bg_cardback_" + std::to_string(b), CardFace::Width, CardFace::Height, S,
            [b](Painter& p) { CardBack::draw(p, b); });
  }
  cat.add(kGameScreen + "card_shadow", 102.5, 156, S, [](Painter& p) { UiArt::cardShadow(p, 102.5, 156); });
  cat.add(kGameScreen + "cardEffect", 118, 154, S, [](Painter& p) { UiArt::cardEffect(p, 118, 154, false); });
  cat.add(kGameScreen + "cardEffect_empty", 118, 154, S, [](Painter& p) { UiArt::cardEffect(p, 118, 154, true); });
}

void AddTable(ArtCatalog& cat) {
  for (const char* kind : {"column", "collect", "stock"}) {
    // Wrapped in std::string so == compares letters, not pointers. The kind picks the file name
    // here and also goes to the drawing as it is.
    std::string name = std::string(kind) == "column" ? "column_plate"
                       : std::string(kind) == "collect" ? "collect_plate" : "stock_button";
    std::string k = kind;
    cat.add(kNewGamePage + name, CardFace::Width, CardFace::Height, S,
            [k](Painter& p) { UiArt::plate(p, CardFace::Width, CardFace::Height, k); });
  }
  for (const char* icon : {"newgame", "undo", "hint", "settings", "style", "daily", "home"}) {
    // The string is copied into the callback. The same word names the file and is passed to the
    // drawing, so a change to it changes both.
    std::string i = icon;
    cat.add(kNewGamePage + "btn_" + i, 80, 80, S, [i](Painter& p) { UiArt::tableButton(p, 80, i); });
  }
  cat.add(kNewGamePage + "red_point", 22, 22, S, [](Painter& p) { UiArt::noticeDot(p, 22); });
  // The still-winnable mark: yes, no, not known.
  const std::tuple<const char*, const char*, unsigned> marks[] = {
      {"winnable_yes", "check", 0x3FB950}, {"winnable_no", "close", 0xE0444E},
      {"winnable_unknown", "question", 0x8A94A2}};
  for (auto [name, icon, colour] : marks) {
    // Lambdas can't portably capture structured bindings, so the values go into plain locals
    // first.
    std::string i = icon;
    unsigned c = colour;
    cat.add(kNewGamePage + name, 44, 44, S, [i, c](Painter& p) { UiArt::roundButton(p, 44, i, c); });
  }
  cat.add(kNewGamePage + "guide", 96, 96, S, [](Painter& p) { UiArt::guideHand(p, 96, false); });
  cat.add(kNewGamePage + "guide1", 96, 96, S, [](Painter& p) { UiArt::guideHand(p, 96, true); });
  cat.add(kNewGamePage + "logo", 600, 300, 2, [](Painter& p) { UiArt::logo(p, 600, 300); });
}

void AddPanels(ArtCatalog& cat) {
  cat.add(kSetting + "select_a", 56, 56, S, [](Painter& p) { UiArt::choice(p, 56, false); });
  cat.add(kSetting + "select_b", 56, 56, S, [](Painter& p) { UiArt::choice(p, 56, true); });
  cat.add(kSetting + "switch_off", 104, 56, S, [](Painter& p) { UiArt::toggle(p, 104, 56, false); });
  cat.add(kSetting + "switch_on", 104, 56, S, [](Painter& p) { UiArt::toggle(p, 104, 56, true); });
  cat.add(kSetting + "panel_bg", 240, 240, S, [](Painter& p) { UiArt::panel(p, 240, 240, false); });
  cat.add(kSetting + "panel_header", 240, 96, S, [](Painter& p) { UiArt::panel(p, 240, 96, true); });
  const std::pair<const char*, unsigned> pills[] = {
      {"btn_green", 0x3FB950}, {"btn_blue", 0x3A78E0}, {"btn_orange", 0xF29A1F},
      {"btn_red", 0xE0444E}, {"btn_gray", 0x9AA4B2}, {"btn_purple", 0x8A5CD8}};
  for (auto [name, colour] : pills) {
    unsigned c = colour;
    cat.add(kSetting + name, 300, 100, S, [c](Painter& p) { UiArt::pillButton(p, 300, 100, c); });
  }
  cat.add(kSetting + "btn_close", 72, 72, S, [](Painter& p) { UiArt::roundButton(p, 72, "close", 0xE0444E); });
  // btn_back and btn_prev hold the same picture under two names; a change to one call doesn't
  // reach the other.
  cat.add(kSetting + "btn_back", 72, 72, S, [](Painter& p) { UiArt::roundButton(p, 72, "back", 0x3A78E0); });
  cat.add(kSetting + "btn_prev", 72, 72, S, [](Painter& p) { UiArt::roundButton(p, 72, "back", 0x3A78E0); });
  cat.add(kSetting + "btn_next", 72, 72, S, [](Painter& p) { UiArt::roundButton(p, 72, "next", 0x3A78E0); });
  cat.add(kSetting + "tab_on", 180, 72, S, [](Painter& p) { UiArt::tab(p, 180, 72, true); });
  cat.add(kSetting + "tab_off", 180, 72, S, [](Painter& p) { UiArt::tab(p, 180, 72, false); });
  cat.add(kSetting + "dot_on", 24, 24, S, [](Painter& p) { UiArt::pageDot(p, 24, true); });
  cat.add(kSetting + "dot_off", 24, 24, S, [](Painter& p) { UiArt::pageDot(p, 24, false); });
  cat.add(kSetting + "spinner", 120, 120, S, [](Painter& p) { UiArt::spinner(p, 120); });
  cat.add(kSetting + "star_on", 72, 72, S, [](Painter& p) { UiArt::ratingStar(p, 72, true); });
  cat.add(kSetting + "star_off", 72, 72, S, [](Painter& p) { UiArt::ratingStar(p, 72, false); });
  cat.add(kSetting + "select_frame", 240, 240, S, [](Painter& p) { UiArt::selectFrame(p, 240, 240); });
  cat.add(kSetting + "lock", 96, 44, S, [](Painter& p) { UiArt::badge(p, 96, 44, 0x5A6472, "lock"); });
  cat.add(kSetting + "in_use", 96, 44, S, [](Painter& p) { UiArt::badge(p, 96, 44, 0x3FB950, "check"); });
  for (const char* icon : {"sound", "rules", "stats", "share", "rate", "mail", "notify", "hand",
                           "orientation", "style", "daily", "play", "settings", "home", "hint",
                           "undo", "newgame", "check"}) {
    std::string i = icon;
    cat.add(kSetting + "icon_" + i, 56, 56, S, [i](Painter& p) {
      // Orange for rate, green for share, blue for the rest; a new word in the list gets blue
      // unless named here.
      UiArt::roundButton(p, 56, i, i == "rate" ? 0xF29A1F : i == "share" ? 0x3FB950 : 0x3A78E0);
    });
  }
  // Same call as panel_bg, stored again under the quit screen's folder.
  cat.add(kQuit + "quit_panel", 240, 240, S, [](Painter& p) { UiArt::panel(p, 240, 240, false); });
  cat.add(kQuit + "quit_icon", 96, 96, S, [](Painter& p) { UiArt::roundButton(p, 96, "close", 0xE0444E); });
}

void AddTrophies(ArtCatalog& cat) {
  cat.add(kDaily + "crown", 64, 56, S, [](Painter& p) { TrophyArt::crown(p, 64, 56, Metal::Gold, false, false); });
  cat.add(kDaily + "crown_gray", 64, 56, S, [](Painter& p) { TrophyArt::crown(p, 64, 56, Metal::Gray, false, false); });
  const Metal cups[4] = {Metal::Gray, Metal::Gold, Metal::Silver, Metal::Bronze};
  // The array index becomes the file number: cup_L_0 is gray, 1 gold, 2 silver, 3 bronze.
  // Reordering the array swaps pictures under unchanged names.
  for (int i = 0; i < 4; ++i) {
    Metal m = cups[i];
    cat.add(kDaily + "cup_L_" + std::to_string(i), 120, 140, S, [m](Painter& p) { TrophyArt::cup(p, 120, 140, m); });
  }
  for (const char* kind : {"day", "today", "selected", "done"}) {
    std::string k = kind;
    cat.add(kDaily + "cell_" + k, 84, 84, S, [k](Painter& p) { UiArt::dayCell(p, 84, k); });
  }
  cat.add(kDaily + "progress_bg", 420, 28, S, [](Painter& p) { UiArt::progressBar(p, 420, 28, false); });
  cat.add(kDaily + "progress_fill", 420, 28, S, [](Painter& p) { UiArt::progressBar(p, 420, 28, true); });
  cat.add(kDaily + "arrow_left", 64, 64, S, [](Painter& p) { UiArt::roundButton(p, 64, "back", 0x3A78E0); });
  cat.add(kDaily + "arrow_right", 64, 64, S, [](Painter& p) { UiArt::roundButton(p, 64, "next", 0x3A78E0); });
  // These three differ only in metal and two flags, and the names don't tell which, so name and
  // arguments must be kept in step.
  cat.add(kWin + "win_crow", 300, 240, S, [](Painter& p) { TrophyArt::crown(p, 300, 240, Metal::Silver, true, false); });
  cat.add(kWin + "win_crow1", 300, 240, S, [](Painter& p) { TrophyArt::crown(p, 300, 240, Metal::Gold, true, true); });
  cat.add(kWin + "win_crow2", 300, 240, S, [](Painter& p) { TrophyArt::crown(p, 300, 240, Metal::Gold, false, true); });
  cat.add(kWin + "win_ribbon", 560, 120, S, [](Painter& p) { UiArt::ribbon(p, 560, 120); });
  cat.add(kWin + "spark", 48, 48, S, [](Painter& p) { UiArt::sparkle(p, 48); });
  cat.add(kWin + "win_panel", 240, 240, S, [](Painter& p) { UiArt::panel(p, 240, 240, false); });
}

// The application icon at every size the desktop's icon theme asks for, laid out as the theme
// folder itself so it installs as it is.
void AddAppIcons(ArtCatalog& cat) {
  for (int pixels : AppIcon::PixelSizes) {
    const std::string size = std::to_string(pixels) + "x" + std::to_string(pixels);
    // Folder and scale both come from the pixel count: 48 would give
    // Icons/hicolor/48x48/apps/tessaly, with the design size unchanged.
    cat.add("Icons/hicolor/" + size + "/apps/tessaly", AppIcon::Size, AppIcon::Size,
            pixels / AppIcon::Size, [](Painter& p) { AppIcon::draw(p); });
  }
}

}  // namespace

// No helper reads what another added, so reordering these calls changes no picture; a new group
// needs its call here.
void ResourceList::addAll(ArtCatalog& catalog) {
  // Largest first, so the worker threads finish together.
  AddScreens(catalog);
  AddCards(catalog);
  AddTable(catalog);
  AddPanels(catalog);
  AddTrophies(catalog);
  AddAppIcons(catalog);
}

}  // namespace tessaly
