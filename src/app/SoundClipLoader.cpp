/*
 * Collects the sound files' paths, sorts them, then loads them one by one, so the table does not
 * depend on the order the file system lists them in.
 */
#include "app/SoundClipLoader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/Log.h"
#include "platform/Platform.h"

namespace tessaly {
namespace fs = std::filesystem;

std::map<std::string, SoundId> LoadSoundClips(Platform& platform) {
  std::map<std::string, SoundId> clips;
  const fs::path folder = platform.ResourceFolder() / "Sounds";
  std::error_code error;
  std::vector<fs::path> files;
  // The error code keeps the scan from throwing; if it fails midway, the files found so far are
  // still loaded.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const auto extension = it->path().extension();
    if (it->is_regular_file(error) && (extension == ".wav" || extension == ".ogg")) files.push_back(it->path());
  }
  if (error) Log("cannot read the sounds in " + folder.string() + ": " + error.message());
  std::sort(files.begin(), files.end());  // the first of two files with one name wins, every run
  for (const auto& file : files) {
    const std::string name = file.stem().string();
    // With tap.ogg and tap.wav, the .ogg sorts first and the .wav is not loaded. If the .ogg fails
    // to load, the name stays free and the .wav is tried.
    if (clips.contains(name)) continue;
    if (SoundId id = platform.GetAudio().LoadSound(file.string())) clips.emplace(name, id);
  }
  return clips;
}

}  // namespace tessaly
