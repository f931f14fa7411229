#pragma once
// The game's player for one-shot sound effects, on the root's "AudioManager" node. Clips are
// loaded the first time any sound is asked for, all of them at once, and looked up by name.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/Audio.h"
#include "scene/Component.h"

namespace tessaly {

class SoundPlayer : public Component {
 public:
  // Builds the name-to-clip table when first needed.
  using ClipLoader = std::function<std::map<std::string, SoundId>()>;

  SoundPlayer(Audio& audio, ClipLoader loader) : audio_(audio), loader_(std::move(loader)) {}

  // Plays the clip once; an unknown name plays nothing (logged once per name).
  void PlayOneShot(const std::string& name);
  // Whether the clips have been loaded yet.
  bool Loaded() const { return loaded_; }

 private:
  Audio& audio_;
  ClipLoader loader_;
  std::map<std::string, SoundId> clips_;
  std::set<std::string> reportedMissing_;
  bool loaded_ = false;
};

}  // namespace tessaly
