/*
 * Draws pictures, text and fills through an SDL renderer, with cheaper paths of its own when that
 * renderer works in software. Between StartFrame and FinishFrame the drawing calls can be held in
 * frames_ and are then played back through these same methods. An id leads to an entry in
 * textures_ whose SDL texture may not exist until Realize makes it for a draw. One small turned
 * picture can wait in turnedBlit_, so whatever draws past it or changes the clip flushes it first,
 * to keep the painting order. Clip and blend state live here too, and ApplyState hands them to SDL
 * again after the target or renderer changes.
 */
#include "platform/sdl/SdlRenderer.h"

#include "platform/Log.h"
#include "platform/sdl/SdlOpaqueMark.h"
#include "platform/sdl/SdlTextLayout.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace tessaly {
namespace {

// Takes over the surface: it comes back as it is when already ARGB8888, and is freed otherwise,
// even if the conversion fails and null is returned. Callers may use only the result afterwards.
SDL_Surface* ToArgb(SDL_Surface* surface) {
  if (!surface) return nullptr;
  if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  return converted;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Options options, SDL_Surface* screen)
    : renderer_(renderer),
      options_(options),
      screen_(screen),
      scaledCopies_([this] { ApplyState(); }),
      screenLayer_(renderer) {
  // Finds out whether the renderer is a software one before the first Upload, which picks the
  // texture's access by it.
  ApplyState();
}

// The SDL renderer is not destroyed here and has to outlive this object, since its textures are
// destroyed now.
SdlRenderer::~SdlRenderer() {
  DropSdlTextures();
  for (auto& [id, texture] : textures_) {
    if (texture.pixels) SDL_FreeSurface(texture.pixels);
  }
}

// Entries keep their ids, sizes and pixels and lose only the SDL texture. The null left behind
// tells Realize to make a new one and keeps the old one from being destroyed twice.
void SdlRenderer::DropSdlTextures() {
  shadeLayers_.Drop();
  scaledCopies_.Drop();
  turnedBlit_.Drop();
  for (auto& [id, texture] : textures_) {
    if (texture.texture) SDL_DestroyTexture(texture.texture);
    texture.texture = nullptr;
  }
}

// If SDL cannot describe the renderer, it counts as accelerated and the software shortcuts stay
// off.
void SdlRenderer::ApplyState() {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer_, clipOn_ ? &clip_ : nullptr);
}

// Moves everything to another renderer while the ids stay valid. The old textures go before
// renderer_ changes, and ApplyState runs before any Upload because the new renderer may differ in
// being software.
void SdlRenderer::Rebind(SDL_Renderer* renderer, SDL_Surface* screen) {
  DropSdlTextures();
  renderer_ = renderer;
  screen_ = screen;
  screenLayer_.Rebind(renderer);
  frames_.Forget();
  ApplyState();
  for (auto& [id, texture] : textures_) {
    if (!texture.argb.empty() || texture.source) {
      texture.refused = false;  // remade from its pixels or its source when next drawn
      continue;
    }
    // Surfaces kept by AddTexture are uploaded at once, as Realize works only from argb or a
    // source. A picture made by CreatePicture has none of these, so it is lost here and its id
    // then draws nothing.
    if (texture.pixels) {
      texture.texture = Upload(texture.pixels->pixels, texture.pixels->pitch, texture.width, texture.height);
    }
    if (!texture.texture) {
      Log("texture " + std::to_string(id) + " lost when the screen was re-created");
    }
  }
}

// Copies the rows, pitch bytes apart, into a new texture and marks it if every pixel is opaque.
// Null means failure; callers log it with SDL's error text.
SDL_Texture* SdlRenderer::Upload(const void* pixels, int pitch, int width, int height) {
  // The software renderer's streaming textures can be read where they are, for its own turning.
  const int access = software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, width, height);
  if (!texture) return nullptr;
  if (SDL_UpdateTexture(texture, nullptr, pixels, pitch) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  if (AllOpaque(pixels, pitch, width, height)) MarkOpaque(texture);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, options_.linearScaling ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return texture;
}

