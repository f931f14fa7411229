#pragma once
// Scaled pictures kept at their drawn size, for a software renderer: it would otherwise scale
// a picture again on every draw (a turned one through temporary surfaces), so a table of
// cards drawn from large artwork pays for every card in every frame. A picture is kept once
// it is drawn at the same size in two frames in a row; one whose size changes every frame (a
// pulse, a zoom) is drawn directly. A copy drawn turned also keeps its pixels, read back once,
// for the renderer's own turning. Copies and pixels share a budget of about two screens of
// pixels: the least recently drawn go first, never one the current frame has drawn (the
// picture is then drawn directly).
//
// A copy can also be prepared ahead of its first draw (a panel's frame, before the panel ever
// opens). Prepared copies have a budget of their own, so the copies made on the way never push
// them out; they go with their picture, when later preparations need room, or when preparations
// begin for a screen of another size.
// A prepared copy knows the opaque cross of its middle, which is copied instead of blended; a
// copy made on the way finds it when first drawn as a shadow.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/Renderer.h"

namespace tessaly {

class SdlScaledCopies {
 public:
  // restoreState is called after drawing into a copy (the renderer's state is to be set again).
  explicit SdlScaledCopies(std::function<void()> restoreState) : restoreState_(std::move(restoreState)) {}
  ~SdlScaledCopies() { Drop(); }
  SdlScaledCopies(const SdlScaledCopies&) = delete;
  SdlScaledCopies& operator=(const SdlScaledCopies&) = delete;

  struct Kept {
    SDL_Texture* texture = nullptr;
    // Two parts every pixel of which is opaque (empty: none known): the band across the
    // middle and the one down it, a cross between a frame's rounded corners.
    SDL_Rect across{};
    SDL_Rect down{};
    bool HasOpaque() const { return across.w > 0 || down.w > 0; }
  };

  // The copy of source of picture (whole when null) at width × height, made now when it is
  // worth keeping; null when the picture is to be drawn as it is.
  const Kept* Get(SDL_Renderer* renderer, TextureId id, SDL_Texture* picture, const SDL_Rect* source, int width,
                  int height);
  // Makes that copy now, ahead of its first draw, if it is not kept yet; false when it cannot
  // (no room, or the renderer refuses it).
  bool Prepare(SDL_Renderer* renderer, TextureId id, SDL_Texture* picture, const SDL_Rect* source, int width,
               int height);
  // Draws a kept copy unturned at its own size with at as its corner, at full strength and
  // untinted: its opaque part is copied, the rest blended (the same pixels as blending it whole).
  static void DrawUntinted(SDL_Renderer* renderer, const Kept& kept, SDL_FPoint at);
  // Draws a kept copy unturned at its own size as a shadow, tinted black at alpha (below 255):
  // its opaque part is filled, the rest blended (the same pixels as blending it whole). Leaves
  // the renderer's draw colour changed.
  static void DrawShadow(SDL_Renderer* renderer, const Kept& kept, SDL_FPoint at, std::uint8_t alpha);
  // The kept copy of that picture, part and size with its opaque cross found (read back on the
  // first call for a copy made on the way); null when there is none.
  const Kept* WithOpaque(SDL_Renderer* renderer, TextureId id, const SDL_Rect* source, int width, int height);
  // The pixels of the kept copy of that picture, part and size; null when there is none or
  // they cannot be read (or kept).
  const std::vector<std::uint32_t>* Pixels(SDL_Renderer* renderer, TextureId id, const SDL_Rect* source, int width,
                                           int height);
  // Starts a frame: pictures seen only in frames before the last one are forgotten.
  void NextFrame();
  // Frees the copies of one picture, or all with 0.
  void Drop(TextureId id = 0);

 private:
  struct Key {
    TextureId id = 0;
    SDL_Rect source{};  // all 0: the whole picture
    int width = 0;
    int height = 0;
    bool operator==(const Key& other) const {
      return id == other.id && width == other.width && height == other.height && source.x == other.source.x &&
             source.y == other.source.y && source.w == other.source.w && source.h == other.source.h;
    }
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Copy {
    Kept kept;
    std::uint64_t lastFrame = 0;
    bool prepared = false;                // made ahead, counted in the prepared budget
    bool opaqueSought = false;            // its opaque cross was looked for
    std::vector<std::uint32_t> pixels{};  // read back when first drawn turned
  };

  // Calls draw for each part of a kept copy placed with at as its corner: its place in the
  // copy, on the screen, and whether all its pixels are opaque.
  using PartDraw = std::function<void(const SDL_Rect& part, const SDL_Rect& onScreen, bool opaque)>;
  static void ForEachPart(const Kept& kept, SDL_FPoint at, const PartDraw& draw);
  Copy* Make(SDL_Renderer* renderer, const Key& key, SDL_Texture* picture, const SDL_Rect* source, bool prepared);
  // Frees copies of one budget not drawn in this frame, oldest first, until wanted pixels fit.
  bool MakeRoom(double wanted, double budget, bool prepared);
  // A copy's pixels, read back (none when they cannot be).
  std::vector<std::uint32_t> ReadBack(SDL_Renderer* renderer, SDL_Texture* copy, int width, int height) const;
  // Finds the opaque bands of a copy from its pixels (none when there are none).
  static void FindOpaque(Kept& kept, const std::vector<std::uint32_t>& pixels, int width, int height);
  double& PoolOf(const Copy& copy) { return copy.prepared ? preparedPixels_ : pixels_; }
  // Pixels the copies of one kind may hold: two screens, two and a half for the prepared ones
  // (the frames, bars and rows of three panels fill about two).
  double Budget(SDL_Renderer* renderer, bool prepared) const;
  static double PixelsOf(const Key& key, const Copy& copy);

  std::function<void()> restoreState_;
  std::unordered_map<Key, Copy, KeyHash> copies_;
  std::unordered_map<Key, std::uint64_t, KeyHash> sightings_;  // drawn once, in that frame
  double pixels_ = 0;          // of the copies made on the way
  double preparedPixels_ = 0;  // of the prepared ones
  SDL_Point preparedFor_{};    // the screen size they were prepared for
  std::uint64_t frame_ = 1;
};

}  // namespace tessaly
