#pragma once
// Small utilities the whole game shares: the clock text, real-time waits and frame time, the
// screen-shape tests, and the share and contact-us actions.

#include <functional>
#include <string>

#include "platform/Geometry.h"
#include "scene/Routine.h"

namespace tessaly {

class Platform;
class Scene;
class ShareBridge;

class AppGameHelper {
 public:
  // Localised text by group and key, with the text to show when the key is missing.
  using TextLookup = std::function<std::string(const std::string& group, const std::string& key,
                                               const std::string& fallback)>;

  // "hh:mm:ss" when there are hours or showHour, else "mm:ss"; each part at least two digits.
  static std::string CalculatePlayTime(double totalTime, bool showHour);

  // The smaller of factor and the last frame's real duration.
  static float UnscaleDeltaTime(const Scene& scene, float factor);
  // Ends once delay seconds of real time have passed; time scale and pauses do not stretch it.
  static Routine WaitForRealSeconds(double delay);

  // Longer side over shorter side above 1.9 (a long phone) / below 1.7 (a tablet).
  static bool GetLongScreenRatio(SizeI screen);
  static bool GetPadScreenRatio(SizeI screen);

  // Where shared texts come from until the localisation is set (the fallback text by default).
  static void SetTextLookup(TextLookup lookup);
  // Shares the game's invitation text through the share bridge.
  static void ShareApp(ShareBridge& bridge);
  // Opens a support mail with the version and the device in the subject.
  static void ContactUs(Platform& platform);
  // The mailto: address ContactUs opens.
  static std::string SupportMailUrl();
};

}  // namespace tessaly