// Ids count upwards and are not handed out again, so a stale id finds no entry instead of another
// picture. Failed loads return 0.
TextureId SdlRenderer::AddEntry(Texture entry) {
  TextureId id = nextTexture_++;
  textures_.emplace(id, std::move(entry));
  return id;
}

// Owns argb from here on: the surface is either kept in the entry or freed, on the failing paths
// too. Null is accepted, so a failed conversion can be passed straight in.
TextureId SdlRenderer::AddTexture(SDL_Surface* argb, const std::string& what) {
  if (!argb) {
    Log("cannot convert pixels of " + what + ": " + SDL_GetError());
    return 0;
  }
  SDL_Texture* texture = Upload(argb->pixels, argb->pitch, argb->w, argb->h);
  if (!texture) {
    Log("cannot make a texture of " + what + ": " + SDL_GetError());
    SDL_FreeSurface(argb);
    return 0;
  }
  Texture entry{.texture = texture, .width = argb->w, .height = argb->h};
  // The surface is kept so that Rebind can upload it to a new renderer.
  if (options_.keepPixels) {
    entry.pixels = argb;
  } else {
    SDL_FreeSurface(argb);
  }
  return AddEntry(std::move(entry));
}

TextureId SdlRenderer::LoadImage(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log("cannot load image " + path + ": " + IMG_GetError());
    return 0;
  }
  return AddTexture(ToArgb(loaded), path);
}

// Expects width * height values without gaps between the rows. They are copied or uploaded before
// the call returns, so the caller's array need not live longer.
TextureId SdlRenderer::CreateTexture(int width, int height, const std::uint32_t* argb) {
  if (width <= 0 || height <= 0 || !argb) {
    Log("cannot make a texture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels");
    return 0;
  }
  if (options_.keepPixels) {
    std::vector<std::uint32_t> copy(argb, argb + static_cast<size_t>(width) * static_cast<size_t>(height));
    return CreateTextureFromPixels(width, height, std::move(copy));
  }
  // Nothing to keep: straight from the caller's pixels onto the texture.
  SDL_Texture* texture = Upload(argb, width * 4, width, height);
  if (!texture) {
    Log(std::string("cannot make a texture of generated pixels: ") + SDL_GetError());
    return 0;
  }
  return AddEntry(Texture{.texture = texture, .width = width, .height = height});
}

// The vector must hold exactly width * height values: 2x3 needs 6. It is moved from only on
// success, so after a refusal the caller still has its pixels.
TextureId SdlRenderer::CreateTextureFromPixels(int width, int height, std::vector<std::uint32_t>&& argb) {
  if (width <= 0 || height <= 0 || argb.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    Log("cannot make a texture of " + std::to_string(width) + "x" + std::to_string(height) + " from " +
        std::to_string(argb.size()) + " pixels");
    return 0;
  }
  SDL_RendererInfo info;
  // Checked now because the upload comes later: a picture too large would otherwise get an id and
  // fail only when drawn. A reported maximum width of 0 skips the check.
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 &&
      (width > info.max_texture_width || height > info.max_texture_height)) {
    Log("cannot make a texture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels: at most " +
        std::to_string(info.max_texture_width) + "x" + std::to_string(info.max_texture_height));
    return 0;
  }
  // Uploading waits for the first draw: a group loads many pictures a screen never shows.
  Texture entry{.argb = std::move(argb), .width = width, .height = height};
  return AddEntry(std::move(entry));
}

