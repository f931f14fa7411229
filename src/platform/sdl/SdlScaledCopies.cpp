#include "platform/sdl/SdlScaledCopies.h"

#include <algorithm>
#include <initializer_list>

namespace tessaly {

std::size_t SdlScaledCopies::KeyHash::operator()(const Key& key) const {
  std::size_t hash = key.id;
  for (int part : {key.source.x, key.source.y, key.source.w, key.source.h, key.width, key.height}) {
    hash = hash * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(part));
  }
  return hash;
}

const SdlScaledCopies::Kept* SdlScaledCopies::Get(SDL_Renderer* renderer, TextureId id, SDL_Texture* picture,
                                                   const SDL_Rect* source, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  const Key key{id, source ? *source : SDL_Rect{}, width, height};
  if (auto found = copies_.find(key); found != copies_.end()) {
    found->second.lastFrame = frame_;
    return &found->second.kept;
  }
  // A picture drawn again at this size, in this frame or the one before, is made a copy; the
  // first sighting only marks the size (a zoom's sizes come once each, however many pictures
  // share them). A copy made on a second draw in the same frame costs one scaling and saves
  // one on every further draw: the rows of a list drawn from one plate.
  auto seen = sightings_.find(key);
  if (seen == sightings_.end()) {
    sightings_.emplace(key, frame_);
    return nullptr;
  }
  sightings_.erase(seen);
  Copy* copy = Make(renderer, key, picture, source, false);
  return copy ? &copy->kept : nullptr;
}

bool SdlScaledCopies::Prepare(SDL_Renderer* renderer, TextureId id, SDL_Texture* picture, const SDL_Rect* source,
                              int width, int height) {
  if (width <= 0 || height <= 0) return false;
  const Key key{id, source ? *source : SDL_Rect{}, width, height};
  // Copies prepared for a screen of another size are of no more use: they make room at once.
  SDL_Point screen{};
  SDL_GetRendererOutputSize(renderer, &screen.x, &screen.y);
  if (screen.x != preparedFor_.x || screen.y != preparedFor_.y) {
    std::erase_if(copies_, [this](const auto& entry) {
      if (!entry.second.prepared) return false;
      SDL_DestroyTexture(entry.second.kept.texture);
      preparedPixels_ -= PixelsOf(entry.first, entry.second);
      return true;
    });
    preparedFor_ = screen;
  }
  if (copies_.contains(key)) return true;
  Copy* copy = Make(renderer, key, picture, source, true);
  if (!copy) return false;
  // Read back now, while it costs no frame: the first draw then blends only the edges.
  FindOpaque(copy->kept, ReadBack(renderer, copy->kept.texture, width, height), width, height);
  copy->opaqueSought = true;
  return true;
}

SdlScaledCopies::Copy* SdlScaledCopies::Make(SDL_Renderer* renderer, const Key& key, SDL_Texture* picture,
                                             const SDL_Rect* source, bool prepared) {
  const double wanted = static_cast<double>(key.width) * key.height;
  if (!MakeRoom(wanted, Budget(renderer, prepared), prepared)) return nullptr;
  SDL_Texture* copy =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
  if (!copy) return nullptr;
  // Scaled with the picture's own scale mode, its pixels (alpha included) taken as they are;
  // turned by SDL, the copy is smoothed as the picture would be.
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(picture, &mode);
  SDL_SetTextureScaleMode(copy, mode);
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, copy);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(picture, 255, 255, 255);
  SDL_SetTextureAlphaMod(picture, 255);
  SDL_RenderCopy(renderer, picture, source, nullptr);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer, target);
  if (restoreState_) restoreState_();
  // A prepared copy counts as drawn in the frame before: it is not the current frame's.
  Copy& made = copies_.emplace(key, Copy{{copy, {}}, prepared ? frame_ - 1 : frame_, prepared}).first->second;
  PoolOf(made) += wanted;
  return &made;
}

bool SdlScaledCopies::MakeRoom(double wanted, double budget, bool prepared) {
  if (wanted > budget) return false;
  double& pool = prepared ? preparedPixels_ : pixels_;
  while (pool + wanted > budget) {
    auto oldest = copies_.end();
    for (auto it = copies_.begin(); it != copies_.end(); ++it) {
      if (it->second.prepared != prepared || it->second.lastFrame == frame_) continue;
      if (oldest == copies_.end() || it->second.lastFrame < oldest->second.lastFrame) oldest = it;
    }
    if (oldest == copies_.end()) return false;
    SDL_DestroyTexture(oldest->second.kept.texture);
    pool -= PixelsOf(oldest->first, oldest->second);
    copies_.erase(oldest);
  }
  return true;
}

