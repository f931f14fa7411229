#pragma once
// Renderer that draws nothing and records every call, for checking what the scene draws.

#include <map>
#include <string>
#include <vector>

#include "platform/Renderer.h"

namespace tessaly::testing {

class FakeRenderer : public Renderer {
 public:
  struct Draw {
    TextureId texture;
    bool hasSource;
    RectI source;
    RectF dest;
    float angle;
    Vec2 pivot;
    Color tint;
  };
  struct Fill {
    RectF rect;
    Color color;
  };

  std::vector<Draw> draws;
  std::vector<Fill> fills;
  std::vector<std::string> rendered;  // texts rendered, in order
  std::vector<TextStyle> styles;
  std::vector<TextureId> destroyed;
  std::vector<bool> clipCalls;  // true = set, false = cleared
  std::vector<RectI> clips;
  std::map<TextureId, SizeI> sizes;
  std::vector<SizeI> prepared;  // sizes PrepareScaled was asked for, in order
  // Rendered text is this many pixels wide per character and pixelSize high.
  float charWidth = 0.5f;
  SizeI output{720, 1280};

  TextureId LoadImage(const std::string&) override { return 0; }
  TextureId CreateTexture(int width, int height, const std::uint32_t*) override {
    TextureId id = next_++;
    sizes[id] = {width, height};
    return id;
  }
  void DestroyTexture(TextureId texture) override {
    destroyed.push_back(texture);
    sizes.erase(texture);
  }
  SizeI TextureSize(TextureId texture) const override {
    auto it = sizes.find(texture);
    return it == sizes.end() ? SizeI{} : it->second;
  }
  FontId LoadFont(const std::string&) override { return 1; }
  TextureId RenderText(const std::string& utf8, const TextStyle& style) override {
    if (utf8.empty() || style.font == 0) return 0;
    rendered.push_back(utf8);
    styles.push_back(style);
    int w = static_cast<int>(static_cast<float>(utf8.size()) * charWidth * static_cast<float>(style.pixelSize));
    int h = style.pixelSize;
    // Wrapped text breaks anywhere: as many full lines of wrapWidth as it takes.
    if (style.wrapWidth > 0 && w > style.wrapWidth) {
      h *= (w + style.wrapWidth - 1) / style.wrapWidth;
      w = style.wrapWidth;
    }
    return CreateTexture(w, h, nullptr);
  }
  void Clear(Color) override {
    draws.clear();
    fills.clear();
  }
  void DrawTexture(TextureId texture, const RectI* source, const RectF& dest, float angle,
                   Vec2 pivot, Color tint) override {
    draws.push_back({texture, source != nullptr, source ? *source : RectI{}, dest, angle, pivot, tint});
  }
  void FillRect(const RectF& rect, Color color) override { fills.push_back({rect, color}); }
  bool PrepareScaled(TextureId, const RectI*, SizeI size) override {
    prepared.push_back(size);
    return true;
  }
  void SetClipRect(const RectI* clip) override {
    clipCalls.push_back(clip != nullptr);
    if (clip) clips.push_back(*clip);
  }
  SizeI OutputSize() const override { return output; }
  bool SaveScreenshot(const std::string&) override { return true; }

 private:
  TextureId next_ = 100;
};

}  // namespace tessaly::testing