// Gives the entry's SDL texture, making it on first use from waiting pixels or, without those,
// from its source. Null means the picture cannot be drawn now. A failure sets refused, which stops
// further tries until Rebind or ReleasePixels clears it.
SDL_Texture* SdlRenderer::Realize(TextureId id, Texture& entry) {
  if (entry.texture || entry.refused) return entry.texture;
  if (entry.argb.empty() && entry.source) {
    entry.argb = entry.source();
    // A source has to return the whole picture at its recorded size, as Upload reads width *
    // height values without checking.
    if (entry.argb.size() != static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height)) {
      Log("cannot read the pixels of texture " + std::to_string(id) + " again");
      std::vector<std::uint32_t>().swap(entry.argb);
      entry.refused = true;
      return nullptr;
    }
  }
  // Nothing to make it from, as for a picture lost in Rebind, which has already logged it.
  if (entry.argb.empty()) return nullptr;
  entry.texture = Upload(entry.argb.data(), entry.width * 4, entry.width, entry.height);
  if (!entry.texture) {
    Log("cannot make texture " + std::to_string(id) + " of " + std::to_string(entry.width) + "x" +
        std::to_string(entry.height) + " pixels: " + SDL_GetError());
    entry.refused = true;  // once, not every frame
  } else if (!options_.keepPixels || entry.source) {
    // Swapping with an empty vector gives the memory back, which clear() need not do. The pixels
    // stay only if they are to be kept and no source could supply them again.
    std::vector<std::uint32_t>().swap(entry.argb);
  }
  return entry.texture;
}

// With a source, the pixels can be fetched again after a Rebind or ReleasePixels, so copies held
// for that purpose are freed. An empty source only removes the earlier one and frees nothing.
void SdlRenderer::SetPixelSource(TextureId texture, PixelSource source) {
  auto found = textures_.find(texture);
  if (found == textures_.end()) return;
  Texture& entry = found->second;
  entry.source = std::move(source);
  if (!entry.source) return;
  // Pixels waiting for their first draw stay; a kept copy beside a texture goes.
  if (entry.texture) std::vector<std::uint32_t>().swap(entry.argb);
  if (entry.pixels) {
    SDL_FreeSurface(entry.pixels);
    entry.pixels = nullptr;
  }
}

// Frees the texture and its pixels but keeps the id; the next draw fetches them again through
// Realize. Without a source nothing happens, because the picture could not be remade. Its scaled
// copies are left alone.
void SdlRenderer::ReleasePixels(TextureId texture) {
  auto found = textures_.find(texture);
  if (found == textures_.end() || !found->second.source) return;
  Texture& entry = found->second;
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  entry.texture = nullptr;
  std::vector<std::uint32_t>().swap(entry.argb);
  entry.refused = false;
}

void SdlRenderer::DestroyTexture(TextureId texture) {
  if (frames_.Holding()) {
    doomed_.push_back(texture);  // the held calls may still draw it
    return;
  }
  // Reached directly when no calls are held, or from FinishFrame for the ids that had to wait.
  frames_.Forget(texture);
  auto found = textures_.find(texture);
  if (found == textures_.end()) return;
  if (found->second.texture) SDL_DestroyTexture(found->second.texture);
  if (found->second.pixels) SDL_FreeSurface(found->second.pixels);
  textures_.erase(found);
  // Copies are found by texture id, so those of a picture that is gone would never be drawn again.
  scaledCopies_.Drop(texture);
}

// The size comes from the entry, so it is known before the picture has been uploaded.
SizeI SdlRenderer::TextureSize(TextureId texture) const {
  auto found = textures_.find(texture);
  if (found == textures_.end()) return {};
  return {found->second.width, found->second.height};
}

FontId SdlRenderer::LoadFont(const std::string& path) { return fonts_.Load(path); }

void SdlRenderer::SetFontFallbacks(FontId primary, std::vector<FontFace> fallbacks) {
  fonts_.SetFallbacks(primary, std::move(fallbacks));
}

TextureId SdlRenderer::RenderText(const std::string& utf8, const TextStyle& style) {
  // Has must be asked first: fonts_.Render looks the font up by its id without checking it.
  if (utf8.empty() || !fonts_.Has(style.font)) return 0;
  SDL_Surface* surface = fonts_.Render(utf8, style);
  if (!surface) {
    Log("cannot render text \"" + utf8.substr(0, 40) + "\": " + TTF_GetError());
    return 0;
  }
  // The surface is already ARGB8888, so it needs no ToArgb, and AddTexture takes it over.
  return AddTexture(surface, "text");
}

bool SdlRenderer::IsRightToLeft(const std::string& utf8) const {
  return SdlTextLayout::IsRightToLeft(utf8);
}

// Calls are held only for a software renderer; an accelerated one draws them as they come.
void SdlRenderer::StartFrame() {
  if (!software_) return;
  inFrame_ = true;
  scaledCopies_.NextFrame();
  frames_.Start(OutputSize());
}

