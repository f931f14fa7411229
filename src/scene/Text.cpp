#include "scene/Text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/LineBreaks.h"
#include "scene/Canvas.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/TextSizeGroup.h"

namespace tessaly {

Text::~Text() {
  LeaveSizeGroup();
  ReleaseTexture();
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}

void Text::SetFont(FontId font) {
  if (font == font_) return;
  font_ = font;
  dirty_ = true;
}

void Text::SetFontSize(float size) {
  if (size == size_) return;
  size_ = size;
  dirty_ = true;
}

void Text::OnDestroy() {
  LeaveSizeGroup();
  ReleaseTexture();
}

void Text::SetSizeGroup(std::shared_ptr<TextSizeGroup> group) {
  LeaveSizeGroup();
  sizeGroup_ = std::move(group);
  if (sizeGroup_) sizeGroup_->members_.push_back(this);
  dirty_ = true;
}

void Text::LeaveSizeGroup() {
  if (!sizeGroup_) return;
  std::vector<Text*>& members = sizeGroup_->members_;
  members.erase(std::remove(members.begin(), members.end(), this), members.end());
  sizeGroup_.reset();
}

void Text::ReleaseTexture() {
  if (texture_ != 0 && renderer_) renderer_->DestroyTexture(texture_);
  texture_ = 0;
  textureSize_ = {};
}

void Text::Refresh(Renderer& renderer, float scale) {
  if (sizeGroup_ && GetNode().ActiveInHierarchy()) {
    sizeGroup_->Refresh(renderer, scale);
  } else {
    FitOwnBox(renderer, scale);
  }
}

int Text::FitOwnBox(Renderer& renderer, float scale) {
  Vec2 box = GetNode().HasRect() ? GetNode().RectSize() : Vec2{};
  int wrapPx = wrap && box.x > 0 ? static_cast<int>(std::lround(box.x * scale)) : 0;
  bool same = !dirty_ && renderer_ == &renderer && renderedScale_ == scale &&
              renderedBold_ == bold && renderedWrap_ == wrapPx && renderedMaxLines_ == maxLines &&
              (!shrinkToFit || (renderedBox_.x == box.x && renderedBox_.y == box.y));
  if (same) return fittedPx_;
  ReleaseTexture();
  renderer_ = &renderer;
  renderedScale_ = scale;
  renderedBold_ = bold;
  renderedWrap_ = wrapPx;
  renderedMaxLines_ = maxLines;
  renderedBox_ = box;
  dirty_ = false;
  fittedPx_ = renderedPx_ = 0;
  if (text_.empty() || font_ == 0 || !(size_ > 0)) return 0;

  int px = std::max(1, static_cast<int>(std::lround(size_ * scale)));
  rightToLeft_ = renderer.IsRightToLeft(text_);
  texture_ = renderer.RenderText(text_, StyleAt(px));
  textureSize_ = renderer.TextureSize(texture_);
  // Shrink to fit: a few passes, each at the size the last one says would fit.
  const bool limitLines = wrapPx > 0 && maxLines > 0;
  for (int pass = 0; shrinkToFit && texture_ != 0 && pass < (limitLines ? 8 : 4); ++pass) {
    if (box.x <= 0 || box.y <= 0 || textureSize_.width <= 0 || textureSize_.height <= 0) break;
    float fit = std::min(box.x * scale / static_cast<float>(textureSize_.width),
                         box.y * scale / static_cast<float>(textureSize_.height));
    if (limitLines) {
      // A word wider than the line comes out cut in two: it shrinks until it fits first, as
      // the cut picture says nothing about the size the text needs.
      const float words = WordFit(renderer, px);
      if (words < 1) {
        fit = words;
      } else if (fit >= 1) {
        fit = LineLimitFit(renderer, px);
      }
    }
    if (fit >= 1) break;
    int smaller = std::min(px - 1, static_cast<int>(std::floor(static_cast<float>(px) * fit)));
    if (smaller < 1) break;
    px = smaller;
    renderer.DestroyTexture(texture_);
    texture_ = renderer.RenderText(text_, StyleAt(px));
    textureSize_ = renderer.TextureSize(texture_);
  }
  if (texture_ != 0) fittedPx_ = renderedPx_ = px;
  return fittedPx_;
}

void Text::RenderAtPixelSize(Renderer& renderer, int px) {
  if (texture_ == 0 || px == renderedPx_) return;
  renderer.DestroyTexture(texture_);
  texture_ = renderer.RenderText(text_, StyleAt(px));
  textureSize_ = renderer.TextureSize(texture_);
  renderedPx_ = texture_ != 0 ? px : 0;
}

namespace {

// The words of a text that a line may not break inside: runs between spaces, leaving out
// those of a script written without spaces (any of its characters may end a line).
std::vector<std::string> UnbreakableWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool breakable = false;
  auto finish = [&] {
    if (!word.empty() && !breakable) words.push_back(word);
    word.clear();
    breakable = false;
  };
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    if (c == ' ' || c == '\n') {
      finish();
    } else {
      breakable = breakable || BreaksAnywhere(c);
      word.append(text, i, length);
    }
    i += length;
  }
  finish();
  return words;
}

}  // namespace

