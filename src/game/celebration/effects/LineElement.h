#pragma once
// Underline: when it starts, the element takes the width the text above it wants and a
// height of one unit.

#include "scene/Component.h"

namespace tessaly {

class Text;

class LineElement : public Component {
 public:
  Text* ParentTextRectTransform = nullptr;

 protected:
  void Start() override;
};

}  // namespace tessaly