void SdlRenderer::FinishFrame() {
  if (frames_.Holding()) {
    // The frame's calls come one by one: a turned picture may wait to see what the next covers.
    finishing_ = true;
    frames_.Finish(*this, screenLayer_, this);  // its clear is still this frame's, not a new one
    finishing_ = false;
    // The last turned picture has no successor to trigger its drawing. It must be painted before
    // the doomed textures go, since destroying one also drops the copies whose pixels it may still
    // read.
    turnedBlit_.Flush();
    // Relies on frames_ no longer holding after Finish. Otherwise DestroyTexture would append to
    // doomed_ while this loop walks it.
    for (TextureId texture : doomed_) DestroyTexture(texture);
    doomed_.clear();
  }
  inFrame_ = false;
}

// Makes an empty picture that BeginPicture can draw into. Its pixels exist only in the SDL
// texture, so they do not survive a Rebind.
TextureId SdlRenderer::CreatePicture(int width, int height) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) {
    Log("cannot make a picture of " + std::to_string(width) + "x" + std::to_string(height) +
        " pixels: " + SDL_GetError());
    return 0;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, options_.linearScaling ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, texture) == 0) {
    // A new target texture has undefined contents, so it is cleared to fully transparent.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    // Switching targets can disturb the clip, so it is sent to SDL again for the target just
    // restored.
    ApplyState();
  }
  return AddEntry(Texture{.texture = texture, .width = width, .height = height});
}

// Sends the following draws into the picture until EndPicture. Pictures do not nest: a second call
// before EndPicture returns false, as does an id without an SDL texture. After false nothing has
// changed and EndPicture must not be called for it.
bool SdlRenderer::BeginPicture(TextureId picture) {
  auto found = textures_.find(picture);
  if (intoPicture_ || found == textures_.end() || !found->second.texture) return false;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, found->second.texture) != 0) return false;
  intoPicture_ = true;
  pictureTarget_ = target;
  // The caller's clip is in screen coordinates and would cut the picture wrongly, so it is set
  // aside and clipping starts switched off.
  pictureClip_ = {clipOn_, clip_};
  clipOn_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  return true;
}

void SdlRenderer::EndPicture() {
  if (!intoPicture_) return;
  SDL_SetRenderTarget(renderer_, pictureTarget_);
  intoPicture_ = false;
  // Any clip set while drawing the picture is discarded. The old one has to be back in clip_
  // before ApplyState, which passes it to SDL.
  std::tie(clipOn_, clip_) = pictureClip_;
  ApplyState();
}

