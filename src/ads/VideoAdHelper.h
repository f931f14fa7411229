#pragma once
// The video network's side of the win panel: the load placement asked for at start, whether
// the network says it can play, and playing it with the player's sound setting.

#include <memory>
#include <string>

#include "ads/AdNetwork.h"

namespace tessaly {

struct VideoAdIds {
  std::string applicationId;
  std::string loadPlacement;
  std::string playPlacement;
};

class VideoAdHelper {
 public:
  static VideoAdHelper* Instance;

  // Publishes Instance, initialises the network and asks it to load the load placement.
  VideoAdHelper(VideoNetwork& network, VideoAdIds ids);
  ~VideoAdHelper();

  // False when the network has nothing for placement; otherwise plays the play placement.
  bool PlayVideoAd(const std::string& placement);
  bool PlayAd() { return PlayVideoAd(placementId); }
  bool isAdvertAvailable() const { return network_.IsAdvertAvailable(placementId); }
  bool AdPlayable() const { return videoEnable; }

  std::string placementId;
  bool videoEnable = false;

 private:
  VideoNetwork& network_;
  VideoAdIds ids_;
  // The network may call after the helper is gone; its callback checks this first.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace tessaly
