#pragma once
// A text label: string, font, size in canvas units, colour, alignment within its rectangle,
// optional wrapping and shrink-to-fit. It is rendered at the on-screen pixel size (font
// size × canvas scale) so it stays crisp, and re-rendered only when the string, font, size
// or canvas scale changes; node scaling stretches the cached picture.

#include <string>

#include "platform/Renderer.h"
#include "scene/Graphic.h"

namespace tessaly {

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

  // Size of the rendered text in canvas units (renders it if needed); (0, 0) before the
  // scene has drawn once or for an empty string.
  Vec2 PreferredSize();
  void Draw(const DrawContext& context) override;

 protected:
  void OnDestroy() override;
  Vec2 NaturalSize() const override;

 private:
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
  Vec2 renderedBox_;
  bool dirty_ = true;

  void Refresh(Renderer& renderer, float scale);
  void ReleaseTexture();
};

}  // namespace tessaly
