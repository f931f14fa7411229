#pragma once
// Localises the Text of its node: each time the label becomes visible it takes the text of
// File and Key, keeping the text it was designed with when the entry is missing.

#include <string>

#include "scene/Component.h"

namespace tessaly {

class LanguageText : public Component {
 public:
  LanguageText() = default;
  LanguageText(std::string file, std::string key) : File(std::move(file)), Key(std::move(key)) {}

  std::string File;  // group, such as "UI"
  std::string Key;

  // Looks the text up again now (after File or Key changed while shown).
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};

}  // namespace tessaly
