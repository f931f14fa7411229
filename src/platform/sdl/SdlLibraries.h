#pragma once
// Keeps SDL, SDL_ttf and SDL_image initialised while any backend needs them. Backends hold
// one each; the libraries shut down when the last holder goes.

#include <cstdint>
#include <string>

namespace tessaly {

class SdlLibraries {
 public:
  // Starts the SDL subsystems in sdlFlags (may be 0) plus fonts and PNG images.
  explicit SdlLibraries(std::uint32_t sdlFlags);
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;

  // False when something failed to start; Error() says what.
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

 private:
  std::uint32_t sdlFlags_ = 0;
  bool subsystemsUp_ = false;
  std::string error_;
};

}  // namespace tessaly
