#pragma once
// The player's language as an English name ("German", "Chinese", "Traditional", "Unknown"),
// worked out from the device's language tag ("de_AT", "zh_Hant", "pt-BR"), which the
// platform has already checked to be a plain tag.

#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

class PhoneLanguage {
 public:
  explicit PhoneLanguage(std::string_view deviceTag);

  // The device language as an English name; simplified Chinese reads "Chinese" and
  // traditional Chinese "Traditional", the names of their localisation folders.
  std::string PhoneCurrentLanguage() const;

  // The English name of a language tag, "Unknown" for a language we have no name for.
  // Chinese comes out as "ChineseSimplified" or "ChineseTraditional".
  static std::string EnglishNameOfTag(std::string_view tag);
  // Every name PhoneCurrentLanguage can answer, for checking a name given on the command line.
  static const std::vector<std::string>& KnownNames();
  // The name PhoneCurrentLanguage reports for an English name (the two Chinese replacements).
  static std::string Reported(std::string name);

 private:
  std::string name_;
};

}  // namespace tessaly
