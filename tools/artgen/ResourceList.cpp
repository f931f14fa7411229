#include "ResourceList.h"

#include "CardFace.h"

#include <string>

namespace tessaly {

namespace {

void AddFaces(ArtCatalog& cat) {
  for (int style = 1; style <= CardFace::StyleCount; ++style) {
    std::string dir = style <= 2 ? "Textures/GameScreen/GamePage_Solitaire/"
                                 : "Textures/GameScreen/StandCard1/";
    for (int s = 0; s < 4; ++s) {
      Suit suit = static_cast<Suit>(s);
      for (int n = 1; n <= 13; ++n) {
        std::string name = dir + SuitShape::name(suit) + std::to_string(style) + "_" +
                           std::to_string(n);
        cat.add(name, CardFace::Width, CardFace::Height, ResourceList::SpriteScale,
                [style, suit, n](Painter& p) { CardFace::draw(p, style, suit, n); });
      }
    }
  }
}

}  // namespace

void ResourceList::addAll(ArtCatalog& catalog) {
  AddFaces(catalog);
}

}  // namespace tessaly
