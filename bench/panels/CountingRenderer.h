#pragma once
// A renderer that passes the drawing to another one and counts the texts it is asked to
// render, so a benchmark can show that a steady frame renders none (texts are cached). It
// does not pass on the start and finish of a frame: every frame is drawn whole.

#include <string>
#include <utility>
#include <vector>

#include "platform/Renderer.h"

namespace tessaly {

class CountingRenderer : public Renderer {
 public:
  explicit CountingRenderer(Renderer& inner) : inner_(inner) {}

  int textsRendered = 0;

  TextureId LoadImage(const std::string& path) override { return inner_.LoadImage(path); }
  TextureId CreateTexture(int width, int height, const std::uint32_t* argb) override {
    return inner_.CreateTexture(width, height, argb);
  }
  TextureId CreateTextureFromPixels(int width, int height, std::vector<std::uint32_t>&& argb) override {
    return inner_.CreateTextureFromPixels(width, height, std::move(argb));
  }
  void DestroyTexture(TextureId texture) override { inner_.DestroyTexture(texture); }
  SizeI TextureSize(TextureId texture) const override { return inner_.TextureSize(texture); }
  FontId LoadFont(const std::string& path) override { return inner_.LoadFont(path); }
  TextureId RenderText(const std::string& utf8, const TextStyle& style) override {
    ++textsRendered;
    return inner_.RenderText(utf8, style);
  }
  void SetFontFallbacks(FontId primary, std::vector<FontFace> fallbacks) override {
    inner_.SetFontFallbacks(primary, std::move(fallbacks));
  }
  bool IsRightToLeft(const std::string& utf8) const override { return inner_.IsRightToLeft(utf8); }
  void Clear(Color color) override { inner_.Clear(color); }
  void DrawTexture(TextureId texture, const RectI* source, const RectF& dest, float angleDegrees, Vec2 pivot,
                   Color tint) override {
    inner_.DrawTexture(texture, source, dest, angleDegrees, pivot, tint);
  }
  void FillRect(const RectF& rect, Color color) override { inner_.FillRect(rect, color); }
  void SetClipRect(const RectI* clip) override { inner_.SetClipRect(clip); }
  bool PrepareScaled(TextureId texture, const RectI* source, SizeI size) override {
    return inner_.PrepareScaled(texture, source, size);
  }
  SizeI OutputSize() const override { return inner_.OutputSize(); }
  bool SaveScreenshot(const std::string& path) override { return inner_.SaveScreenshot(path); }

 private:
  Renderer& inner_;
};

}  // namespace tessaly
