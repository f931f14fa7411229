#pragma once
// Plain but legible card pictures drawn into textures in code, for when the built artwork is
// missing: a white card with its rank and suit in the corners and a large suit in the middle,
// a patterned back, a soft shadow, the hint glow and the plates. It answers the same names as
// the built resources (faces of every style look alike); it has no backgrounds or icons.

#include <map>
#include <string>
#include <utility>

#include "game/table/CardArtwork.h"
#include "game/engine/CardSuit.h"

namespace tessaly {

class Renderer;

class GeneratedCardArtwork : public CardArtwork {
 public:
  // Pixel size of the drawn card pictures.
  static constexpr int CardWidth = 100;
  static constexpr int CardHeight = 144;

  explicit GeneratedCardArtwork(Renderer& renderer) : renderer_(renderer) {}

  TablePicture GetSprite(std::string_view group, std::string_view name) override;
  TablePicture GetPicture(std::string_view path) override;

 private:
  Sprite Face(CardSuit suit, int number);
  Sprite Back();
  Sprite Shadow();
  Sprite Highlight(bool first);
  Sprite Plate();

  Renderer& renderer_;
  std::map<std::pair<int, int>, Sprite> faces_;
  Sprite back_, shadow_, highlight_, highlightEmpty_, plate_;
};

}  // namespace tessaly
