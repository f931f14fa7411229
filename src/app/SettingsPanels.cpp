/*
 * Connects the settings family to the table in one pass. AttachTable first fills the shared
 * SettingServices with links and callbacks, then gives the PanelLayer a builder for each panel
 * path and an opener for two panel names. The builders each keep their own copy of the style, so
 * they can run after AttachTable has returned. The share notice is the exception: it is built at
 * once, on the layer's top canvas.
 */
#include "app/SettingsPanels.h"

#include "app/AppConfig.h"
#include "app/AppGameHelper.h"
#include "app/AppGameRoot.h"
#include "app/GameSession.h"
#include "game/table/NewGamePage.h"
#include "panels/HelpPanel.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "panels/RateUsPanel.h"
#include "panels/RulePanel.h"
#include "panels/SettingPanel.h"
#include "panels/SettingServices.h"
#include "panels/ShareNoticePanel.h"
#include "app/ShareBridge.h"
#include "panels/StatisticsPanel.h"
#include "platform/Platform.h"
#include "scene/Node.h"

namespace tessaly {

namespace {

void SetServices(Platform& platform) {
  SettingServices& services = SettingServices::Current();
  const AppDeployment& deployment = AppConfig::Deployment();
  services.privacyUrl = deployment.APPPrivacyPolicyUrl;
  services.termsUrl = deployment.APPTermsUrl;
  // The callbacks that open links or contact pages hold the platform by reference, so it must
  // outlive the services. The store address is copied into its callback.
  services.openUrl = [&platform](const std::string& url) { platform.OpenUrl(url); };
  services.openStorePage = [&platform, store = deployment.StorePageUrl] { platform.OpenUrl(store); };
  services.contactUs = [&platform] { AppGameHelper::ContactUs(platform); };
  services.share = [] {
    // The root is looked up when the player shares, not now, so sharing without a root does
    // nothing.
    if (AppGameRoot::Instance) AppGameHelper::ShareApp(AppGameRoot::Instance->Share());
  };
  services.soundChanged = [](bool on) {
    // Only switching sound off needs work here: what is already playing has to be stopped.
    if (!on && AppGameRoot::Instance) AppGameRoot::Instance->StopCurrentAudio();
  };
}

}  // namespace

void SettingsPanels::AttachTable(GameSession& session, NewGamePage&, const PanelStyle& style) {
  SetServices(session.GetPlatform());
  // The layer is used without a check, so it must exist before the table is attached.
  PanelLayer& layer = *PanelLayer::Instance;
  layer.RegisterTemplate(
      StatisticsPanel::Path, [style](Node* parent) { return StatisticsPanel::Build(parent, style); },
      [style](Vec2 canvas, bool landscape) { return StatisticsPanel::PicturesAhead(style, canvas, landscape); });
  layer.RegisterTemplate(
      SettingPanel::Path, [style](Node* parent) { return SettingPanel::Build(parent, style); },
      [style](Vec2 canvas, bool landscape) { return SettingPanel::PicturesAhead(style, canvas, landscape); });
  layer.RegisterTemplate(HelpPanel::Path, [style](Node* parent) { return HelpPanel::Build(parent, style); });
  layer.RegisterTemplate(RateUsPanel::Path, [style](Node* parent) { return RateUsPanel::Build(parent, style); });
  layer.RegisterTemplate(RulePanel::Path, [style](Node* parent) { return RulePanel::Build(parent, style); });
  ShareNoticePanel::Build(layer.TopCanvas(), style);
  if (AppGameRoot::Instance) {
    // The desktop's share copies the text to the clipboard, then says so.
    AppGameRoot::Instance->Share().SetOnSuccess([](const std::string&) {
      // The notice is looked up at the time of the report, and the result text is not used.
      if (ShareNoticePanel::Instance) ShareNoticePanel::Instance->Show(true);
    });
  }
  layer.SetOpener("StatisticsPanel", [](PanelFromSource from) { StatisticsPanel::Open(from); });
  layer.SetOpener("SettingPanel", [](PanelFromSource from) { SettingPanel::Open(from); });
}

void SettingsPanels::ExtendDump(nlohmann::json& dump) {
  StatisticsPanel* statistics = StatisticsPanel::Instance;
  // A page that is built but hidden adds no "statistics" key.
  if (statistics && statistics->GetNode().ActiveInHierarchy()) dump["statistics"] = statistics->Dump();
}

}  // namespace tessaly
