/*
 * Shows the winnable watch's current state as a small picture among the table's top controls.
 * Build must run first, since Layout and Update use the node without checking it; Shown alone
 * copes with its absence. Update polls the watch, so the mark changes and breathes only as often
 * as Update is called.
 */
#include "game/table/WinnableMark.h"

#include <cmath>

#include "game/table/NewGamePage.h"
#include "game/table/TableContext.h"
#include "game/table/TableCounters.h"
#include "game/table/TableNodes.h"
#include "game/table/WinnableWatch.h"
#include "records/APPGlobalSetting.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

namespace {

constexpr float kPortraitSize = 40;
constexpr float kLandscapeSize = 22;

struct Look {
  const char* sprite;
  Rgba plain;  // without the picture: a plain square of this colour
};

// Searching and any other state without a verdict share the grey look.
Look LookOf(WinnableWatch::State state) {
  switch (state) {
    case WinnableWatch::State::Winnable: return {"winnable_yes", {0.25f, 0.73f, 0.31f, 1}};
    case WinnableWatch::State::NotWinnable: return {"winnable_no", {0.88f, 0.27f, 0.31f, 1}};
    default: break;
  }
  return {"winnable_unknown", {0.60f, 0.64f, 0.70f, 1}};
}

}  // namespace

void WinnableMark::Build() {
  mark_ = ctx_.nodes->TopUI()->CreateChild("WinnableMark");
  mark_->SetSizeDelta({kPortraitSize, kPortraitSize});
  image_ = mark_->AddComponent<Image>();
  image_->raycastTarget = false;
  mark_->SetActive(false);
}

void WinnableMark::Layout(bool portrait, bool leftHand, float stripWidth) {
  if (portrait) {
    // Positions are centres, so half the mark's size comes off along with the inset; negating x
    // mirrors it for the left hand.
    const float x = stripWidth / 2 - TableCounters::PortraitMarkInset() - kPortraitSize / 2;
    mark_->SetSizeDelta({kPortraitSize, kPortraitSize});
    mark_->SetLocalPosition({leftHand ? -x : x, 0, 0});
  } else {
    // The whole card changes sides for the left hand, the mark with it.
    mark_->SetSizeDelta({kLandscapeSize, kLandscapeSize});
    mark_->SetLocalPosition({stripWidth / 2 - 8 - kLandscapeSize / 2, TableCounters::LandscapeTopRowY(), 0});
  }
}

bool WinnableMark::Shown() const { return mark_ && mark_->ActiveSelf(); }

void WinnableMark::Update() {
  const WinnableWatch::State state = ctx_.watch->Current();
  const bool show = ctx_.settings.ShowWinnable && state != WinnableWatch::State::Off;
  // The counters are told to make room only when visibility flips, not on every Update.
  if (mark_->ActiveSelf() != show) {
    mark_->SetActive(show);
    ctx_.counters->MakeRoomForMark(show);
  }
  if (!show) return;
  ShowState(static_cast<int>(state));
  // A search under way: the question mark breathes.
  float alpha = 1;
  if (state == WinnableWatch::State::Searching) {
    const double t = ctx_.page.GetScene().Time().RealTime();
    // Alpha swings between 0.1 and 1.0, about once every 1.26 s (2 pi / 5), in real time.
    alpha = 0.55f + 0.45f * static_cast<float>(std::cos(t * 5.0));
  }
  // White leaves a picture's own colours unchanged; without one the square takes the state's
  // colour.
  Rgba color = image_->sprite.Valid() ? Rgba{1, 1, 1, alpha} : LookOf(state).plain;
  color.a = alpha;
  image_->color = color;
}

void WinnableMark::ShowState(int state) {
  // Update may call this repeatedly, so the sprite is looked up only when the state differs from
  // the last one shown.
  if (state == shownState_) return;
  shownState_ = state;
  image_->sprite =
      ctx_.artwork->GetSprite("NewGamePage", LookOf(static_cast<WinnableWatch::State>(state)).sprite).sprite;
}

}  // namespace tessaly
