#include "app/FirstFramePictures.h"

#include <string>
#include <vector>

#include "game/engine/SpiderTable.h"
#include "game/table/SavedGame.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "resources/ResourceLoader.h"
#include "resources/ResourcesHelper.h"
#include "resources/TableDressing.h"

namespace tessaly::FirstFramePictures {
namespace {

struct GroupPictures {
  const char* group;
  std::vector<std::string> names;
};

// What the table and the home panel over it read before their first frame. A name missing
// here is read when asked, as any picture is; one no longer used is decoded and let go.
const GroupPictures kFirstFrame[] = {
    {"NewGamePage",
     {"column_plate", "collect_plate", "stock_button", "btn_home", "btn_newgame", "btn_hint", "btn_undo", "red_point",
      "guide", "logo", "btn_daily", "btn_settings", "btn_style"}},
    {"Setting",
     {"panel_bg", "panel_header", "tab_off", "tab_on", "btn_purple", "btn_blue", "btn_green", "btn_orange",
      "icon_stats"}},
    {"GameScreen", {"card_shadow"}},
};

void PrefetchGroup(ResourceLoader& loader, std::string_view group, const std::vector<std::string>& names) {
  if (auto folder = ResourcesHelper::AllTexture.find(group); folder != ResourcesHelper::AllTexture.end()) {
    loader.PrefetchGroup(folder->second, names);
  }
}

// The faces of every card of a game about to resume (the table reads them all at once), and
// the back of the player's style.
void PrefetchCards(ResourceLoader& loader) {
  const APPGlobalSetting& settings = APPGlobalSetting::Instance();
  PrefetchGroup(loader, "GameScreen", {TableDressing::CardBackName(settings.BackCardIndex)});
  const std::string_view faces = TableDressing::CardFaceGroup(settings.FaceCardIndex);
  const AppGameData& progress = AppGameData::Instance();
  if (faces.empty() || !progress.GameContinue) return;
  SpiderTable table;
  if (!SavedGame::Read(progress, table).empty()) return;  // the table says why when it starts
  std::vector<std::string> names;
  for (const CardData& card : table.Cards) {
    names.push_back(TableDressing::CardFaceName(static_cast<int>(card.CardSuit), settings.FaceCardIndex, card.CardNumber));
  }
  PrefetchGroup(loader, faces, names);
}

}  // namespace

void Prefetch(SizeI screen) {
  ResourceLoader* loader = ResourcesHelper::Loader();
  if (!loader) return;
  // The largest picture by far, on a thread of its own; theme backgrounds come from their
  // packages and are not read here.
  const BackgroundPicture background =
      TableDressing::Background(APPGlobalSetting::Instance().CardBackgroundIndex, screen.width > screen.height);
  if (background.source == BackgroundPicture::Source::Resource) loader->PrefetchSprite(background.resourcePath);
  for (const GroupPictures& pictures : kFirstFrame) PrefetchGroup(*loader, pictures.group, pictures.names);
  PrefetchCards(*loader);
}

void DropUnused() {
  if (ResourceLoader* loader = ResourcesHelper::Loader()) loader->DropPrefetches();
}

}  // namespace tessaly::FirstFramePictures
