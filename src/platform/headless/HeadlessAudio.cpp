/*
 * Hands out sound ids for files that exist and logs the stem of each one played.
 */
#include "platform/headless/HeadlessAudio.h"

#include "platform/Log.h"

#include <filesystem>

namespace tessaly {

SoundId HeadlessAudio::LoadSound(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    Log("cannot load sound " + path + ": no such file");
    return 0;
  }
  names_.push_back(std::filesystem::path(path).stem().string());
  return static_cast<SoundId>(names_.size());
}

void HeadlessAudio::Play(SoundId sound) {
  // Id 0 is LoadSound's failure value; valid ids start at 1, hence the index sound - 1.
  if (sound == 0 || sound > names_.size()) return;
  played_.push_back(names_[sound - 1]);
}

}  // namespace tessaly
