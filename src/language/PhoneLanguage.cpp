/*
 * Maps a device language tag to an English name: the tag is lowered, cut at the first '_' or '-',
 * and its first part is looked up in a fixed table. Chinese branches off before the table, because
 * the script or region after the code decides its name. The constructor stores the detailed name,
 * and PhoneCurrentLanguage passes it through Reported on the way out.
 */
#include "language/PhoneLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace tessaly {
namespace {

struct TagName {
  std::string_view tag;
  std::string_view name;
};

// ISO 639 codes (and the old ones some systems still report) to the English names.
constexpr std::array<TagName, 46> kNames{{
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},
    {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
    {"cs", "Czech"},         {"da", "Danish"},        {"nl", "Dutch"},
    {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},
    {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
    {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"no", "Norwegian"},     {"nb", "Norwegian"},     {"nn", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
    {"ru", "Russian"},       {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"bs", "SerboCroatian"}, {"sh", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
    {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
}};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast is required: std::tolower is undefined for negative values other than EOF, and plain
  // char may be signed.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// "zh" alone, and every region but Taiwan, Hong Kong and Macao, writes simplified characters.
bool IsTraditionalChinese(std::string_view rest) {
  // A marker counts only as a whole part between separators, and the search goes on after a
  // partial hit. For "zh_Hant_TW" the rest is "hant_tw": "hant" starts at 0 and ends before '_',
  // so it matches.
  for (std::string_view marker : {"hant", "tw", "hk", "mo"}) {
    for (size_t at = rest.find(marker); at != std::string_view::npos;
         at = rest.find(marker, at + 1)) {
      const bool startsPart = at == 0 || rest[at - 1] == '_' || rest[at - 1] == '-';
      const size_t end = at + marker.size();
      const bool endsPart = end == rest.size() || rest[end] == '_' || rest[end] == '-';
      if (startsPart && endsPart) return true;
    }
  }
  return false;
}

}  // namespace

PhoneLanguage::PhoneLanguage(std::string_view deviceTag) : name_(EnglishNameOfTag(deviceTag)) {}

std::string PhoneLanguage::PhoneCurrentLanguage() const { return Reported(name_); }

std::string PhoneLanguage::Reported(std::string name) {
  if (name == "ChineseSimplified") return "Chinese";
  if (name == "ChineseTraditional") return "Traditional";
  return name;
}

std::string PhoneLanguage::EnglishNameOfTag(std::string_view tag) {
  // Kept in a named variable because language and rest are views into it.
  const std::string lower = Lower(tag);
  const size_t separator = lower.find_first_of("_-");
  const std::string_view language = std::string_view(lower).substr(0, separator);
  if (language == "zh") {
    // The missing separator needs its own case: npos + 1 wraps to 0, and rest would then be the
    // whole tag.
    const std::string_view rest = separator == std::string::npos
                                      ? std::string_view{}
                                      : std::string_view(lower).substr(separator + 1);
    return IsTraditionalChinese(rest) ? "ChineseTraditional" : "ChineseSimplified";
  }
  for (const TagName& entry : kNames) {
    if (entry.tag == language) return std::string(entry.name);
  }
  return "Unknown";
}

const std::vector<std::string>& PhoneLanguage::KnownNames() {
  static const std::vector<std::string> names = [] {
    // Chinese is added by hand in its reported forms, since "zh" has no row in the table. Other
    // names are added once even when several codes share them, as "no", "nb" and "nn" do.
    std::vector<std::string> all{"Chinese", "Traditional"};
    for (const TagName& entry : kNames) {
      if (std::find(all.begin(), all.end(), entry.name) == all.end()) all.emplace_back(entry.name);
    }
    std::sort(all.begin(), all.end());
    return all;
  }();
  return names;
}

}  // namespace tessaly
