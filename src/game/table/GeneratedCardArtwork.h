#pragma once
// Plain but legible card pictures drawn into textures at start: a white card with its rank
// and suit in the corners and a large suit in the middle, a patterned blue back, a soft
// shadow, the hint glow and the column plate. Textures are made once and kept.

#include <map>
#include <utility>

#include "game/table/CardArtwork.h"

namespace tessaly {

class Renderer;

class GeneratedCardArtwork : public CardArtwork {
 public:
  // Own size of the pictures (the big card layout draws them at this size).
  static constexpr int CardWidth = 100;
  static constexpr int CardHeight = 144;

  explicit GeneratedCardArtwork(Renderer& renderer) : renderer_(renderer) {}

  Sprite Face(CardSuit suit, int number) override;
  Sprite Back() override;
  Sprite Shadow() override;
  Sprite Highlight(bool first) override;
  Sprite Plate() override;

 private:
  Renderer& renderer_;
  std::map<std::pair<int, int>, Sprite> faces_;
  Sprite back_, shadow_, highlight_, highlightEmpty_, plate_;
};

}  // namespace tessaly
