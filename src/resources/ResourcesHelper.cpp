/*
 * Turns short group and clip names into sprites and sounds through one shared loader. A sprite
 * request checks its names, maps the group to a folder and then asks the loader, while a sound
 * request looks in the clip map, which is filled on the first miss. The state is static, so Bind
 * has to come before a lookup can find a picture. Failed sprite and sound lookups leave a log line
 * and return an invalid sprite or 0.
 */
#include "resources/ResourcesHelper.h"

#include "platform/Log.h"

namespace tessaly {

std::map<std::string, std::string, std::less<>> ResourcesHelper::AllTexture = {
    {"GameScreen", "Textures/GameScreen/GamePage_Solitaire"},
    {"NewGamePage", "Textures/GameScreen/NewGamePage"},
    {"QuitScreen", "Textures/QuitScreen"},
    {"StandardCard", "Textures/GameScreen/StandCard1"},
    {"Setting", "Textures/Setting"},
    {"DailyChallenge", "Textures/DailyChallenge/DailyChallenge"},
    {"WinGame", "Textures/WinGame/WinGame"},
};
std::map<std::string, SoundId, std::less<>> ResourcesHelper::AudioClipDic;
std::function<Node*(Node& parent)> ResourcesHelper::NewPokerCard;
FontId ResourcesHelper::ArialFont = 0;
ResourceLoader* ResourcesHelper::loader_ = nullptr;
bool ResourcesHelper::soundsLoaded_ = false;

// The clip map and its flag are reset together: an emptied map with the flag still set would not
// be filled again from the new loader.
void ResourcesHelper::Bind(ResourceLoader* loader) {
  loader_ = loader;
  AudioClipDic.clear();
  soundsLoaded_ = false;
  ArialFont = loader ? loader->LoadFont("Fonts/Fallback/DejaVuSans") : 0;
}

namespace {
// The folder of a group, or nullptr (logged with names) when the group is unknown.
const std::string* FolderOf(std::string_view dirName, const std::string& names) {
  auto folder = ResourcesHelper::AllTexture.find(dirName);
  if (folder == ResourcesHelper::AllTexture.end()) {
    Log("Load " + names + " error");
    return nullptr;
  }
  // This points at the string inside the map, so it holds only while that entry stays in place;
  // the callers here use it at once.
  return &folder->second;
}
}  // namespace

Sprite ResourcesHelper::GetSprite(std::string_view dirName, std::string_view spriteName) {
  const std::string names = std::string(dirName) + "/" + std::string(spriteName);
  if (dirName.empty() || spriteName.empty()) {
    Log("Get Sprite is error: " + names);
    return {};
  }
  const std::string* folder = FolderOf(dirName, names);
  // FolderOf has already logged the unknown group, so no second line is written.
  if (!folder) return {};
  if (!loader_) {
    Log("resources are not bound yet: " + names);
    return {};
  }
  Sprite sprite = loader_->GroupSprite(*folder, spriteName);
  if (!sprite.Valid()) Log("no sprite " + names);
  return sprite;
}

Sprite ResourcesHelper::GetMirroredSprite(std::string_view dirName, std::string_view spriteName) {
  const std::string names = std::string(dirName) + "/" + std::string(spriteName);
  // GetSprite repeats these tests, so one of its early returns is certain and an unmirrored
  // picture cannot come back from here.
  if (dirName.empty() || spriteName.empty() || !loader_) return GetSprite(dirName, spriteName);  // none, logged
  const std::string* folder = FolderOf(dirName, names);
  if (!folder) return {};
  Sprite sprite = loader_->MirroredGroupSprite(*folder, spriteName);
  if (!sprite.Valid()) Log("no sprite " + names);
  return sprite;
}

void ResourcesHelper::LoadGroup(std::string_view dirName, const std::vector<std::string>& spriteNames) {
  // An unknown group is logged even while no loader is bound; a known group without a loader is
  // passed over silently.
  const std::string* folder = FolderOf(dirName, std::string(dirName));
  if (folder && loader_) loader_->LoadGroup(*folder, spriteNames);
}

void ResourcesHelper::ReleaseGroup(std::string_view dirName, const std::vector<std::string>& spriteNames) {
  const std::string* folder = FolderOf(dirName, std::string(dirName));
  if (folder && loader_) loader_->ReleaseGroup(*folder, spriteNames);
}

Sprite ResourcesHelper::GetGameScreenSprite(std::string_view spriteName) { return GetSprite("GameScreen", spriteName); }

SoundId ResourcesHelper::GetAudioClip(std::string_view audioName) {
  auto clip = AudioClipDic.find(audioName);
  // The folder is read once: reading it again for a name it lacks would find nothing new.
  if (clip == AudioClipDic.end() && !soundsLoaded_ && loader_) {
    for (auto& [name, sound] : loader_->LoadSoundFolder("Sounds")) AudioClipDic[name] = sound;
    // Set even when the folder gave no sounds, so later misses go straight to the log line.
    soundsLoaded_ = true;
    // The first search ended at end(), so the name has to be looked up again in the filled map.
    clip = AudioClipDic.find(audioName);
  }
  if (clip == AudioClipDic.end()) {
    Log("no sound clip named \"" + std::string(audioName) + "\"");
    return 0;
  }
  return clip->second;
}

}  // namespace tessaly
