#include "app/FirstFramePictures.h"

#include <string>
#include <vector>

#include "records/APPGlobalSetting.h"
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

}  // namespace

void Prefetch(SizeI screen) {
  ResourceLoader* loader = ResourcesHelper::Loader();
  if (!loader) return;
  // The largest picture by far, on a thread of its own; theme backgrounds come from their
  // packages and are not read here.
  const BackgroundPicture background =
      TableDressing::Background(APPGlobalSetting::Instance().CardBackgroundIndex, screen.width > screen.height);
  if (background.source == BackgroundPicture::Source::Resource) loader->PrefetchSprite(background.resourcePath);
  for (const GroupPictures& pictures : kFirstFrame) {
    if (auto folder = ResourcesHelper::AllTexture.find(pictures.group); folder != ResourcesHelper::AllTexture.end()) {
      loader->PrefetchGroup(folder->second, pictures.names);
    }
  }
}

void DropUnused() {
  if (ResourceLoader* loader = ResourcesHelper::Loader()) loader->DropPrefetches();
}

}  // namespace tessaly::FirstFramePictures
