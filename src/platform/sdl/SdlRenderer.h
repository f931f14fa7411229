#pragma once
// The renderer on an SDL_Renderer: the window's (accelerated or software) or a software one
// drawing into a surface for headless screenshots. Textures are ARGB8888 with straight alpha.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <utility>
#include <unordered_map>
#include <vector>

#include "platform/FrameCache.h"
#include "platform/Renderer.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlScaledCopies.h"
#include "platform/sdl/SdlScreenLayer.h"
#include "platform/sdl/SdlShadeLayers.h"
#include "platform/sdl/SdlTurnedBlit.h"

namespace tessaly {

class SdlRenderer : public Renderer, public FrameCache::Cover {
 public:
  struct Options {
    bool linearScaling = true;  // smooth scaled sprites; costly on the software renderer
    bool keepPixels = false;    // keep a copy of every texture without a pixel source, for Rebind
  };

  // Draws with renderer, which stays owned by the caller and must outlive this object or be
  // replaced through Rebind. A software renderer drawing on a surface of the caller's names it
  // as screen (one drawing on a window finds the window's): some pictures are blended straight
  // onto its pixels.
  SdlRenderer(SDL_Renderer* renderer, Options options, SDL_Surface* screen = nullptr);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Moves every texture onto a new SDL renderer (the old one must still be alive); the ids
  // stay valid. Needs keepPixels; textures made from taken pixels or with a pixel source are
  // remade when next drawn.
  void Rebind(SDL_Renderer* renderer, SDL_Surface* screen = nullptr);

  TextureId LoadImage(const std::string& path) override;
  TextureId CreateTexture(int width, int height, const std::uint32_t* argb) override;
  TextureId CreateTextureFromPixels(int width, int height, std::vector<std::uint32_t>&& argb) override;
  void DestroyTexture(TextureId texture) override;
  void SetPixelSource(TextureId texture, PixelSource source) override;
  void ReleasePixels(TextureId texture) override;
  SizeI TextureSize(TextureId texture) const override;

  FontId LoadFont(const std::string& path) override;
  TextureId RenderText(const std::string& utf8, const TextStyle& style) override;
  void SetFontFallbacks(FontId primary, std::vector<FontFace> fallbacks) override;
  bool IsRightToLeft(const std::string& utf8) const override;

  // On a software renderer the frame's calls are held and drawn by the frame cache.
  void StartFrame() override;
  void FinishFrame() override;
  // Calls of the last held frame drawn from the kept picture (0: every call was drawn).
  std::size_t KeptCalls() const { return frames_.KeptCalls(); }
  TextureId CreatePicture(int width, int height) override;
  bool BeginPicture(TextureId picture) override;
  void EndPicture() override;
  void Clear(Color color) override;
  void DrawTexture(TextureId texture, const RectI* source, const RectF& dest, float angleDegrees,
                   Vec2 pivot, Color tint) override;
  void FillRect(const RectF& rect, Color color) override;
  // What a held frame's call leaves opaque: a picture without a translucent pixel placed on
  // whole pixels (the table's background).
  RectI OpaqueArea(const DrawCall& call) const override;
  void SetClipRect(const RectI* clip) override;
  // A software renderer makes the copy now and keeps it apart from the copies made on the way.
  bool PrepareScaled(TextureId texture, const RectI* source, SizeI size) override;

  SizeI OutputSize() const override;
  bool SaveScreenshot(const std::string& path) override;

 private:
  struct Texture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;    // kept copy of a loaded picture or text, only with keepPixels
    std::vector<std::uint32_t> argb{};  // taken pixels: until first drawn, or for good with keepPixels
    int width = 0;
    int height = 0;
    bool refused = false;  // the taken pixels could not be made into a texture
    PixelSource source{};  // reads the pixels again; none are kept beside the texture then
  };

  // Takes an ARGB8888 surface, frees it unless kept; 0 on failure.
  TextureId AddTexture(SDL_Surface* argb, const std::string& what);
  SDL_Texture* Upload(const void* pixels, int pitch, int width, int height);
  TextureId AddEntry(Texture entry);
  // The SDL texture of an entry, made from its taken pixels when first needed; null if none.
  SDL_Texture* Realize(TextureId id, Texture& entry);
  // A large turned picture smoothed by the renderer itself from the texture's pixels, read
  // where the software renderer keeps them: smoother and several times cheaper than SDL's
  // triangles, which draw it when they cannot be read (false).
  bool DrawTurnedPixels(SDL_Texture* texture, const SDL_Rect* source, const RectF& dest, float angleDegrees,
                        Vec2 pivot, Color tint);
  void DrawTurned(SDL_Texture* texture, const SDL_Rect* source, const RectF& dest, float angleDegrees,
                  Vec2 pivot, Color tint);
  void ApplyState();
  // The copy of a scaled picture kept at its drawn size, tinted, with at set to where it
  // goes; null when the picture is to be drawn as it is.
  const SdlScaledCopies::Kept* KeptCopy(TextureId id, SDL_Texture* texture, const SDL_Rect* source, SizeI size,
                                        const RectF& dest, Color tint, SDL_FRect& at);
  // Draws a small turned picture from the pixels of its kept copy (at kept's size); false when
  // it has none, and SDL turns it.
  bool DrawTurnedCopy(TextureId id, const SdlScaledCopies::Kept& copy, const SDL_Rect* source, const SDL_FRect& kept,
                      const RectF& dest, float angleDegrees, Vec2 pivot, Color tint);
  static bool Untinted(Color tint);
  // A tint that darkens a picture to black, translucent: a shadow.
  static bool Shadow(Color tint);
  // Destroys every SDL texture made on the present renderer (the textures' own pixels stay).
  void DropSdlTextures();
  // The pixels the software renderer draws on now; null while it draws into a picture.
  SDL_Surface* ScreenPixels() const;

  SDL_Renderer* renderer_;
  Options options_;
  SDL_Surface* screen_;
  std::unordered_map<TextureId, Texture> textures_;
  TextureId nextTexture_ = 1;
  SdlFonts fonts_;
  bool clipOn_ = false;
  SDL_Rect clip_{};
  SdlShadeLayers shadeLayers_;
  SdlScaledCopies scaledCopies_;
  SdlTurnedBlit turnedBlit_;
  bool software_ = false;  // only a software renderer gains by the kept layers and copies
  FrameCache frames_;
  bool inFrame_ = false;  // between StartFrame and FinishFrame
  bool intoPicture_ = false;  // between BeginPicture and EndPicture: drawn at once, never held
  bool finishing_ = false;    // the held frame is being drawn
  std::pair<bool, SDL_Rect> pictureClip_{};  // the clip in force when the picture began
  SDL_Texture* pictureTarget_ = nullptr;     // and the target drawn to then
  bool Holds() const { return frames_.Holding() && !intoPicture_; }
  SdlScreenLayer screenLayer_;
  std::vector<TextureId> doomed_;  // destroyed while a frame is held: they go after it is drawn
};

}  // namespace tessaly
