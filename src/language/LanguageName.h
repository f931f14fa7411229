#pragma once
// A language by its English name ("English", "French", "Chinese"), as the localisation
// configuration and the folders under "Localization/" name it.

#include <string>

namespace tessaly {

struct LanguageName {
  std::string Name;

  static LanguageName English() { return {"English"}; }
  // Whether the language is written from right to left (its players read panels mirrored).
  bool RightToLeft() const { return Name == "Arabic" || Name == "Hebrew"; }
  bool operator==(const LanguageName& other) const { return Name == other.Name; }
};

}  // namespace tessaly
