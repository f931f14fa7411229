#pragma once
// Labels that are read side by side, such as the captions of one row of buttons: each one
// shrinks to fit its own box as usual, and all of them are drawn at the smallest of those
// sizes, so a long word in one label does not leave its neighbours looking larger.
//
//   auto row = std::make_shared<TextSizeGroup>();
//   for (Text* label : labels) label->SetSizeGroup(row);
//
// Every label holds the group; it lives as long as one of them does. Only labels on active
// nodes count, so a hidden button does not shrink the ones on show.

#include <vector>

#include "platform/Renderer.h"

namespace tessaly {

class Text;

class TextSizeGroup {
 public:
  // Brings every shown member up to date and gives them one pixel size.
  void Refresh(Renderer& renderer, float scale);

 private:
  friend class Text;
  std::vector<Text*> members_;
};

}  // namespace tessaly