void SdlRenderer::Clear(Color color) {
  if (Holds()) return frames_.Add({.kind = DrawCall::Kind::Clear, .color = color});
  turnedBlit_.Flush();
  // Drawing outside the scene's frames (tests, tools) starts a frame with each clear.
  if (!inFrame_) scaledCopies_.NextFrame();
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

namespace {

// Screen pixels above which a turned picture is drawn as triangles.
constexpr float kLargeTurnedArea = 160.0f * 160.0f;

}  // namespace

// Turns the picture clockwise about pivot, which is measured from dest's top left corner. Upright
// pictures are copied, from a kept scaled copy if there is one. Large turned ones are drawn from
// their own pixels or as triangles, small turned ones from a kept copy or by SDL. Each special
// path that declines falls through to a plainer one.
void SdlRenderer::DrawTexture(TextureId texture, const RectI* source, const RectF& dest, float angleDegrees,
                              Vec2 pivot, Color tint) {
  if (dest.w <= 0 || dest.h <= 0 || tint.a == 0) return;
  if (Holds()) {
    return frames_.Add({.kind = DrawCall::Kind::Texture, .texture = texture, .hasSource = source != nullptr,
                        .source = source ? *source : RectI{}, .dest = dest, .angle = angleDegrees, .pivot = pivot,
                        .color = tint});
  }
  // The limit is 25600 pixels and is itself not large: 160x160 stays small, while 200x150, at
  // 30000, is large.
  const bool large = dest.w * dest.h > kLargeTurnedArea;
  // Only a small turned picture drawn from its kept copy may follow one that waits.
  if (angleDegrees == 0.0f || large) turnedBlit_.Flush();
  // SDL is given no clip at all for an empty one, so the draw has to stop here.
  if (clipOn_ && (clip_.w <= 0 || clip_.h <= 0)) return;
  auto found = textures_.find(texture);
  if (found == textures_.end()) return;
  SDL_Texture* sdlTexture = Realize(texture, found->second);
  if (!sdlTexture) return;
  // Modulation stays on an SDL texture from its last draw, so it is set every time. KeptCopy does
  // the same for a copy.
  SDL_SetTextureColorMod(sdlTexture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(sdlTexture, tint.a);
  SDL_Rect sourceRect{};
  if (source) sourceRect = {source->x, source->y, source->w, source->h};
  SDL_FRect destRect{dest.x, dest.y, dest.w, dest.h};
  const SizeI size{source ? source->w : found->second.width, source ? source->h : found->second.height};
  const SDL_Rect* keptSource = source ? &sourceRect : nullptr;
  const SdlScaledCopies::Kept* copy = nullptr;
  if (angleDegrees == 0.0f || !large) {
    // A scaled picture drawn again and again is cheaper as a copy kept at its drawn size.
    if ((copy = KeptCopy(texture, sdlTexture, keptSource, size, dest, tint, destRect))) {
      // The copy holds just the wanted part at its final size, so it is drawn whole. keptSource
      // still names the part, because the copies are looked up by it.
      sdlTexture = copy->texture;
      source = nullptr;
      // For copies that are opaque in part. One that is opaque throughout is left to SetBlendFor
      // below, which copies it without blending.
      if (angleDegrees == 0.0f && copy->HasOpaque() && !IsOpaque(sdlTexture) && Untinted(tint)) {
        return SdlScaledCopies::DrawUntinted(renderer_, *copy, {destRect.x, destRect.y});
      }
      // A black tint leaves only the picture's shape, so the opaque part can be darkened evenly.
      // If no copy with such a part is found, the ordinary blended draw follows.
      if (angleDegrees == 0.0f && Shadow(tint)) {
        const SdlScaledCopies::Kept* sought = scaledCopies_.WithOpaque(
            renderer_, texture, keptSource, static_cast<int>(destRect.w), static_cast<int>(destRect.h));
        if (sought && sought->HasOpaque()) {
          return SdlScaledCopies::DrawShadow(renderer_, *sought, {destRect.x, destRect.y}, tint.a);
        }
      }
    }
  }
  if (angleDegrees == 0.0f) {
    // The unrotated path is much cheaper on the software renderer.
    SetBlendFor(sdlTexture, tint);
    SDL_RenderCopyF(renderer_, sdlTexture, source ? &sourceRect : nullptr, &destRect);
    return;
  }
  // A turned picture leaves corners of its box uncovered: always blended.
  SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
  // On an accelerated renderer DrawTurnedPixels declines at once, so the triangles are used.
  if (large) {
    if (!DrawTurnedPixels(sdlTexture, source ? &sourceRect : nullptr, dest, angleDegrees, pivot, tint)) {
      DrawTurned(sdlTexture, source ? &sourceRect : nullptr, dest, angleDegrees, pivot, tint);
    }
  } else if (copy && DrawTurnedCopy(texture, *copy, keptSource, destRect, dest, angleDegrees, pivot, tint)) {
    return;
  } else {
    // SDL paints this one immediately, so a picture still waiting has to be painted first or it
    // would end up on top.
    turnedBlit_.Flush();
    const SDL_FPoint center{pivot.x, pivot.y};
    SDL_RenderCopyExF(renderer_, sdlTexture, source ? &sourceRect : nullptr, &destRect, angleDegrees, &center,
                      SDL_FLIP_NONE);
  }
}

// Turns the picture straight from the texture's own memory, without a copy. False means nothing
// was drawn and the caller must use another way. The tint is passed along because SDL's modulation
// does not touch pixels read like this.
bool SdlRenderer::DrawTurnedPixels(SDL_Texture* texture, const SDL_Rect* source, const RectF& dest,
                                   float angleDegrees, Vec2 pivot, Color tint) {
  int access = 0, width = 0, height = 0;
  if (!software_ || SDL_QueryTexture(texture, nullptr, &access, &width, &height) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING) {
    return false;
  }
  const SDL_Rect part = source ? *source : SDL_Rect{0, 0, width, height};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, &part, &pixels, &pitch) != 0) return false;
  const SizeI output = OutputSize();
  const SDL_Rect screen{0, 0, output.width, output.height};
  // SDL's pitch is in bytes and the turning counts in pixels: a texture 100 pixels wide with a
  // pitch of 400 has rows 100 apart, even when the locked part is only 30 wide.
  const TurnedPicture turned{.pixels = {static_cast<const std::uint32_t*>(pixels), part.w, part.h, pitch / 4},
                             .dest = dest,
                             .angleDegrees = angleDegrees,
                             .pivot = pivot,
                             .tint = tint,
                             .clip = clipOn_ ? clip_ : screen};
  const bool drawn = turnedBlit_.Draw(renderer_, ScreenPixels(), turned);
  // The locked pixels may be read only until here, so the drawing has to come first.
  SDL_UnlockTexture(texture);
  return drawn;
}

