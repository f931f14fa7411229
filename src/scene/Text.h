#pragma once
// A text label: string, font, size in canvas units, colour, alignment within its rectangle,
// optional wrapping and shrink-to-fit. It is rendered at the on-screen pixel size (font
// size × canvas scale) so it stays crisp, and re-rendered only when the string, font, size
// or canvas scale changes; node scaling stretches the cached picture.

#include <memory>
#include <string>

#include "platform/Renderer.h"
#include "scene/Graphic.h"

namespace tessaly {

class TextSizeGroup;

class Text : public Graphic {
 public:
  enum class HAlign { Left, Center, Right };
  enum class VAlign { Top, Middle, Bottom };

  Text() = default;
  Text(std::string text, FontId font, float size) : text_(std::move(text)), font_(font), size_(size) {}
  ~Text() override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  FontId Font() const { return font_; }
  void SetFont(FontId font);
  float FontSize() const { return size_; }
  void SetFontSize(float size);
  bool bold = false;
  // With wrap, Left and Right are the start and end of the line: mirrored for right-to-left
  // text.
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  // Wrap lines at the rectangle's width (needs a rect node).
  bool wrap = false;
  // Shrink the size until the text fits the rectangle.
  bool shrinkToFit = false;
  // With wrap and shrinkToFit: shrink further until the text takes at most this many lines
  // (0: as many as the rectangle holds).
  int maxLines = 0;
  // Draws the label at one size with the other labels of the group (TextSizeGroup.h); null
  // leaves the group.
  void SetSizeGroup(std::shared_ptr<TextSizeGroup> group);

  // Size of the rendered text in canvas units (renders it if needed); (0, 0) before the
  // scene has drawn once or for an empty string.
  Vec2 PreferredSize();
  void Draw(const DrawContext& context) override;

 protected:
  void OnDestroy() override;
  Vec2 NaturalSize() const override;

 private:
  friend class TextSizeGroup;

  std::string text_;
  FontId font_ = 0;
  float size_ = 24;

  // The cached picture and what it was rendered for.
  Renderer* renderer_ = nullptr;
  TextureId texture_ = 0;
  SizeI textureSize_;
  float renderedScale_ = 0;
  bool renderedBold_ = false;
  bool rightToLeft_ = false;
  int renderedWrap_ = 0;
  int renderedMaxLines_ = 0;
  Vec2 renderedBox_;
  bool dirty_ = true;
  int fittedPx_ = 0;    // the pixel size its own box allows
  int renderedPx_ = 0;  // the pixel size of the picture (smaller in a group)
  std::shared_ptr<TextSizeGroup> sizeGroup_;

  void Refresh(Renderer& renderer, float scale);
  // Renders the text at the largest size that fits its own box when anything changed, and
  // gives that size (0 when there is nothing to draw).
  int FitOwnBox(Renderer& renderer, float scale);
  // Renders it again at another pixel size, no larger than the fitted one (the group's).
  void RenderAtPixelSize(Renderer& renderer, int px);
  TextStyle StyleAt(int px) const;
  // How far the size must shrink for the wrapped picture to keep within maxLines (1: it does).
  float LineLimitFit(Renderer& renderer, int px) const;
  // How far the size must shrink for every word to keep within the line (1: they do).
  float WordFit(Renderer& renderer, int px) const;
  void LeaveSizeGroup();
  void ReleaseTexture();
};

}  // namespace tessaly
