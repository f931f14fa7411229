/*
 * Backs the shared helpers, mostly by handing on to the clock text, the screen layout or the
 * routine waits. Sharing reads its text through a replaceable lookup held in one static slot, and
 * contacting support builds a mailto address from the deployment's mail address and this machine's
 * description.
 */
#include "app/AppGameHelper.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/AppConfig.h"
#include "app/DeviceDescription.h"
#include "app/MailtoUrl.h"
#include "app/ShareBridge.h"
#include "game/engine/PlayTimeText.h"
#include "game/table/ScreenLayout.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "scene/RoutineWaits.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

AppGameHelper::TextLookup& Lookup() {
  // Empty until SetTextLookup fills it, so callers must test it first: calling an empty
  // std::function throws.
  static AppGameHelper::TextLookup lookup;
  return lookup;
}

}  // namespace

std::string AppGameHelper::CalculatePlayTime(double totalTime, bool showHour) {
  // A broken time would print as garbage; the clock never runs backwards.
  if (!std::isfinite(totalTime) || totalTime < 0) totalTime = 0;
  // The tessaly:: prefix reaches the free function; without it the name finds this member, which
  // would call itself.
  return tessaly::CalculatePlayTime(static_cast<float>(totalTime), showHour);
}

float AppGameHelper::UnscaleDeltaTime(const Scene& scene, float factor) {
  // Caps the step after a slow frame: with factor 0.05, a 0.5 s frame gives 0.05 and a 0.016 s
  // frame gives 0.016.
  return std::min(factor, scene.Time().UnscaledDeltaTime());
}

Routine AppGameHelper::WaitForRealSeconds(double delay) { co_await WaitRealSeconds(delay); }

bool AppGameHelper::GetLongScreenRatio(SizeI screen) { return ScreenLayout::IsLongScreen(screen); }

bool AppGameHelper::GetPadScreenRatio(SizeI screen) { return ScreenLayout::IsPadScreen(screen); }

void AppGameHelper::SetTextLookup(TextLookup lookup) { Lookup() = std::move(lookup); }

void AppGameHelper::ShareApp(ShareBridge& bridge) {
  const std::string fallback = "What a fun solitaire game!";
  const std::string text =
      Lookup() ? Lookup()("UI", "StyleSetting.ShareTitle1", fallback) : fallback;
  // A lookup that returns empty text also ends in the fallback, so the share never goes out blank.
  bridge.Share(text.empty() ? fallback : text);
}

std::string AppGameHelper::SupportMailUrl() {
  const DeviceDescription device = DeviceDescription::OfThisMachine();
  const std::string subject = "Tessaly - Support " + DeviceDescription::AppVersion() + "-" +
                              device.operatingSystem + device.deviceType + device.deviceModel;
  return MailtoUrl(AppConfig::Deployment().SupportMail, subject, "");
}

void AppGameHelper::ContactUs(Platform& platform) { platform.Device().OpenMail(SupportMailUrl()); }

}  // namespace tessaly
