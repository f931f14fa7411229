#pragma once
// Drawing for the scene: textures, text and filled rectangles in screen pixels. One SDL
// implementation serves both the window and headless screenshots, so what a test captures
// is exactly what a player sees.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace tessaly {

// 0 means "no texture"; drawing it draws nothing.
using TextureId = std::uint32_t;
using FontId = std::uint32_t;

enum class TextAlign { Left, Center, Right };

// One face of a font file (a .ttc collection holds several).
struct FontFace {
  std::string path;
  int faceIndex = 0;
};

struct TextStyle {
  FontId font = 0;
  int pixelSize = 24;
  bool bold = false;
  int wrapWidth = 0;  // pixels; 0 draws one line
  TextAlign align = TextAlign::Left;  // of the lines of wrapped text
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Loads a PNG; logs and returns 0 when the file is missing or unreadable.
  virtual TextureId LoadImage(const std::string& path) = 0;
  // Makes a texture from straight (not premultiplied) ARGB8888 pixels, row by row.
  virtual TextureId CreateTexture(int width, int height, const std::uint32_t* argb) = 0;
  // The same from width * height pixels the renderer takes over (argb is moved out unless
  // refused). It may keep them and make the texture only when it is first drawn, so
  // pictures that are never shown cost no upload.
  virtual TextureId CreateTextureFromPixels(int width, int height, std::vector<std::uint32_t>&& argb) {
    const bool fits = width > 0 && height > 0 && argb.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const TextureId texture = CreateTexture(width, height, fits ? argb.data() : nullptr);
    if (texture) std::vector<std::uint32_t>().swap(argb);
    return texture;
  }
  virtual void DestroyTexture(TextureId texture) = 0;
  // Reads a texture's pixels again, as CreateTextureFromPixels takes them (width * height
  // straight ARGB8888 words), or gives none when it cannot.
  using PixelSource = std::function<std::vector<std::uint32_t>()>;
  // Tells the renderer where a texture's pixels come from (its picture's file): it then keeps
  // no copy of them and may free them, reading them again when the texture is next drawn.
  virtual void SetPixelSource(TextureId texture, PixelSource source) {
    (void)texture;
    (void)source;
  }
  // Frees a texture's pixels; its id and size stay valid, and its next draw reads them from
  // its source. A texture without a source is left as it is.
  virtual void ReleasePixels(TextureId texture) { (void)texture; }
  virtual SizeI TextureSize(TextureId texture) const = 0;

  // Registers a TrueType file; logs and returns 0 when it cannot be opened.
  virtual FontId LoadFont(const std::string& path) = 0;
  // Renders white UTF-8 text (tint it when drawing); 0 for empty text or a missing font.
  virtual TextureId RenderText(const std::string& utf8, const TextStyle& style) = 0;
  // The fonts, in order, that draw the characters a font lacks; primary 0 sets the list of
  // every font that was given none.
  virtual void SetFontFallbacks(FontId primary, std::vector<FontFace> fallbacks) {
    (void)primary;
    (void)fallbacks;
  }
  // True when the text's first strong character is written right to left (Arabic, Hebrew):
  // its lines start at the right.
  virtual bool IsRightToLeft(const std::string& utf8) const {
    (void)utf8;
    return false;
  }

  // The scene's drawing of one frame comes between StartFrame and FinishFrame. A renderer may
  // hold the calls back until FinishFrame and draw a start of the frame that is the same as in
  // the frame before from a picture it kept (the software renderer does).
  virtual void StartFrame() {}
  virtual void FinishFrame() {}

  // A picture the renderer draws itself, transparent to start with: the draws between
  // BeginPicture and EndPicture go into it, over what earlier ones drew (held frames are not
  // disturbed). 0 or false when the renderer cannot.
  virtual TextureId CreatePicture(int width, int height) {
    (void)width;
    (void)height;
    return 0;
  }
  virtual bool BeginPicture(TextureId picture) {
    (void)picture;
    return false;
  }
  virtual void EndPicture() {}

  virtual void Clear(Color color) = 0;
  // Draws the source part of a texture (whole texture when source is null) into dest,
  // rotated by angleDegrees clockwise around pivot (relative to dest's top-left), with the
  // tint multiplied in (alpha included).
  virtual void DrawTexture(TextureId texture, const RectI* source, const RectF& dest,
                           float angleDegrees, Vec2 pivot, Color tint) = 0;
  virtual void FillRect(const RectF& rect, Color color) = 0;
  // Limits drawing to a screen rectangle until cleared with nullptr (scroll views, masks).
  virtual void SetClipRect(const RectI* clip) = 0;

  // Readies the source part of a texture (whole when null) for being drawn unturned at size
  // (screen pixels), ahead of its first draw, so that draw costs no scaling: for a picture a
  // screen will soon show, prepared while nothing else is going on. False when the renderer
  // has nothing to ready (it scales at no cost) or cannot keep it.
  virtual bool PrepareScaled(TextureId texture, const RectI* source, SizeI size) {
    (void)texture;
    (void)source;
    (void)size;
    return false;
  }

  virtual SizeI OutputSize() const = 0;
  // Writes what has been drawn this frame to a PNG. False (and a log line) on failure.
  virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace tessaly
