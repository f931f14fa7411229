/*
 * Runs the advertising controller as a component on a scene root of its own. Awake builds the
 * controller over networks that have no ads and hooks it into the back-key helper, Update feeds it
 * time, and OnDestroy undoes the hooks before the controller goes. The dump reads the same
 * controller through its global pointer.
 */
#include "app/GameAdvertising.h"

#include <memory>
#include <random>

#include "ads/ADController.h"
#include "app/AppConfig.h"
#include "app/AppGameRoot.h"
#include "panels/BackKeyHelper.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "scene/Component.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

AdIds DeploymentIds() {
  const AppDeployment& d = AppConfig::Deployment();
  AdIds ids;
  ids.provider.BannerUnitId = d.BannerAdUnit;
  ids.provider.FullScreenUnitId = d.InterstitialAdUnit;
  ids.video = {d.VideoAdUnit, d.VideoAdLoadPlacement, d.VideoAdPlayPlacement};
  return ids;
}

class AdvertisingRoot : public Component {
 protected:
  void Awake() override {
    // As function statics the two networks outlive the controller that is built on them.
    static NoAdNetwork network;
    static NoVideoNetwork video;
    controller_ = std::make_unique<ADController>(network, video, DeploymentIds(),
                                                 std::random_device{}());
    controller_->newDayCheck = [] {
      if (AppGameRoot::Instance) AppGameRoot::Instance->CheckTodayIsNewDay();
    };
    BackKeyHelper* keys = BackKeyHelper::Init;
    // Without the back-key helper the controller still runs but hears nothing of panels or the
    // back key, which is why the panel layer has to be created first.
    if (!keys) return;
    keys->FullScreenAdVisible = [] { return ADController::Init && ADController::Init->IsFullVisible(); };
    keys->RefreshFullAd = [](int id) {
      if (ADController::Init) ADController::Init->RefreshFullAd(id);
    };
    Scene* scene = &GetScene();
    panelConnection_ = keys->onPanelChange.Connect([scene](const std::string& name, bool shown) {
      // The size is read at each panel change, not once, so a turned screen counts. The last
      // argument is true for portrait: 1080 by 1920 gives true, a square screen false.
      const SizeI size = scene->ScreenSize();
      if (ADController::Init) ADController::Init->OnPanelChange(name, shown, size.height > size.width);
    });
  }
  // Unscaled time keeps the controller's clock running when the scene's time is slowed or stopped.
  void Update(float) override { controller_->AdvanceRealTime(GetScene().Time().UnscaledDeltaTime()); }
  void OnDestroy() override {
    if (BackKeyHelper* keys = BackKeyHelper::Init) {
      // The helper may outlive this component, so its hooks are cleared before the controller is
      // released.
      keys->onPanelChange.Disconnect(panelConnection_);
      keys->FullScreenAdVisible = nullptr;
      keys->RefreshFullAd = nullptr;
    }
    controller_.reset();
    AdManager::Release();
  }

 private:
  std::unique_ptr<ADController> controller_;
  int panelConnection_ = 0;
};

}  // namespace

void GameAdvertising::Create(Scene& scene) {
  scene.CreateRoot("ADController")->AddComponent<AdvertisingRoot>();
}

nlohmann::json GameAdvertising::Dump() {
  const ADController* ads = ADController::Init;
  return {{"fullScreenVisible", ads && ads->IsFullVisible()},
          {"bannerVisible", ads && ads->IsBannerVisible()},
          {"bannerLoaded", ads && ads->IsBannerLoaded()},
          {"fullScreenReady", AdManager::Instance && AdManager::Instance->IsReady(AdType::FullScreen)},
          {"videosToday", AppGameData::Instance().VideoAdPlay},
          {"gamesPlayed", AppStatisticsData::Instance().CalcTotalPlay()}};
}

}  // namespace tessaly
