#pragma once
// The large pictures panels draw scaled (their frames, title bars and logo), readied by the
// renderer at the sizes the present screen gives them before any of those panels opens: a
// little after the start and after every change of the screen, one picture a frame. The frame
// that opens a panel then copies them instead of scaling them.

#include <functional>
#include <vector>

#include "platform/Geometry.h"
#include "scene/Sprite.h"

namespace tessaly {

class Scene;

// A picture drawn unturned over a rectangle of size canvas units, on a panel canvas.
struct ScaledPicture {
  Sprite sprite;
  Vec2 size;
};
// A panel's scaled pictures as it lays itself out on a canvas of that size.
using ScaledPictures = std::function<std::vector<ScaledPicture>(Vec2 canvasSize, bool landscape)>;

class PanelPicturesAhead {
 public:
  void Add(ScaledPictures pictures);
  // Once a frame: readies the next picture when their time has come.
  void Step(Scene& scene);

 private:
  struct Ready {
    TextureId texture = 0;
    RectI source{};  // w 0: the whole texture
    SizeI size{};    // screen pixels
  };
  // What the lists ask for on this screen, as the panel canvases will draw it.
  std::vector<Ready> Gather(const std::vector<ScaledPictures>& lists, SizeI screen) const;

  std::vector<ScaledPictures> lists_;
  std::vector<Ready> queue_;
  SizeI screen_{};  // the screen the queue is for
  int wait_ = 0;    // frames to wait before gathering (0: gathered)
};

}  // namespace tessaly
