#pragma once
// Draws a node's children from pictures of them, while only the node's scale changes (a zoom
// of many overlapping sprites costs one scaled copy a frame). A picture is made either at once
// (Take: the children as they are drawn now) or ahead, a few children a frame (Prepare: as they
// will stand with the node turned and scaled so), and is drawn from once shown. Pictures made
// at larger scales keep a zoom sharp: each frame draws from the one of the largest scale not
// above the node's. The children stay as they are and are drawn again when the pictures go:
// on Release, when the node is hidden, when the screen changes size, or when the renderer
// cannot make pictures.

#include <cstddef>
#include <vector>

#include "platform/Renderer.h"
#include "scene/Affine2.h"
#include "scene/Graphic.h"

namespace tessaly {

class SubtreePicture : public Graphic {
 public:
  ~SubtreePicture() override;

  // Takes the picture of the children as they are drawn now and shows it; false when none
  // could be made.
  bool Take();
  // Starts a picture of the children as they will be drawn with the node's rotation and
  // (uniform) scale at these values, its position and parent as now; childrenPerFrame of
  // them are drawn into it in each frame's update, after the pictures prepared before it.
  // False when no picture could be made.
  bool Prepare(float rotation, float scale, int childrenPerFrame);
  // Makes blank pictures for `count` pictures to be prepared later, one a frame from the next
  // update on: a screen-sized picture costs a few milliseconds to make, best spent in a quiet
  // frame. They go when the screen changes size.
  void MakeAhead(int count);
  // From now on the children are drawn from the pictures: the first is finished at once, the
  // others go on as prepared and are drawn from once finished. False (the children are drawn
  // as before) when there is no picture.
  bool Show();
  void Release();
  bool Taken() const { return shown_; }
  // Pictures made or being made.
  std::size_t Pictures() const { return pictures_.size(); }

  void Update(float dt) override;
  void Draw(const DrawContext& context) override;
  void OnDisable() override { Release(); }
  void OnDestroy() override { Release(); }

 private:
  struct Picture {
    TextureId texture = 0;
    Affine2 world{};          // the node's on-screen matrix the children are drawn with
    float scale = 1;          // the node's screen scale in it
    std::size_t drawn = 0;    // children drawn into it so far
    int childrenPerFrame = 1;
  };

  std::size_t Children() const;
  // Draws up to `count` more children into the picture; false when the renderer would not.
  bool DrawInto(Picture& picture, std::size_t count);
  bool Finished(const Picture& picture) const;
  // The finished picture to draw at the node's screen scale (null when none is finished).
  const Picture* PictureFor(float scale) const;
  bool FitsScreen() const;
  // Takes the renderer and the screen size from now on; false when there are none.
  bool FollowScreen();
  // Makes the next blank picture asked for ahead; false when there is none to make.
  bool MakeSpare();
  void DropSpares();
  void DropPictures();

  Renderer* renderer_ = nullptr;
  std::vector<Picture> pictures_;  // in the order prepared
  std::vector<TextureId> spares_;  // blank, made ahead
  int sparesToMake_ = 0;
  SizeI screen_{};
  bool shown_ = false;
};

}  // namespace tessaly
