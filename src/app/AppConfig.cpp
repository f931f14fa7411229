/*
 * Answers the shared lookups that need code. The screen centre and the deployment sit in
 * function-local slots that stay empty until first read or set, so a value set at start-up keeps
 * the default from being worked out.
 */
#include "app/AppConfig.h"

#include <optional>
#include <utility>

namespace tessaly {
namespace {
std::optional<Vec3>& ScreenCenter() {
  static std::optional<Vec3> center;
  return center;
}
std::optional<AppDeployment>& DeploymentSlot() {
  static std::optional<AppDeployment> deployment;
  return deployment;
}
}  // namespace

DateTime AppConfig::BaseDateTime() { return *DateTime::FromParts(1970, 1, 1); }

std::string AppConfig::CardDirFor(std::int32_t faceCardIndex) {
  // Negative values must be caught before the cast to size_t; of the six groups 0 to 5 are valid,
  // and -1 or 6 gives the first.
  if (faceCardIndex < 0 || faceCardIndex >= static_cast<std::int32_t>(CardDir.size()))
    return CardDir[0];
  return CardDir[static_cast<std::size_t>(faceCardIndex)];
}

Vec3 AppConfig::CurrentScreenCenter() {
  if (!ScreenCenter())
    SetScreenForCenter({static_cast<int>(ScreenWidth), static_cast<int>(ScreenHeight)});
  return *ScreenCenter();
}

void AppConfig::SetScreenForCenter(SizeI screen) {
  // A 720 by 1280 screen gives (360, 640, 0); dividing as float keeps the half pixel of an odd
  // size.
  ScreenCenter() =
      Vec3{static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2, 0};
}

std::int32_t AppConfig::WinDataNetCountFor(std::int32_t mode) {
  switch (mode) {
    case 1:
      return Deployment().WinDataNetCount[0];
    case 2:
      return Deployment().WinDataNetCount[1];
    // Four suits use the third slot, so mode 3 falls to the default and gives 0.
    case 4:
      return Deployment().WinDataNetCount[2];
    default:
      return 0;
  }
}

const AppDeployment& AppConfig::Deployment() {
  if (!DeploymentSlot()) DeploymentSlot() = AppDeployment::FromEnvironment(ProcessEnvironment());
  return *DeploymentSlot();
}

void AppConfig::SetDeployment(AppDeployment deployment) {
  DeploymentSlot() = std::move(deployment);
}

}  // namespace tessaly
