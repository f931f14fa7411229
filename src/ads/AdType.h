#pragma once
// The values the advertising manager is set up with, and the kinds of advertisement it knows.

#include <cstdint>
#include <string>

namespace tessaly {

enum class AdSourceName : std::int32_t { BannerAndFullScreen = 0 };

enum class AdType : std::int32_t { Banner = 0, FullScreen = 1 };

// The network's position code for a banner; the game only ever asks for the bottom.
enum class BannerPosition : std::int32_t { Top = 0, Bottom = 1 };

struct AdProvider {
  AdSourceName Name = AdSourceName::BannerAndFullScreen;
  std::string BannerUnitId;
  std::string FullScreenUnitId;
};

}  // namespace tessaly
