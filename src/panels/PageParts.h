#pragma once
// The pieces the settings, statistics and help pages are made of: a full-screen page that
// dims the table and takes every touch, its title bar with a close button, framed blocks,
// labels and switch rows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "panels/PanelPicturesAhead.h"
#include "platform/Geometry.h"
#include "platform/Renderer.h"
#include "scene/Rgba.h"

namespace tessaly {

class Image;
class Node;
class TableButton;
class Text;
class TextSizeGroup;
struct PanelStyle;

namespace PageParts {

inline constexpr Rgba kPageDim{0.02f, 0.10f, 0.06f, 0.93f};
// For a page opened over another that stays open underneath (the calendar's cups and help):
// it hides that page completely.
inline constexpr Rgba kCoveringBackdrop{0.02f, 0.10f, 0.06f, 1};
inline constexpr Rgba kBarColor{0.16f, 0.36f, 0.70f, 1};
inline constexpr Rgba kValueColor{0.12f, 0.20f, 0.36f, 1};
inline constexpr float kBarHeight = 110;
inline constexpr float kRowHeight = 84;
// A block's frame picture stretches with it: its inner line lies this share of the block's
// height in from the top and bottom edges.
inline constexpr float kFrameInnerLine = 16.0f / 240;

// A full-screen node under parent with a dimming image that swallows touches.
Node* Page(Node* parent, const std::string& name, Rgba dim = kPageDim);
// A framed block (the settings frame picture, or a plain light box) of the given size.
Node* Block(Node* parent, const std::string& name, Vec2 size, const PanelStyle& style);
// The title bar: a header ribbon of the given width carrying the title; returns the bar.
Node* TitleBar(Node* parent, const std::string& title, float width, const PanelStyle& style);
// A page's frame (a Block) and title bar as they are drawn scaled, for readying them ahead.
std::vector<ScaledPicture> FrameAndBar(const PanelStyle& style, Vec2 frame, float barWidth);
// The round close button at the right end of a bar of that width.
TableButton* CloseButton(Node* bar, float barWidth, const PanelStyle& style);
// A page's header: its title bar with a close button named `closeTarget` for the driver.
Node* PageHeader(Node* page, const std::string& title, const std::string& closeTarget,
                 std::function<void()> onClose, const PanelStyle& style);
// Places a page's header at the top of the screen (`screenTop` canvas units above the
// centre), as wide as the page.
void PlaceHeader(Node* bar, float width, float screenTop);
// A label on a rect node, shrinking to its box when the text is long.
Text* Label(Node* parent, const std::string& name, const std::string& text, Vec2 at, Vec2 box,
            float size, FontId font, Rgba color);
// A row button of the given width: a light plate with a left-aligned caption (and an icon
// picture before it when `icon` names one of the settings pictures). A long caption wraps
// onto a second line; the rows of one column share `captionSize` so they read alike.
TableButton* RowButton(Node* parent, const std::string& name, const std::string& caption,
                       const char* icon, float width, const PanelStyle& style,
                       std::shared_ptr<TextSizeGroup> captionSize = nullptr);
// A switch picture at the right end of a row; SetSwitch shows it on or off.
Image* AddSwitch(TableButton* row, float width, const PanelStyle& style);
void SetSwitch(Image* image, bool on, const PanelStyle& style);
// The UI text of a key.
std::string Ui(const char* key, const char* fallback);

}  // namespace PageParts

}  // namespace tessaly
