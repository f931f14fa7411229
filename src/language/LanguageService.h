#pragma once
// Every text a player reads, by group ("UI", "Help") and key ("Play.HintDesc"), in the
// language in force. The language is picked once at start from the configuration and the
// device language; its files are read into tables, and lookups that miss answer the
// caller's fallback text. See docs/localisation.md for how code asks for a text.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "language/LanguageName.h"

namespace tessaly {

class LanguageService {
 public:
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using StringTable = std::unordered_map<std::string, std::string, StringHash, std::equal_to<>>;

  // Reads "LocalizationConfig" and the chosen language's files under resourceFolder.
  // phoneLanguage is the device language's English name (PhoneLanguage).
  LanguageService(std::filesystem::path resourceFolder, std::string_view phoneLanguage);

  // The service the running game bound, or an empty one (English, no files) that answers
  // every lookup with its fallback.
  static LanguageService& Instance();
  // The application binds its service at start and unbinds it (nullptr) before it goes.
  static void Bind(LanguageService* service);

  const LanguageName& Language() const { return language_; }
  // Switches to a known language and reads its files; an unknown one logs and gives English.
  void SetLanguage(const LanguageName& language);
  // "English" first, then the configuration's languages in order.
  const std::vector<LanguageName>& Languages() const { return languages_; }
  const std::vector<LanguageName>& LanguageNames() const { return languageNames_; }
  // Group names in reading order.
  const std::vector<std::string>& Files() const { return files_; }
  const std::map<std::string, StringTable, std::less<>>& StringsByFile() const {
    return stringsByFile_;
  }
  // Every key of every group; the group read first wins a key two groups hold.
  const StringTable& StringDictionary() const { return stringDictionary_; }

  // The group's text for key, with {0}, {1} ... filled from args when there are any; the
  // fallback (unfilled) when the group or the key is missing. A text whose placeholders do
  // not match args is shown as it stands.
  std::string GetStringFromFile(std::string_view groupId, std::string_view key,
                                std::string_view fallback,
                                const std::vector<std::string>& args = {}) const;
  // The group's text for key, or the empty text.
  std::string GetTextFromFile(std::string_view groupId, std::string_view key) const;
  // Like GetStringFromFile with args, but a missing key gives the fallback pattern filled in
  // ("Hint {0} of {1}" -> "Hint 1 of 3"), for callers whose fallback is itself a pattern.
  std::string FormatFromFile(std::string_view groupId, std::string_view key,
                             std::string_view fallbackPattern,
                             const std::vector<std::string>& args) const;

 private:
  void ReadConfiguration(LanguageName& choice);
  void ReadLanguageFiles();
  void ReadGroup(const std::filesystem::path& file);

  std::filesystem::path resourceFolder_;
  LanguageName language_ = LanguageName::English();
  std::vector<LanguageName> languages_;
  std::vector<LanguageName> languageNames_;
  std::vector<std::string> files_;
  std::map<std::string, StringTable, std::less<>> stringsByFile_;
  StringTable stringDictionary_;
};

}  // namespace tessaly
