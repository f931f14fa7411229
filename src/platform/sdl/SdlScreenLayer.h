#pragma once
// The software renderer's kept picture of a frame's start: a target texture the size of the
// screen that the frame cache draws into and copies back whole.

#include <SDL.h>

#include "platform/FrameCache.h"

namespace tessaly {

class SdlScreenLayer : public FrameCache::Layer {
 public:
  explicit SdlScreenLayer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlScreenLayer() override { Drop(); }
  SdlScreenLayer(const SdlScreenLayer&) = delete;
  SdlScreenLayer& operator=(const SdlScreenLayer&) = delete;

  // Draws on another SDL renderer from now on; the picture kept on the old one goes.
  void Rebind(SDL_Renderer* renderer);
  void Drop();

  bool Begin(bool fresh) override;
  void End() override;
  void Show() override;

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  bool refused_ = false;  // no layer could be made: logged once, not tried again
};

}  // namespace tessaly
