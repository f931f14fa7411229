#pragma once
// Holds a frame's drawing calls back until the frame is whole and draws the start of it that
// has not changed since the frame before from a kept picture of that start (a layer the size
// of the screen). A still table under a panel then costs one copy a frame instead of a
// hundred scaled cards, and a change redraws only from its first changed call on. What
// reaches the screen is always exactly the frame's calls, drawn in order.

#include <cstddef>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Renderer.h"

namespace tessaly {

struct DrawCall {
  enum class Kind { Clear, Texture, Fill, Clip };
  Kind kind = Kind::Clear;
  TextureId texture = 0;
  bool hasSource = false;  // a source rectangle (texture) or a clip rectangle (clip)
  RectI source{};          // the texture's part, or the clip
  RectF dest{};            // drawn or filled
  float angle = 0;
  Vec2 pivot{};
  Color color{};  // clear colour, tint or fill

  bool operator==(const DrawCall& other) const;
  // Draws the call on the renderer.
  void Play(Renderer& renderer) const;
};

class FrameCache {
 public:
  // The picture the start of a frame is kept in.
  class Layer {
   public:
    virtual ~Layer() = default;
    // Draws go into the layer from now on (a fresh one is made the screen's size). False when
    // there is none to draw into.
    virtual bool Begin(bool fresh) = 0;
    // Draws go to the screen again.
    virtual void End() = 0;
    // Copies the whole layer onto the screen.
    virtual void Show() = 0;
  };

  // What the renderer knows of the pixels its calls leave: a clear that the next call covers
  // with opaque pixels is left out.
  class Cover {
   public:
    virtual ~Cover() = default;
    // The screen rectangle the call covers with opaque pixels, clip aside (empty: none known).
    virtual RectI OpaqueArea(const DrawCall& call) const = 0;
  };

  // A frame begins on a screen of that size; calls are held until Finish.
  void Start(SizeI screen);
  bool Holding() const { return holding_; }
  void Add(const DrawCall& call) { frame_.push_back(call); }
  // Draws the held frame on the renderer (which draws at once again by then), leaving out
  // what cover says the next call hides.
  void Finish(Renderer& renderer, Layer& layer, Cover* cover = nullptr);

  // The layer no longer shows what it kept (the screen was made anew).
  void Forget();
  // A texture goes away: a layer that shows it is forgotten.
  void Forget(TextureId texture);

  // Calls of the last frame drawn from the layer (0: it was drawn call by call).
  std::size_t KeptCalls() const { return kept_.size(); }

 private:
  // Whether keeping the first `count` calls saves more than the layer's copy costs.
  bool WorthKeeping(std::size_t count) const;
  // The clip in force after the first `count` calls of the frame (none at its start).
  DrawCall ClipAfter(std::size_t count) const;
  void Play(Renderer& renderer, std::size_t from, std::size_t to) const;
  // What call `at` covers with opaque pixels, in the clip in force there.
  RectI Covered(std::size_t at) const;
  // Adds frame_[kept_.size(), count) to the layer; false when there is no layer.
  bool Keep(Renderer& renderer, Layer& layer, std::size_t count);

  std::vector<DrawCall> frame_;  // this frame's calls
  std::vector<DrawCall> last_;   // the frame before
  std::vector<DrawCall> kept_;   // what the layer shows: a start of both
  SizeI screen_{};
  bool holding_ = false;
  int framesKept_ = 0;  // frames drawn from the present layer
  int freshPause_ = 0;  // frames to wait before a new layer, after one that changed at once
  Cover* cover_ = nullptr;  // while a frame is drawn
};

}  // namespace tessaly
