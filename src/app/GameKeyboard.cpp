/*
 * Gives the table a keyboard component and the two things it needs from outside: whether something
 * above the table has the keys, and how to switch full screen. The first is read from the back-key
 * stack at each call, so no panel has to report its opening or closing. The dump shows the
 * component's focus and picked-up run.
 */
#include "app/GameKeyboard.h"

#include "app/GameSession.h"
#include "app/OrientationLockAtStart.h"
#include "game/table/KeyboardPlay.h"
#include "game/table/NewGamePage.h"
#include "panels/BackKeyHelper.h"
#include "platform/Platform.h"
#include "records/APPGlobalSetting.h"
#include "scene/Node.h"

#include <nlohmann/json.hpp>

namespace tessaly {

void GameKeyboard::AttachTable(GameSession& session, NewGamePage& page) {
  Platform& platform = session.GetPlatform();
  KeyboardPlay::Hooks hooks;
  // The table's own registration is the bottom of the back-key stack: anything above it is a
  // panel or message box that has the keys.
  hooks.keysTakenElsewhere = [] {
    const BackKeyHelper* back = BackKeyHelper::Init;
    return back && !back->PanelStack.empty() && back->PanelStack.back().Key != "NewGamePage";
  };
  hooks.toggleFullScreen = [&platform] {
    // The switch comes first, because the orientation lock is then applied to the screen as it is
    // after the change.
    platform.SetFullScreen(!platform.FullScreen());
    FitScreenToOrientationLock(platform, APPGlobalSetting::Instance().ScreenDirection);
  };
  page.GetNode().AddComponent<KeyboardPlay>(page, std::move(hooks));
}

void GameKeyboard::ExtendDump(nlohmann::json& dump) {
  const KeyboardPlay* keys = KeyboardPlay::Instance;
  if (!keys) return;
  // With no run picked up, "picked" is written as null, so the key is there whenever the component
  // exists.
  const auto picked = keys->PickedColumn();
  dump["keyboard"] = {{"column", keys->FocusColumn()},
                      {"depth", keys->FocusDepth()},
                      {"picked", picked ? nlohmann::json(*picked) : nlohmann::json(nullptr)},
                      {"pickedCount", keys->PickedCount()},
                      {"shown", keys->FocusShown()}};
}

}  // namespace tessaly