// A large turned picture as two textured triangles: drawn straight into the target and
// clipped to it, where a turned copy would first scale and turn the whole picture into new
// surfaces (a card blown up by a win animation costs ten times as much that way).
void SdlRenderer::DrawTurned(SDL_Texture* texture, const SDL_Rect* source, const RectF& dest,
                             float angleDegrees, Vec2 pivot, Color tint) {
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  if (width <= 0 || height <= 0) return;
  const SDL_Rect from = source ? *source : SDL_Rect{0, 0, width, height};
  // Texture coordinates run from 0 to 1 over the whole texture: in one 200 pixels wide, a part at
  // x 50 with width 100 runs from 0.25 to 0.75.
  const float u0 = static_cast<float>(from.x) / static_cast<float>(width);
  const float v0 = static_cast<float>(from.y) / static_cast<float>(height);
  const float u1 = static_cast<float>(from.x + from.w) / static_cast<float>(width);
  const float v1 = static_cast<float>(from.y + from.h) / static_cast<float>(height);
  const float radians = angleDegrees * 3.14159265358979f / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  const float cx = dest.x + pivot.x, cy = dest.y + pivot.y;
  // Turns a corner about the pivot. With y pointing down this is clockwise: at 90 degrees a corner
  // 10 to the right of the pivot lands 10 below it.
  auto corner = [&](float x, float y, float u, float v) {
    const float dx = x - cx, dy = y - cy;
    return SDL_Vertex{{cx + dx * c - dy * s, cy + dx * s + dy * c}, {tint.r, tint.g, tint.b, tint.a}, {u, v}};
  };
  const SDL_Vertex corners[4] = {corner(dest.x, dest.y, u0, v0), corner(dest.x + dest.w, dest.y, u1, v0),
                                 corner(dest.x + dest.w, dest.y + dest.h, u1, v1),
                                 corner(dest.x, dest.y + dest.h, u0, v1)};
  // The two triangles share the diagonal from the top left to the bottom right corner.
  static const int kTriangles[6] = {0, 1, 2, 0, 2, 3};
  // The tint travels in the vertex colours, so the modulation DrawTexture put on the texture is
  // set back to neutral.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer_, texture, corners, 4, kTriangles, 6);
}

