#pragma once
// A resource folder with a localisation configuration and language files, written by a test.

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

namespace tessaly {

class LanguageFolder {
 public:
  void Config(const std::string& json) { Write("LocalizationConfig.json", json); }
  void Group(const std::string& language, const std::string& group, const std::string& json) {
    Write("Localization/" + language + "/" + group + ".json", json);
  }
  void Write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  TempFolder folder_;
};

}  // namespace tessaly