const std::vector<std::uint32_t>* SdlScaledCopies::Pixels(SDL_Renderer* renderer, TextureId id,
                                                          const SDL_Rect* source, int width, int height) {
  auto found = copies_.find(Key{id, source ? *source : SDL_Rect{}, width, height});
  if (found == copies_.end()) return nullptr;
  Copy& copy = found->second;
  if (!copy.pixels.empty()) return &copy.pixels;
  const double wanted = static_cast<double>(width) * height;
  double& pool = PoolOf(copy);
  if (pool + wanted > Budget(renderer, copy.prepared)) return nullptr;
  copy.pixels = ReadBack(renderer, copy.kept.texture, width, height);
  if (copy.pixels.empty()) return nullptr;
  pool += wanted;
  if (!copy.opaqueSought) {
    FindOpaque(copy.kept, copy.pixels, width, height);
    copy.opaqueSought = true;
  }
  return &copy.pixels;
}

std::vector<std::uint32_t> SdlScaledCopies::ReadBack(SDL_Renderer* renderer, SDL_Texture* copy, int width,
                                                     int height) const {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, copy);
  const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
  SDL_SetRenderTarget(renderer, target);
  if (restoreState_) restoreState_();
  if (!read) pixels.clear();
  return pixels;
}

namespace {

bool OpaqueAt(const std::vector<std::uint32_t>& pixels, int width, int x, int y) {
  return (pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] >> 24) ==
         0xFF;
}

// The opaque run through the centre of the middle row, grown up and down while whole: the
// band between the rounded corners of a frame.
SDL_Rect OpaqueBand(const std::vector<std::uint32_t>& pixels, int width, int height) {
  const int cx = width / 2, cy = height / 2;
  if (!OpaqueAt(pixels, width, cx, cy)) return {};
  int left = cx, right = cx + 1;
  while (left > 0 && OpaqueAt(pixels, width, left - 1, cy)) --left;
  while (right < width && OpaqueAt(pixels, width, right, cy)) ++right;
  auto wholeRow = [&](int y) {
    for (int x = left; x < right; ++x) {
      if (!OpaqueAt(pixels, width, x, y)) return false;
    }
    return true;
  };
  int top = cy, bottom = cy + 1;
  while (top > 0 && wholeRow(top - 1)) --top;
  while (bottom < height && wholeRow(bottom)) ++bottom;
  return {left, top, right - left, bottom - top};
}

// The same picture read column by column: pixels[y][x] as columns[x][y].
std::vector<std::uint32_t> Transposed(const std::vector<std::uint32_t>& pixels, int width, int height) {
  std::vector<std::uint32_t> columns(pixels.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      columns[static_cast<std::size_t>(x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(y)] =
          pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
  }
  return columns;
}

}  // namespace

void SdlScaledCopies::FindOpaque(Kept& kept, const std::vector<std::uint32_t>& pixels, int width, int height) {
  if (pixels.empty()) return;
  kept.across = OpaqueBand(pixels, width, height);
  const SDL_Rect turned = OpaqueBand(Transposed(pixels, width, height), height, width);
  kept.down = {turned.y, turned.x, turned.h, turned.w};
}

