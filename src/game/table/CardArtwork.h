#pragma once
// Where the table's pictures come from, asked for by the names the game's resources carry:
// a sprite of a sprite group ("GameScreen", "heart1_12") or a picture by resource path
// ("Textures/GameScreen/background_3_v"). The built resources serve normally; a generated set
// stands in when they are missing.

#include <string>
#include <string_view>
#include <vector>

#include "scene/Sprite.h"
#include "scene/Vec3.h"

namespace tessaly {

// A picture and the size in canvas units it was designed for.
struct TablePicture {
  Sprite sprite;
  Vec2 size;
  bool Valid() const { return sprite.Valid(); }
};

class CardArtwork {
 public:
  virtual ~CardArtwork() = default;

  // The named sprite of a group; invalid (and logged) when either name is empty, the group is
  // unknown or has no such picture.
  virtual TablePicture GetSprite(std::string_view group, std::string_view name) = 0;
  // The same sprite flipped left to right, or an invalid picture where there is none.
  virtual TablePicture GetMirroredSprite(std::string_view /*group*/, std::string_view /*name*/) { return {}; }
  // A full-screen picture by resource path; invalid (and logged) when there is none.
  virtual TablePicture GetPicture(std::string_view path) = 0;
  // Starts reading a full-screen picture GetPicture is soon asked for, off this thread.
  virtual void PrefetchPicture(std::string_view /*path*/) {}
  // Lets go of a picture GetPicture gave once it is no longer shown; asking again reloads it.
  virtual void ReleasePicture(std::string_view /*path*/) {}
  // Reads named sprites of a group together, before many of them are shown at once.
  virtual void LoadSprites(std::string_view /*group*/, const std::vector<std::string>& /*names*/) {}
  // Frees the pixels of sprites no longer shown. They stay valid: drawn again, they are read
  // again first.
  virtual void ReleaseSprites(std::string_view /*group*/, const std::vector<std::string>& /*names*/) {}
};

}  // namespace tessaly
