#pragma once
// Root of a drawn layer (table, panels, notices): maps canvas units to screen pixels. The
// scale factor fits the whole reference area on the screen: min(screen w / ref w, screen h /
// ref h). One side of the canvas is therefore exactly the reference size and the other is
// at least as long; the canvas centre is the screen centre, y up. A canvas whose content
// keeps within a smaller part of the reference may fit only that part (SetFitArea): on a
// screen of another shape it is then drawn larger and is narrower (or lower) than the
// reference.

#include "platform/Geometry.h"
#include "scene/Component.h"

namespace tessaly {

class Canvas : public Component {
 public:
  static constexpr Vec2 kPortraitReference{720, 1280};
  static constexpr Vec2 kLandscapeReference{1280, 720};
  // The centred part of the reference that panels and popups keep within: a screen nearer to
  // square than the reference shows them larger (their canvas is then lower, or narrower).
  static constexpr Vec2 kPortraitPanelArea{720, 1060};
  static constexpr Vec2 kLandscapePanelArea{1060, 720};

  Canvas(Vec2 referenceSize, int sortOrder) : referenceSize_(referenceSize), sortOrder_(sortOrder) {}

  Vec2 ReferenceSize() const { return referenceSize_; }
  void SetReferenceSize(Vec2 size) { referenceSize_ = size; }
  // The centred part of the reference that must stay on screen; a side of 0 (the default),
  // or one longer than the reference's, is the whole of that side.
  void SetFitArea(Vec2 area) { fitArea_ = area; }
  Vec2 FitArea() const;
  // Canvases draw in ascending sort order (equal orders: creation order); touches are
  // tested from the top.
  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }

  // Screen pixels per canvas unit for the scene's present screen size.
  float ScaleFactor() const;
  // Canvas size in canvas units (screen size / scale factor).
  Vec2 CanvasSize() const;
  SizeI ScreenSize() const;
  // Screen pixels (y down, top-left origin) to canvas units (centre origin, y up) and back.
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;

  // The fit-the-reference scale factor for any screen.
  static float ScaleFactorFor(SizeI screen, Vec2 reference);

 private:
  Vec2 referenceSize_;
  Vec2 fitArea_{};
  int sortOrder_;
};

}  // namespace tessaly