float Text::LineLimitFit(Renderer& renderer, int px) const {
  TextStyle oneLine = StyleAt(px);
  oneLine.wrapWidth = 0;
  const TextureId probe = renderer.RenderText(text_, oneLine);
  const SizeI line = renderer.TextureSize(probe);
  renderer.DestroyTexture(probe);
  if (line.height <= 0 || line.width <= 0) return 1;
  const int lines = static_cast<int>(std::lround(static_cast<float>(textureSize_.height) / static_cast<float>(line.height)));
  if (lines <= maxLines) return 1;
  // The one-line width spread over maxLines, with a little room for ragged line ends.
  const float share = 0.95f * static_cast<float>(maxLines * renderedWrap_) / static_cast<float>(line.width);
  return std::min(share, 0.99f);
}

float Text::WordFit(Renderer& renderer, int px) const {
  TextStyle oneLine = StyleAt(px);
  oneLine.wrapWidth = 0;
  auto widthOf = [&](const std::string& text) {
    const TextureId probe = renderer.RenderText(text, oneLine);
    const int width = renderer.TextureSize(probe).width;
    renderer.DestroyTexture(probe);
    return width;
  };
  // Only a word that may be wider than the line is drawn alone to measure it: one that takes
  // less than half the line by its share of the whole text's letters is not.
  const int whole = widthOf(text_);
  if (whole <= renderedWrap_) return 1;
  float fit = 1;
  for (const std::string& word : UnbreakableWords(text_)) {
    const float estimate = static_cast<float>(whole) * static_cast<float>(word.size()) / static_cast<float>(text_.size());
    if (2 * estimate < static_cast<float>(renderedWrap_)) continue;
    const int width = widthOf(word);
    if (width > renderedWrap_)
      fit = std::min({fit, 0.99f, static_cast<float>(renderedWrap_) / static_cast<float>(width)});
  }
  return fit;
}

TextStyle Text::StyleAt(int px) const {
  const TextAlign lines = hAlign == HAlign::Center  ? TextAlign::Center
                          : hAlign == HAlign::Right ? TextAlign::Right
                                                    : TextAlign::Left;
  return TextStyle{font_, px, renderedBold_, renderedWrap_, lines};
}

Vec2 Text::NaturalSize() const {
  if (texture_ == 0 || renderedScale_ <= 0) return {};
  return {static_cast<float>(textureSize_.width) / renderedScale_,
          static_cast<float>(textureSize_.height) / renderedScale_};
}

Vec2 Text::PreferredSize() {
  Renderer* renderer = GetScene().LastRenderer();
  Canvas* canvas = GetNode().GetCanvas();
  if (renderer && canvas) Refresh(*renderer, canvas->ScaleFactor());
  return NaturalSize();
}

void Text::Draw(const DrawContext& context) {
  Refresh(context.renderer, context.Scale());
  if (texture_ == 0) return;
  Vec2 size = NaturalSize();
  RectF area = DrawRect();
  // A right-to-left paragraph starts at the right: wrapped text set to one edge follows it.
  // One-line labels keep their place, which the layout around them gives, unless the label
  // lies in a mirrored layout: then its start and end swap sides with everything else.
  HAlign align = hAlign;
  const bool mirrored = context.world.Determinant() < 0;
  if ((mirrored || (rightToLeft_ && wrap)) && align != HAlign::Center)
    align = align == HAlign::Left ? HAlign::Right : HAlign::Left;
  float x = area.x;
  if (align == HAlign::Center) x = area.x + (area.w - size.x) * 0.5f;
  if (align == HAlign::Right) x = area.x + area.w - size.x;
  float y = area.y + (area.h - size.y) * 0.5f;
  if (vAlign == VAlign::Top) y = area.y + area.h - size.y;
  if (vAlign == VAlign::Bottom) y = area.y;
  context.DrawQuad(texture_, nullptr, RectF{x, y, size.x, size.y}, color);
}

}  // namespace tessaly
