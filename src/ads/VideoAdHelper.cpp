/*
 * Starts the video network with one placement, keeps the playable flag its callback reports, and
 * plays only after the network says the requested placement is available.
 */
#include "ads/VideoAdHelper.h"

#include <utility>

#include "records/APPGlobalSetting.h"

namespace tessaly {

VideoAdHelper* VideoAdHelper::Instance = nullptr;

VideoAdHelper::VideoAdHelper(VideoNetwork& network, VideoAdIds ids)
    : network_(network), ids_(std::move(ids)) {
  Instance = this;
  placementId = ids_.loadPlacement;
  // The weak copy expires with the helper and is tested before placementId, so a late callback
  // reads no destroyed member.
  std::weak_ptr<int> alive = alive_;
  network_.Initialize(ids_.applicationId,
                      [this, alive](const std::string& placement, bool playable) {
                        if (!alive.expired() && placement == placementId) videoEnable = playable;
                      });
  network_.Load(placementId);
}

VideoAdHelper::~VideoAdHelper() {
  // A later helper may have taken over Instance, and its pointer must survive this one's end.
  if (Instance == this) Instance = nullptr;
}

bool VideoAdHelper::PlayVideoAd(const std::string& placement) {
  if (!network_.IsAdvertAvailable(placement)) return false;
  VideoPlayOptions options;
  options.soundOn = APPGlobalSetting::Instance().SoundOn;
  network_.Play(ids_.playPlacement, options);
  return true;
}

}  // namespace tessaly
