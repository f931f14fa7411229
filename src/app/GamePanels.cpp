/*
 * Builds the panel side of the game in two steps: CreateLayer sets up the layer, the advertising
 * and the device watcher on the scene, and AttachTable, once a page exists, registers the panel
 * templates and lets the other wiring classes add theirs. Templates are functions the layer keeps
 * and calls later, so they carry copies of the style. The driver's commands are registered last
 * and reach targets, dump and styles through the functions given here.
 */
#include "app/GamePanels.h"

#include "app/DailyPanels.h"
#include "app/GameAdvertising.h"
#include "app/GameCelebration.h"
#include "app/GameKeyboard.h"
#include "app/GameSession.h"
#include "app/OnlineContent.h"
#include "app/SettingsPanels.h"
#include "app/StylePanels.h"
#include "game/table/DeviceChange.h"
#include "game/table/KeyboardPlay.h"
#include "game/table/NewGamePage.h"
#include "game/table/TableDriverCommands.h"
#include "panels/AlertPopupPanel.h"
#include "panels/PanelKeyFocus.h"
#include "panels/BackKeyHelper.h"
#include "panels/CodeClipboard.h"
#include "panels/DealCodePanel.h"
#include "panels/FirstGamePanel.h"
#include "panels/HomePagePanel.h"
#include "panels/LoadingPanel.h"
#include "panels/NewGamePanel.h"
#include "panels/PanelLayer.h"
#include "panels/PanelPopupHelper.h"
#include "panels/PanelStyle.h"
#include "platform/Platform.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

// The layer comes before the advertising, which hooks into the back-key helper when it starts.
// AttachTable relies on the layer as well.
void GamePanels::CreateLayer(GameSession& session) {
  Scene& scene = session.GetScene();
  PanelLayer* layer = PanelLayer::Create(scene);
  Platform& platform = session.GetPlatform();
  layer->StatusBar().onVisibilityChanged = [&platform](bool visible) {
    platform.Device().SetStatusBarVisible(visible);
  };
  GameAdvertising::Create(scene);
  auto* device = scene.CreateRoot("DeviceChange")->AddComponent<DeviceChange>();
  // Size requests go through the session rather than straight to the platform, and the session
  // must outlive this component.
  device->requestScreenSize = [&session](SizeI size) { session.RequestScreenSize(size); };
  device->DelayToCheck(0.1f);
}

