#pragma once
// A platform for the application root's tests: a preference store that logs every write and
// flush in order, audio that counts loads and plays, and a local clock the test sets.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scene/FakePlatform.h"

namespace tessaly::testing {

class RecordingStore : public PreferenceStore {
 public:
  std::map<std::string, std::string> values;
  std::vector<std::string> log;  // keys written, and "flush"

  std::optional<std::string> GetString(const std::string& key) const override {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void SetString(const std::string& key, const std::string& value) override {
    values[key] = value;
    log.push_back(key);
  }
  bool HasKey(const std::string& key) const override { return values.contains(key); }
  void DeleteKey(const std::string& key) override { values.erase(key); }
  bool Flush() override {
    log.push_back("flush");
    return true;
  }
};

class CountingAudio : public Audio {
 public:
  std::vector<std::string> loaded;
  std::vector<std::string> played;

  SoundId LoadSound(const std::string& path) override {
    loaded.push_back(path);
    return static_cast<SoundId>(loaded.size());
  }
  void Play(SoundId sound) override { played.push_back(loaded.at(sound - 1)); }
  void StopAll() override { ++stops; }
  int stops = 0;
  const std::vector<std::string>& PlayedLog() const override { return played; }
};

class AppTestPlatform : public FakePlatform {
 public:
  RecordingStore store;
  CountingAudio audio;
  TimePoint localNow{};
  std::filesystem::path resources;
  std::vector<std::string> urls;
  std::string clipboard;

  PreferenceStore& Preferences() override { return store; }
  Audio& GetAudio() override { return audio; }
  TimePoint LocalNow() const override { return localNow; }
  const std::filesystem::path& ResourceFolder() const override { return resources; }
  void OpenUrl(const std::string& url) override { urls.push_back(url); }
  void SetClipboard(const std::string& text) override { clipboard = text; }

  // Local wall-clock reading of a calendar moment.
  static TimePoint Local(int year, unsigned month, unsigned day, int hour, int minute) {
    using namespace std::chrono;
    return sys_days{std::chrono::year{year} / month / day} + hours{hour} + minutes{minute};
  }
};

}  // namespace tessaly::testing
