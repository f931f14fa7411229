/*
 * Keeps the player's settings in one process-wide slot and maps the members to named stored
 * elements. Instance fills the slot through RecordStorage, and callers read and change the
 * settings through the reference it returns. Such changes stay in memory until SaveData passes the
 * record back to RecordStorage. CreateFresh gives the values that differ from zero for a new
 * player.
 */
#include "records/APPGlobalSetting.h"

#include "records/RecordStorage.h"

#include <memory>

namespace tessaly {
namespace {

std::unique_ptr<APPGlobalSetting>& Slot() {
  static std::unique_ptr<APPGlobalSetting> instance;
  return instance;
}

}  // namespace

const XmlFieldTable<APPGlobalSetting>& APPGlobalSetting::XmlFields() {
  using S = APPGlobalSetting;
  // The strings are the stored names, so they must keep their spelling even where it differs from
  // the member, as in "ResrouceVersion"; a renamed element would no longer match records already
  // stored.
  static const auto table = XmlFieldTable<S>()
                                .Element("PlayCardMode", &S::PlayCardMode)
                                .Element("SoundOn", &S::SoundOn)
                                .Element("BackCardIndex", &S::BackCardIndex)
                                .Element("ShowWinAnimation", &S::ShowWinAnimation)
                                .Element("CardBackgroundIndex", &S::CardBackgroundIndex)
                                .Element("UnlimitedDealCard", &S::UnlimitedDealCard)
                                .Element("ScreenDirection", &S::ScreenDirection)
                                .Element("WinDeal", &S::WinDeal)
                                .Element("PlayerLeftHand", &S::PlayerLeftHand)
                                .Element("FaceCardIndex", &S::FaceCardIndex)
                                .Element("NotificationOn", &S::NotificationOn)
                                .Element("RateUsShow", &S::RateUsShow)
                                .Element("AppLaunchCount", &S::AppLaunchCount)
                                .Element("PlayerWinCount", &S::PlayerWinCount)
                                .Element("RateUs", &S::RateUs)
                                .Element("TimeFixed", &S::TimeFixed)
                                .Element("UtcBaseOffset", &S::UtcBaseOffset)
                                .Element("ResrouceVersion", &S::ResourceVersion)
                                .Element("ShowWinnable", &S::ShowWinnable)
                                .Element("BestMoveHint", &S::BestMoveHint);
  return table;
}

APPGlobalSetting& APPGlobalSetting::Instance() {
  auto& slot = Slot();
  // The returned reference stays valid until ResetInstance destroys the record, so callers should
  // not hold it across that call.
  if (!slot) slot = RecordStorage::LoadOrCreate<APPGlobalSetting>();
  return *slot;
}

void APPGlobalSetting::ResetInstance() { Slot().reset(); }

APPGlobalSetting APPGlobalSetting::CreateFresh() {
  APPGlobalSetting s;
  s.PlayCardMode = 1;
  s.SoundOn = true;
  s.ShowWinAnimation = true;
  s.WinDeal = true;
  s.FaceCardIndex = 1;
  s.NotificationOn = true;
  // Has no element in XmlFields, so the 5 holds only for the record created here and is not
  // written with it.
  s.NewPlayerNoAd = 5;
  s.ResourceVersion = -1;
  return s;
}

bool APPGlobalSetting::SaveData() const { return RecordStorage::Save(*this); }

bool APPGlobalSetting::AllowsOrientation(std::int32_t orientation) const {
  const bool portrait = orientation == 1 || orientation == 2;
  const bool landscape = orientation == 3 || orientation == 4;
  // Any lock value other than 1 or 2 means no lock, yet orientations outside 1 to 4 are still
  // refused. With ScreenDirection 1, orientation 3 gives false; with 0 it gives true, and
  // orientation 5 gives false.
  switch (ScreenDirection) {
    case 1:
      return portrait;
    case 2:
      return landscape;
    default:
      return portrait || landscape;
  }
}

}  // namespace tessaly
