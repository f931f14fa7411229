/*
 * Builds the list of languages from a JSON configuration, picks one, and reads that language's
 * JSON files into string tables for the lookups. The constructor runs configuration, choice and
 * loading in that order, while SetLanguage repeats only the check and the loading. Each accepted
 * file becomes a group named after its stem, and a second table keeps the first text read for a
 * key across all groups. Lookups do not change the tables, and a miss is logged and answered with
 * the caller's fallback.
 */
#include "language/LanguageService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "language/TextFormat.h"
#include "platform/Log.h"
#include "resources/ResourcePath.h"

namespace tessaly {
namespace {

// Not owned: Bind stores the bare pointer, so a bound service must be unbound or replaced before
// it is destroyed.
LanguageService* bound = nullptr;

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

// Text resources of a language folder, by file name so every start reads them alike.
std::vector<std::filesystem::path> TextResources(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && entry.path().extension() == ".json")
      files.push_back(entry.path());
  }
  // Directory order is unspecified, and the reading order decides which file wins a key that two
  // files hold.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

LanguageService::LanguageService(std::filesystem::path resourceFolder,
                                 std::string_view phoneLanguage)
    : resourceFolder_(std::move(resourceFolder)), languages_{LanguageName::English()} {
  LanguageName choice = LanguageName::English();
  ReadConfiguration(choice);
  // The device language beats the configured default, but only when it is listed: with French as
  // Default on a German device, German is chosen if a member names it, otherwise French stays.
  for (const LanguageName& known : languages_) {
    if (known.Name == phoneLanguage) choice = known;
  }
  SetLanguage(choice);
}

LanguageService& LanguageService::Instance() {
  if (bound) return *bound;
  // Nothing bound (a tool, a test of one page): English with no files, fallbacks only.
  static LanguageService empty{{}, "English"};
  return empty;
}

void LanguageService::Bind(LanguageService* service) { bound = service; }

void LanguageService::ReadConfiguration(LanguageName& choice) {
  // The empty path is the case of the service that Instance makes itself: there are no files to
  // look for, so nothing is logged as missing.
  if (resourceFolder_.empty()) return;
  const std::filesystem::path path = resourceFolder_ / "LocalizationConfig.json";
  const std::optional<std::string> text = ReadFile(path);
  if (!text) {
    Log("Localization config not found: " + path.string());
    return;
  }
  // The ordered JSON type keeps members as the file lists them, which fixes the order of
  // Languages. With exceptions switched off, malformed JSON comes back as a discarded value, which
  // the object check then rejects.
  const auto config = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (!config.is_object()) {
    Log("Localization config is not a JSON object: " + path.string());
    return;
  }
  for (const auto& [member, value] : config.items()) {
    if (!value.is_string()) {
      Log("Localization config member " + member + " is not a language name");
      continue;
    }
    LanguageName language{value.get<std::string>()};
    // This list already begins with the built-in English, while languageNames_ holds only what the
    // configuration names. The Default member is added to both like the others and also sets the
    // choice.
    languages_.push_back(language);
    languageNames_.push_back(language);
    if (member == "Default") choice = language;
  }
}

void LanguageService::SetLanguage(const LanguageName& language) {
  if (std::find(languages_.begin(), languages_.end(), language) == languages_.end()) {
    Log("Invalid Language " + language.Name);
    language_ = LanguageName::English();
  } else {
    language_ = language;
  }
  ReadLanguageFiles();
}

void LanguageService::ReadLanguageFiles() {
  // Emptied before the early returns below, so a language without files leaves no texts of the
  // previous language behind.
  stringDictionary_.clear();
  stringsByFile_.clear();
  files_.clear();
  if (resourceFolder_.empty()) return;
  std::vector<std::filesystem::path> resources;
  // The name becomes part of a path: only a plain folder name may.
  if (ResourcePath::IsSafe(language_.Name) && language_.Name.find('/') == std::string::npos) {
    resources = TextResources(resourceFolder_ / "Localization" / language_.Name);
  }
  if (resources.empty()) {
    Log("Localization Files Not Found : " + language_.Name);
    return;
  }
  for (const auto& file : resources) ReadGroup(file);
}

void LanguageService::ReadGroup(const std::filesystem::path& file) {
  const std::string name = file.stem().string();
  const std::optional<std::string> text = ReadFile(file);
  auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!json.is_object()) {
    Log("Localization file " + file.string() + " is not a JSON object of texts; skipped");
    return;
  }
  // All values are checked before anything is stored, so a file is taken whole or not at all: a
  // single number among its texts drops the entire group.
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string()) {
      Log("Localization file " + file.string() + " holds a value that is not a text (key " + key +
          "); skipped");
      return;
    }
  }
  files_.push_back(name);
  StringTable& group = stringsByFile_[name];
  group.reserve(json.size());
  for (auto& [key, value] : json.items()) {
    std::string& textValue = value.get_ref<std::string&>();
    if (stringDictionary_.contains(key)) {
      Log("Duplicate string : " + name + " : " + key);
    } else {
      // Copies the text, because the group takes the original by move below; in the other order
      // this table could receive a moved-from string.
      stringDictionary_.emplace(key, textValue);
    }
    group.emplace(key, std::move(textValue));
  }
}

std::string LanguageService::GetStringFromFile(std::string_view groupId, std::string_view key,
                                               std::string_view fallback,
                                               const std::vector<std::string>& args) const {
  const auto group = stringsByFile_.find(groupId);
  if (group == stringsByFile_.end()) {
    Log("Localization File Not Found : " + std::string(groupId));
    return std::string(fallback);
  }
  const auto entry = group->second.find(key);
  if (entry == group->second.end()) {
    Log("Localization group: " + std::string(groupId) + " Key: " + std::string(key) + " Not Found");
    return std::string(fallback);
  }
  // Without arguments the text is returned raw, so "{0}" and doubled braces stay as written; only
  // FormatText turns "{{" into "{".
  if (args.empty()) return entry->second;
  if (std::optional<std::string> filled = FormatText(entry->second, args))
    return *std::move(filled);
  Log("Localization group: " + std::string(groupId) + " Key: " + std::string(key) +
      " placeholders do not match its " + std::to_string(args.size()) +
      " arguments; shown as written");
  return entry->second;
}

std::string LanguageService::FormatFromFile(std::string_view groupId, std::string_view key,
                                            std::string_view fallbackPattern,
                                            const std::vector<std::string>& args) const {
  const auto group = stringsByFile_.find(groupId);
  if (group == stringsByFile_.end() || !group->second.contains(key)) {
    // Called without arguments, so the pattern comes back unfilled and is filled on the next line.
    // If it cannot be filled, the pattern itself is returned.
    const std::string pattern = GetStringFromFile(groupId, key, fallbackPattern);  // logs the miss
    return FormatText(pattern, args).value_or(pattern);
  }
  return GetStringFromFile(groupId, key, fallbackPattern, args);
}

std::string LanguageService::GetTextFromFile(std::string_view groupId, std::string_view key) const {
  return GetStringFromFile(groupId, key, "");
}

}  // namespace tessaly