namespace {

bool Holds(const SDL_Rect& r, int x0, int y0, int x1, int y1) {
  return r.w > 0 && r.x <= x0 && x1 <= r.x + r.w && r.y <= y0 && y1 <= r.y + r.h;
}

// The cut lines of the two bands along one axis, in order, the copy's ends included.
std::vector<int> Cuts(int end, std::initializer_list<int> lines) {
  std::vector<int> cuts{0, end};
  for (int line : lines) {
    if (line > 0 && line < end) cuts.push_back(line);
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  return cuts;
}

}  // namespace

void SdlScaledCopies::ForEachPart(const Kept& kept, SDL_FPoint at, const PartDraw& draw) {
  int width = 0, height = 0;
  SDL_QueryTexture(kept.texture, nullptr, nullptr, &width, &height);
  // Placed as SDL places a copy drawn whole: its corner cut to whole pixels.
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  const SDL_Rect& a = kept.across;
  const SDL_Rect& d = kept.down;
  const std::vector<int> xs = Cuts(width, {a.x, a.x + a.w, d.x, d.x + d.w});
  const std::vector<int> ys = Cuts(height, {a.y, a.y + a.h, d.y, d.y + d.h});
  // The cells between the cuts are either opaque or not; neighbours alike in a row go together.
  for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
    const int y0 = ys[row], y1 = ys[row + 1];
    for (std::size_t from = 0; from + 1 < xs.size();) {
      auto opaque = [&](std::size_t cell) {
        return Holds(a, xs[cell], y0, xs[cell + 1], y1) || Holds(d, xs[cell], y0, xs[cell + 1], y1);
      };
      const bool opaqueRun = opaque(from);
      std::size_t to = from + 1;
      while (to + 1 < xs.size() && opaque(to) == opaqueRun) ++to;
      const SDL_Rect part{xs[from], y0, xs[to] - xs[from], y1 - y0};
      draw(part, {x + part.x, y + part.y, part.w, part.h}, opaqueRun);
      from = to;
    }
  }
}

void SdlScaledCopies::DrawUntinted(SDL_Renderer* renderer, const Kept& kept, SDL_FPoint at) {
  SDL_SetTextureColorMod(kept.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(kept.texture, 255);
  // Blending an opaque pixel copies it; a copy of those pixels costs a fraction of that.
  ForEachPart(kept, at, [&](const SDL_Rect& part, const SDL_Rect& onScreen, bool opaque) {
    SDL_SetTextureBlendMode(kept.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer, kept.texture, &part, &onScreen);
  });
}

void SdlScaledCopies::DrawShadow(SDL_Renderer* renderer, const Kept& kept, SDL_FPoint at, std::uint8_t alpha) {
  SDL_SetTextureColorMod(kept.texture, 0, 0, 0);
  SDL_SetTextureAlphaMod(kept.texture, alpha);
  SDL_SetTextureBlendMode(kept.texture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, alpha);
  // SDL blends a black fill exactly as it blends an opaque pixel darkened to black, at a
  // fraction of the cost of the tinted copy.
  ForEachPart(kept, at, [&](const SDL_Rect& part, const SDL_Rect& onScreen, bool opaque) {
    if (opaque) {
      SDL_RenderFillRect(renderer, &onScreen);
    } else {
      SDL_RenderCopy(renderer, kept.texture, &part, &onScreen);
    }
  });
}

const SdlScaledCopies::Kept* SdlScaledCopies::WithOpaque(SDL_Renderer* renderer, TextureId id, const SDL_Rect* source,
                                                         int width, int height) {
  auto found = copies_.find(Key{id, source ? *source : SDL_Rect{}, width, height});
  if (found == copies_.end()) return nullptr;
  Copy& copy = found->second;
  if (!copy.opaqueSought) {
    FindOpaque(copy.kept, ReadBack(renderer, copy.kept.texture, width, height), width, height);
    copy.opaqueSought = true;
  }
  return &copy.kept;
}

double SdlScaledCopies::Budget(SDL_Renderer* renderer, bool prepared) const {
  int screenWidth = 0, screenHeight = 0;
  SDL_GetRendererOutputSize(renderer, &screenWidth, &screenHeight);
  return (prepared ? 2.5 : 2.0) * screenWidth * screenHeight;
}

double SdlScaledCopies::PixelsOf(const Key& key, const Copy& copy) {
  return static_cast<double>(key.width) * key.height + static_cast<double>(copy.pixels.size());
}

void SdlScaledCopies::NextFrame() {
  ++frame_;
  std::erase_if(sightings_, [this](const auto& sighting) { return sighting.second + 1 < frame_; });
}

void SdlScaledCopies::Drop(TextureId id) {
  std::erase_if(copies_, [this, id](const auto& entry) {
    if (id != 0 && entry.first.id != id) return false;
    SDL_DestroyTexture(entry.second.kept.texture);
    PoolOf(entry.second) -= PixelsOf(entry.first, entry.second);
    return true;
  });
  if (id == 0) pixels_ = preparedPixels_ = 0;
}

}  // namespace tessaly