// Needs the layer from CreateLayer and a back-key helper; both are used without a test.
void GamePanels::AttachTable(GameSession& session, NewGamePage& page) {
  PanelStyle style{page.SharedArtwork(), page.TextFont(), page.TitleFont()};
  PanelLayer& layer = *PanelLayer::Instance;
  layer.RegisterTemplate(AlertPopupPanel::Path,
                         [style](Node* parent) { return AlertPopupPanel::Build(parent, style); });
  layer.RegisterTemplate(LoadingPanel::Path,
                         [style](Node* parent) { return LoadingPanel::Build(parent, style); });
  layer.RegisterTemplate(FirstGamePanel::Path,
                         [style](Node* parent) { return FirstGamePanel::Build(parent, style); });
  // The home panel alone registers a second function here, which names its pictures for a given
  // canvas and orientation before the panel is built.
  layer.RegisterTemplate(
      HomePagePanel::Path, [style](Node* parent) { return HomePagePanel::Build(parent, style); },
      [style](Vec2 canvas, bool landscape) { return HomePagePanel::PicturesAhead(style, canvas, landscape); });
  layer.RegisterTemplate(NewGamePanel::Path,
                         [style](Node* parent) { return NewGamePanel::Build(parent, style); });
  Platform& platform = session.GetPlatform();
  // The clipboard functions hold the platform by reference and are bound once here, so the panels
  // can copy and paste codes without knowing the platform.
  CodeClipboard::Bind([&platform] { return platform.ClipboardText(); },
                      [&platform](const std::string& text) { platform.SetClipboard(text); });
  DealCodePanel::Services codeServices{.textInput = [&platform](bool on) { platform.SetTextInput(on); }};
  layer.RegisterTemplate(DealCodePanel::Path, [style, codeServices](Node* parent) {
    return DealCodePanel::Build(parent, style, codeServices);
  });

  Scene& scene = session.GetScene();
  // The key "NewGamePage" has to stay the same as the one GameKeyboard compares with: there it
  // marks the table as the top of the stack, and under another name the keyboard would take the
  // table itself for a panel.
  BackKeyHelper::Init->Register("NewGamePage", [&scene](const std::string&) {
    // A run picked up from the keyboard goes back first.
    if (KeyboardPlay::Instance && KeyboardPlay::Instance->PutBackPick()) return false;
    // Reached only when no picked-up run was put back, so with a run in hand the first press
    // returns the cards and the next one quits.
    scene.RequestQuit();
    return false;
  });
  GameCelebration::AttachTable(session, page, style);
  SettingsPanels::AttachTable(session, page, style);
  DailyPanels::AttachTable(session, page, style);
  StylePanels::AttachTable(style);
  RegisterTableDriverCommands(
      session.Driver(), page, FindTarget,
      [](nlohmann::json& dump) {
        ExtendDump(dump);
        GameCelebration::ExtendDump(dump);
        GameKeyboard::ExtendDump(dump);
        SettingsPanels::ExtendDump(dump);
        DailyPanels::ExtendDump(dump);
        StylePanels::ExtendDump(dump);
      },
      [](const std::vector<std::string>& args) {
        // "style unlock" and "style dailywins" go to the style panels. Everything else, an empty
        // list included, goes to the celebration, which answers with the usage line when it does
        // not know the word.
        const bool tasks = !args.empty() && (args[0] == "unlock" || args[0] == "dailywins");
        return tasks ? StylePanels::Style(args) : GameCelebration::Style(args);
      });
}

std::optional<Vec2> GamePanels::FindTarget(const std::string& name) {
  if (!PanelLayer::Instance) return std::nullopt;
  // The target is revealed before it is looked up, so that the position returned is the one it has
  // after the reveal.
  PanelLayer::Instance->RevealTarget(name);
  Node* node = PanelLayer::Instance->FindTarget(name);
  if (!node) return std::nullopt;
  // The point is the node's local origin in screen coordinates.
  return node->LocalToScreen({0, 0});
}

void GamePanels::ExtendDump(nlohmann::json& dump) {
  // These two do not depend on the layer and are written even before it exists; the keys further
  // down are left out until then.
  dump["online"] = OnlineContent::Dump();
  dump["ads"] = GameAdvertising::Dump();
  if (!PanelLayer::Instance) return;
  dump["screens"] = PanelLayer::Instance->Screens();
  dump["panelFocus"] = PanelKeyFocus::Instance ? PanelKeyFocus::Instance->FocusedName() : std::string();
  dump["backKeys"] = BackKeyHelper::Init ? BackKeyHelper::Init->Keys() : std::vector<std::string>{};
  dump["popupQueue"] = PanelPopupHelper::Instance ? PanelPopupHelper::Instance->QueuedCount() : 0;
  if (const DealCodePanel* code = DealCodePanel::Instance; code && code->Shown()) {
    dump["codePanel"] = {{"field", code->Written()}, {"message", code->MessageKey()}, {"text", code->MessageText()}};
  } else {
    // An explicit null tells a closed panel from a dump made without a panel layer, where the key
    // is missing. The alert below follows the same rule.
    dump["codePanel"] = nullptr;
  }
  AlertPopupPanel* alert = AlertPopupPanel::Existing();
  if (alert && alert->Shown()) dump["alert"] = alert->ShownKey();
  else dump["alert"] = nullptr;
}

}  // namespace tessaly
