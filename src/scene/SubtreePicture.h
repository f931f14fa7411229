#pragma once
// Draws a node's children from one picture of them taken on screen, while only the node's
// scale changes from then on (a zoom of many overlapping sprites costs one scaled copy a
// frame). The children stay as they are and are drawn again when the picture goes: on
// Release, when the screen changes size, or when the renderer cannot make pictures.

#include "platform/Renderer.h"
#include "scene/Graphic.h"

namespace tessaly {

class SubtreePicture : public Graphic {
 public:
  ~SubtreePicture() override;

  // Takes the picture of the children as they are drawn now; false when none could be made.
  bool Take();
  void Release();
  bool Taken() const { return picture_ != 0; }

  void Draw(const DrawContext& context) override;
  void OnDestroy() override { Release(); }

 private:
  void DropPicture();

  Renderer* renderer_ = nullptr;
  TextureId picture_ = 0;
  SizeI screen_{};
  float scale_ = 1;  // the node's screen scale when the picture was taken
};

}  // namespace tessaly