void SdlRenderer::FillRect(const RectF& rect, Color color) {
  if (rect.w <= 0 || rect.h <= 0 || color.a == 0) return;
  if (Holds()) return frames_.Add({.kind = DrawCall::Kind::Fill, .dest = rect, .color = color});
  turnedBlit_.Flush();
  if (clipOn_ && (clip_.w <= 0 || clip_.h <= 0)) return;
  const SizeI output = OutputSize();
  // Large means at least a quarter of the output: on 400x800, a fill of 400x200 just counts.
  const bool large = rect.w * rect.h * 4 >= static_cast<float>(output.width) * static_cast<float>(output.height);
  if (software_ && color.a < 255 && large) {
    // A translucent fill makes the software renderer blend every pixel, so big ones go to
    // shadeLayers_ first. If it declines, the ordinary fill below does the work.
    if (shadeLayers_.Fill(renderer_, rect, color, output)) return;
  }
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  const SDL_FRect sdlRect{rect.x, rect.y, rect.w, rect.h};
  // An opaque fill is a plain fill: blending it gives the same pixels at several times the cost.
  if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRectF(renderer_, &sdlRect);
  // Later translucent fills count on the blend mode that ApplyState set.
  if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool SdlRenderer::Untinted(Color tint) { return tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255; }

// Opaque black is not included; that goes the ordinary way.
bool SdlRenderer::Shadow(Color tint) { return tint.r == 0 && tint.g == 0 && tint.b == 0 && tint.a < 255; }

// Finds or makes a copy scaled to the drawn size, tinted and ready to draw, and puts its place in
// at. Null leaves at untouched and means the original should be drawn: the renderer is not
// software, no copy is available, or no scaling is needed.
const SdlScaledCopies::Kept* SdlRenderer::KeptCopy(TextureId id, SDL_Texture* texture, const SDL_Rect* source,
                                                   SizeI size, const RectF& dest, Color tint, SDL_FRect& at) {
  // Sized as the software renderer sizes a direct draw, so the copy draws the same pixels.
  const int width = static_cast<int>(dest.w);
  const int height = static_cast<int>(dest.h);
  // Sizes are compared after cutting the fraction: a 100x140 picture drawn at 100.6x140.2 counts
  // as unscaled.
  if (!software_ || (width == size.width && height == size.height)) return nullptr;
  const SdlScaledCopies::Kept* copy = scaledCopies_.Get(renderer_, id, texture, source, width, height);
  if (!copy) return nullptr;
  // The mark sits on the SDL texture, so the copy needs its own before SetBlendFor can skip
  // blending.
  if (IsOpaque(texture)) MarkOpaque(copy->texture);
  SDL_SetTextureColorMod(copy->texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(copy->texture, tint.a);
  at = {dest.x, dest.y, static_cast<float>(width), static_cast<float>(height)};
  return copy;
}

// The area this call is certain to cover with opaque pixels, or an empty one when that is not
// known, as for a picture not yet uploaded. The tint's colour does not matter, only its alpha. The
// clip is not taken into account.
RectI SdlRenderer::OpaqueArea(const DrawCall& call) const {
  if (!software_ || call.kind != DrawCall::Kind::Texture || call.angle != 0.0f || call.color.a != 255) return {};
  auto found = textures_.find(call.texture);
  if (found == textures_.end() || !found->second.texture || !IsOpaque(found->second.texture)) return {};
  // Known only for a picture placed on whole pixels.
  const RectF& dest = call.dest;
  const RectI placed{static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.w),
                     static_cast<int>(dest.h)};
  // A picture at x 10.5 is cut to 10, which differs, so nothing is promised for it.
  const bool whole = placed.x == dest.x && placed.y == dest.y && placed.w == dest.w && placed.h == dest.h;
  return whole && placed.w > 0 && placed.h > 0 ? placed : RectI{};
}

// Makes a scaled copy ahead of the draw that will need it, uploading the picture first if
// necessary. To be found again, the copy needs the same source part and the whole-pixel size
// KeptCopy will work out.
bool SdlRenderer::PrepareScaled(TextureId texture, const RectI* source, SizeI size) {
  auto found = textures_.find(texture);
  if (!software_ || found == textures_.end()) return false;
  const SizeI whole{found->second.width, found->second.height};
  const SizeI from = source ? SizeI{source->w, source->h} : whole;
  if (size.width == from.width && size.height == from.height) return false;  // drawn as it is
  SDL_Texture* sdlTexture = Realize(texture, found->second);
  if (!sdlTexture) return false;
  const SDL_Rect part = source ? SDL_Rect{source->x, source->y, source->w, source->h} : SDL_Rect{};
  return scaledCopies_.Prepare(renderer_, texture, sdlTexture, source ? &part : nullptr, size.width, size.height);
}

// Turns the kept copy's pixels onto the screen. If those pixels cannot be had, or the drawing is
// declined, false sends the caller to SDL's own turning. During FinishFrame the picture may be
// left waiting, which is why finishing_ is passed.
bool SdlRenderer::DrawTurnedCopy(TextureId id, const SdlScaledCopies::Kept& copy, const SDL_Rect* source,
                                 const SDL_FRect& kept, const RectF& dest, float angleDegrees, Vec2 pivot,
                                 Color tint) {
  const int width = static_cast<int>(kept.w), height = static_cast<int>(kept.h);
  const std::vector<std::uint32_t>* pixels = scaledCopies_.Pixels(renderer_, id, source, width, height);
  if (!pixels) return false;
  // Placed as the software renderer places a picture: its corner and size in whole pixels.
  const RectF placed{static_cast<float>(static_cast<int>(dest.x)), static_cast<float>(static_cast<int>(dest.y)),
                     static_cast<float>(width), static_cast<float>(height)};
  const SizeI output = OutputSize();
  const SDL_Rect screen{0, 0, output.width, output.height};
  const auto part = [](const SDL_Rect& r) { return RectI{r.x, r.y, r.w, r.h}; };
  const TurnedPicture turned{.pixels = {pixels->data(), width, height},
                             .dest = placed,
                             .angleDegrees = angleDegrees,
                             .pivot = pivot,
                             .tint = tint,
                             .clip = clipOn_ ? clip_ : screen,
                             .opaque = {part(copy.across), part(copy.down)}};
  // The copy's pixels stay until the next frame: no copy seen in this one is let go.
  return turnedBlit_.Draw(renderer_, ScreenPixels(), turned, finishing_);
}

// The surface the software renderer draws into, or null on an accelerated renderer or while a
// picture is the target. It is asked for at each draw because SDL replaces a window's surface
// after a resize. The caller must not free it.
SDL_Surface* SdlRenderer::ScreenPixels() const {
  if (!software_ || SDL_GetRenderTarget(renderer_)) return nullptr;
  if (screen_) return screen_;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  return window ? SDL_GetWindowSurface(window) : nullptr;
}

void SdlRenderer::SetClipRect(const RectI* clip) {
  if (Holds()) {
    return frames_.Add({.kind = DrawCall::Kind::Clip, .hasSource = clip != nullptr, .source = clip ? *clip : RectI{}});
  }
  // A waiting picture belongs under the old clip, so it is painted before the clip changes.
  turnedBlit_.Flush();
  // An empty clip must hide everything; some SDL backends treat it as "no clip", so the
  // empty case is handled here instead.
  clipOn_ = clip != nullptr;
  // Negative sizes become 0, so a clip of width -3 is an empty clip that hides everything, not a
  // missing one.
  if (clip) clip_ = {clip->x, clip->y, std::max(clip->w, 0), std::max(clip->h, 0)};
  SDL_RenderSetClipRect(renderer_, clipOn_ && clip_.w > 0 && clip_.h > 0 ? &clip_ : nullptr);
}

// In pixels of the current target: while a picture is being drawn into, this is the picture's
// size.
SizeI SdlRenderer::OutputSize() const {
  SizeI size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

// Saves what the current target shows as a PNG. Held calls are not drawn until FinishFrame, and
// presenting may discard the drawn pixels, so the call belongs between the two.
bool SdlRenderer::SaveScreenshot(const std::string& path) {
  const SizeI size = OutputSize();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    Log("cannot save screenshot " + path + ": " + SDL_GetError());
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (ok) {
    // The screen is opaque whatever alpha the drawing left behind.
    for (int row = 0; row < shot->h; ++row) {
      // Rows are stepped in bytes before the cast, since the pitch may be more than four bytes per
      // pixel times the width.
      auto* pixel = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(shot->pixels) + row * shot->pitch);
      for (int column = 0; column < shot->w; ++column) pixel[column] |= 0xff000000u;
    }
    ok = IMG_SavePNG(shot, path.c_str()) == 0;
  }
  // SDL_image reports through SDL's error text, so this covers a failed read and a failed write
  // alike.
  if (!ok) Log("cannot save screenshot " + path + ": " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace tessaly
