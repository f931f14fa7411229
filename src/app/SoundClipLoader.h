#pragma once
// Loads every clip of the "Sounds" resource folder into the platform's audio, keyed by the
// clip's resource name (the file name without its extension).

#include <map>
#include <string>

#include "platform/Audio.h"

namespace tessaly {

class Platform;

// Every readable clip of "Sounds"; a folder that is missing or unreadable gives an empty table
// (logged), a clip that does not load is left out (the audio logs it).
std::map<std::string, SoundId> LoadSoundClips(Platform& platform);

}  // namespace tessaly
