#include "app/SoundPlayer.h"

#include "platform/Log.h"

namespace tessaly {

// The whole folder is loaded once: loading it again for every unknown name would only add
// the same clips to the audio again.
void SoundPlayer::PlayOneShot(const std::string& name) {
  if (!loaded_) {
    loaded_ = true;
    if (loader_) clips_ = loader_();
  }
  auto clip = clips_.find(name);
  if (clip == clips_.end()) {
    if (reportedMissing_.insert(name).second) Log("no sound named \"" + name + "\"");
    return;
  }
  audio_.Play(clip->second);
}

}  // namespace tessaly
