#pragma once
// Scaled pictures kept at their drawn size, for a software renderer: it would otherwise scale
// a picture again on every draw (a turned one through temporary surfaces), so a table of
// cards drawn from large artwork pays for every card in every frame. A picture is kept once
// it is drawn at the same size in two frames in a row; one whose size changes every frame (a
// pulse, a zoom) is drawn directly. A copy drawn turned also keeps its pixels, read back once,
// for the renderer's own turning. Copies and pixels share a budget of about two screens of
// pixels: the least recently drawn go first, never one the current frame has drawn (the
// picture is then drawn directly).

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

  // The copy of source of picture (whole when null) at width × height, made now when it is
  // worth keeping; null when the picture is to be drawn as it is.
  SDL_Texture* Get(SDL_Renderer* renderer, TextureId id, SDL_Texture* picture, const SDL_Rect* source, int width,
                   int height);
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
    SDL_Texture* texture = nullptr;
    std::uint64_t lastFrame = 0;
    std::vector<std::uint32_t> pixels{};  // read back when first drawn turned
  };

  SDL_Texture* Make(SDL_Renderer* renderer, const Key& key, SDL_Texture* picture, const SDL_Rect* source);
  // Frees copies not drawn in this frame, oldest first, until wanted pixels fit the budget.
  bool MakeRoom(double wanted, double budget);
  double Budget(SDL_Renderer* renderer) const;
  static double PixelsOf(const Key& key, const Copy& copy);

  std::function<void()> restoreState_;
  std::unordered_map<Key, Copy, KeyHash> copies_;
  std::unordered_map<Key, std::uint64_t, KeyHash> sightings_;  // drawn once, in that frame
  double pixels_ = 0;  // of all copies
  std::uint64_t frame_ = 1;
};

}  // namespace tessaly
