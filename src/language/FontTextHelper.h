#pragma once
// Gives the Text of its node one of the game's two fonts by style: titles take
// "Fonts/MuseoSans_700", every other style "Fonts/MuseoSansRounded-500". Each font file is
// opened once (the resource loader keeps it by name) and shared by every label.

#include <string_view>

#include "scene/Component.h"

namespace tessaly {

class FontTextHelper : public Component {
 public:
  enum class TextStyle { DefaultFont = 0, Title = 1, Normal = 2, MuseoSansRounded500 = 3 };

  explicit FontTextHelper(TextStyle style = TextStyle::DefaultFont) : style(style) {}

  TextStyle style;

  // The font resource of a style.
  static std::string_view FontPath(TextStyle style);

 protected:
  void Start() override;
};

}  // namespace tessaly
