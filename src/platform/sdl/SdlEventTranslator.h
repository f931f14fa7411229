#pragma once
// Turns SDL events into the game's platform events: mouse or one finger as the single
// pointer, the back key, pause and resume on real transitions only, resizes in pixels.

#include <SDL.h>

#include <optional>

#include "platform/PlatformEvent.h"

namespace tessaly {

class SdlEventTranslator {
 public:
  // Window size in SDL's window units and in drawable pixels (they differ on high-DPI screens).
  struct Metrics {
    SizeI window;
    SizeI pixels;
  };

  // The screen size the game starts with, so a resize to the same size is not reported.
  explicit SdlEventTranslator(SizeI initialPixels) : lastPixels_(initialPixels) {}

  // The game's event for one SDL event, if it has one.
  std::optional<PlatformEvent> Translate(const SDL_Event& event, const Metrics& metrics);

 private:
  std::optional<PlatformEvent> Mouse(const SDL_Event& event, const Metrics& metrics);
  std::optional<PlatformEvent> Finger(const SDL_Event& event, const Metrics& metrics);
  std::optional<PlatformEvent> Window(const SDL_Event& event, const Metrics& metrics);
  std::optional<PlatformEvent> PauseChange();

  SizeI lastPixels_;
  bool mouseDown_ = false;
  std::optional<SDL_FingerID> finger_;
  bool minimised_ = false;
  bool focused_ = true;
  bool paused_ = false;
};

}  // namespace tessaly
