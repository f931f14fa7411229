/*
 * Connects the table to the network-backed parts: time, themes, server configuration, winnable
 * deals and daily deals. FillTableServices runs before the page exists, Attach then builds the
 * parts as components of one scene node, and AfterTableShown finally asks for the server
 * configuration. The parts share a single static set of pointers, which callbacks read when they
 * are called and which is emptied when the node is destroyed. Deals come back through callbacks
 * that start a game on the page.
 */
#include "app/OnlineContent.h"

#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "app/AppConfig.h"
#include "app/AppGameRoot.h"
#include "app/GameSession.h"
#include "app/NewDayCheck.h"
#include "app/ScriptDriver.h"
#include "app/StylePanels.h"
#include "daily/DailyDealStart.h"
#include "game/table/NewGamePage.h"
#include "language/LanguageService.h"
#include "online/ServerConfigSync.h"
#include "online/ServerGameConfigHelper.h"
#include "online/TimeHelper.h"
#include "online/WinnableDealStart.h"
#include "online/WorldmapManager.h"
#include "panels/AlertPopupPanel.h"
#include "panels/GameStarts.h"
#include "panels/HomePagePanel.h"
#include "panels/LoadingPanel.h"
#include "panels/PanelLayer.h"
#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "records/LocalFileHelper.h"
#include "resources/PngReader.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {
namespace {

// Full-screen pictures are drawn at 1.5 pixels per canvas unit.
constexpr float kThemePixelsPerUnit = 1.5f;

// Borrowed pointers: the node owns the components. All are null before Attach and again after the
// node is destroyed, so users outside Attach test them first.
struct OnlineParts {
  TimeHelper* time = nullptr;
  WorldmapManager* worldmap = nullptr;
  ServerConfigSync* config = nullptr;
  WinnableDealStart* winnable = nullptr;
  DailyDealStart* daily = nullptr;
  Node* node = nullptr;
};

OnlineParts& Parts() {
  static OnlineParts parts;
  return parts;
}

// Forgets the parts when their node goes with its scene.
class OnlinePartsOwner : public Component {
 protected:
  void OnDestroy() override { Parts() = {}; }
};

// Returns nothing when the file does not open, while an existing empty file gives an empty string.
// Binary mode keeps the bytes and line ends as stored.
std::optional<std::string> ReadResourceText(Platform& platform, const std::string& name) {
  std::ifstream in(platform.ResourceFolder() / name, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The link carries a clock rather than a fixed time, so each use reads the device's current local
// ticks.
ContentServerLink ServerLink(Platform& platform) {
  return {&platform.Web(), AppConfig::Deployment().ContentServerUrl,
          [&platform] { return ToLocalDateTime(platform.LocalNow()).Ticks; }};
}

std::array<int, 3> ServerCounts() {
  const auto& counts = AppConfig::Deployment().WinDataNetCount;
  return {counts[0], counts[1], counts[2]};
}

// A theme package's picture as a texture for the table's background. Only the picture last
// asked for is kept: the table shows one background, and a player going through many themes
// must not pile up full-screen textures.
TablePicture ThemePicture(Renderer& renderer, int location, const std::string& sprite) {
  struct Kept {
    int location = -1;
    std::string sprite;
    TablePicture picture;
  };
  static Kept kept;
  // Only successful loads are kept. A picture that failed is tried again at the next request, and
  // the previous one stays in place meanwhile.
  if (kept.picture.Valid() && kept.location == location && kept.sprite == sprite) return kept.picture;
  auto package = LocalFileHelper::LoadThemeAssetBundle(location);
  auto bytes = package ? package->LoadPicture(sprite) : std::nullopt;
  if (!bytes) return {};
  PngReader reader;
  std::string error;
  std::vector<std::uint32_t> pixels;
  if (reader.OpenBytes(std::move(*bytes), sprite, error)) {
    // Each side is widened before multiplying, so the pixel count is not computed in int.
    pixels.resize(static_cast<std::size_t>(reader.Size().width) *
                  static_cast<std::size_t>(reader.Size().height));
    // A partly decoded picture is discarded, which sends this failure through the same log and
    // empty result as a file that does not open.
    if (!reader.Decode(pixels.data(), reader.Size().width, error)) pixels.clear();
  }
  if (pixels.empty()) {
    Log("theme " + std::to_string(location) + " picture " + sprite + " does not read: " + error);
    return {};
  }
  const SizeI size = reader.Size();
  Sprite picture = Sprite::Whole(
      renderer.CreateTextureFromPixels(size.width, size.height, std::move(pixels)), size);
  picture.pixelsPerUnit = kThemePixelsPerUnit;
  // The old texture goes only once its replacement exists. A TablePicture returned earlier names
  // that old texture, so it must not be drawn after a different picture has been loaded.
  if (kept.picture.Valid()) renderer.DestroyTexture(kept.picture.sprite.texture);
  kept = {location, sprite, TablePicture{picture, picture.NativeSize()}};
  return kept.picture;
}

// The commands look up their part when run, not when added, and answer with an error text if it is
// gone; an empty optional means success.
void AddDriverCommands(ScriptDriver& driver) {
  driver.AddCommand("windeal", [](const std::vector<std::string>&) -> std::optional<std::string> {
    if (!Parts().winnable) return "no online side";
    // As the home panel's play with winnable deals chosen.
    if (HomePagePanel::Instance) HomePagePanel::Instance->HidePanel();
    Parts().winnable->StartWinDealGame(true);
    return std::nullopt;
  });
  // As the calendar's play button: daily YYYYMMDD.
  driver.AddCommand(
      "daily", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (!Parts().daily) return "no online side";
        const std::string text = args.empty() ? "" : args[0];
        std::optional<DateTime> date;
        // Checking for exactly eight digits first keeps std::stoi from throwing. "20240229" splits
        // into 2024, 2 and 29; if FromParts yields no date, the command ends in the same message
        // as malformed text.
        if (text.size() == 8 && text.find_first_not_of("0123456789") == std::string::npos) {
          date = DateTime::FromParts(std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2)),
                                     std::stoi(text.substr(6, 2)), 0, 0, 0, DateTimeKind::Local);
        }
        if (!date) return "daily wants a date as YYYYMMDD";
        Parts().daily->StartNewGame(*date);
        return std::nullopt;
      });
}

}  // namespace

void OnlineContent::FillTableServices(GameSession& session, TableServices& services) {
  Renderer* renderer = &session.GetPlatform().GetRenderer();
  // Called before Attach has built the parts, so the callback reads the worldmap at each call and
  // answers false while there is none.
  services.ThemeResourceReady = [](int location) {
    return Parts().worldmap && Parts().worldmap->CheckThemeResource(location);
  };
  services.LoadThemePicture = [renderer](int location, const std::string& sprite) {
    return ThemePicture(*renderer, location, sprite);
  };
}

// Each part gets a Services struct of callbacks and is stored in Parts() as it is created. The
// callbacks hold the platform and page by reference, so both must outlive any call made by the
// parts.
void OnlineContent::Attach(GameSession& session, NewGamePage& page) {
  Platform& platform = session.GetPlatform();
  OnlineParts& parts = Parts();
  parts.node = session.GetScene().CreateRoot("Online");
  // Put on the same node as the parts, so the shared pointers are emptied when that node is
  // destroyed.
  parts.node->AddComponent<OnlinePartsOwner>();

  TimeHelper::Services time;
  time.web = &platform.Web();
  time.timeUrl = AppConfig::Deployment().NetworkTimeUrl;
  time.realTime = [&platform] { return platform.RealTimeSinceStart(); };
  time.deviceNow = [&platform] { return ToLocalDateTime(platform.LocalNow()); };
  // Local minus UTC, so two hours ahead gives 7200 and zones behind UTC give negative values. The
  // argument is ignored: the device's present offset is used whatever moment is asked about.
  time.localOffsetSeconds = [&platform](std::int64_t) {
    return std::chrono::duration_cast<std::chrono::seconds>(platform.LocalNow() - platform.UtcNow())
        .count();
  };
  time.statistics = []() -> AppStatisticsData& { return AppStatisticsData::Instance(); };
  parts.time = parts.node->AddComponent<TimeHelper>(time);

  WorldmapManager::Services map;
  map.server = ServerLink(platform);
  map.statistics = []() -> AppStatisticsData& { return AppStatisticsData::Instance(); };
  map.config = []() -> const std::optional<ServerConfigData>& {
    return ServerGameConfigHelper::Instance().NewConfigData;
  };
  // There is no null test here, so a TimeHelper must exist whenever the map asks for the time.
  map.now = [] { return TimeHelper::Init->Now(); };
  map.themesChanged = [] { StylePanels::ThemesChanged(); };
  map.showTaskCompletion = [](int) { StylePanels::ShowTaskCompletion(); };
  map.text = [](const std::string& group, const std::string& key, const std::string& fallback) {
    return LanguageService::Instance().GetStringFromFile(group, key, fallback);
  };
  parts.worldmap = parts.node->AddComponent<WorldmapManager>(map);

  ServerConfigSync::Services config;
  config.server = ServerLink(platform);
  config.settings = []() -> APPGlobalSetting& { return APPGlobalSetting::Instance(); };
  // Fetched at each call, so it becomes null with the other parts instead of dangling.
  config.worldmap = [] { return Parts().worldmap; };
  config.thumbnailsChanged = [] { StylePanels::ThemesChanged(); };
  config.loadTextResource = [&platform](const std::string& name) {
    return ReadResourceText(platform, name);
  };
  parts.config = parts.node->AddComponent<ServerConfigSync>(config);

  // Shared by both deal starters. Ending is harmless when no loading panel exists, because the
  // instance is tested first.
  const auto loading = [](bool on) {
    if (on) {
      LoadingPanel::Open();
    } else if (LoadingPanel::Instance) {
      LoadingPanel::Instance->EndLoading();
    }
  };
  const auto random = [](int upper) {
    // One generator is created on first use and serves both starters. An upper bound of zero or
    // less gives 0 without reaching the generator.
    static const Deck::RandomInt device = Deck::DefaultRandom();
    return upper > 0 ? device(upper) : 0;
  };

  WinnableDealStart::Services winnable;
  winnable.server = ServerLink(platform);
  winnable.serverCounts = ServerCounts();
  winnable.playMode = [&page] { return page.PlayMode(); };
  winnable.random = random;
  // config was passed on by name and not moved, so its text reader can still be copied here.
  winnable.loadTextResource = config.loadTextResource;
  winnable.clearTable = [&page] { page.ClearGame(); };
  winnable.playDeal = [&page](const std::vector<CardReStart>& deal, int mode) {
    // An empty deal means there is none to play, and the player gets a random game of the same
    // mode. Only a real deal is marked Winnable.
    if (deal.empty()) {
      page.StartNewRandomGame(mode);
    } else {
      page.StartPreparedGame(deal, mode, GameStarter::DealKind::Winnable);
    }
  };
  winnable.showLoading = loading;
  parts.winnable = parts.node->AddComponent<WinnableDealStart>(winnable);

  DailyDealStart::Services daily;
  daily.server = ServerLink(platform);
  daily.serverCounts = ServerCounts();
  daily.playMode = [&page] { return page.PlayMode(); };
  daily.random = random;
  daily.store = [&platform]() -> PreferenceStore& { return platform.Preferences(); };
  daily.progress = [&page]() -> AppGameData& { return page.Progress(); };
  daily.statistics = []() -> AppStatisticsData& { return AppStatisticsData::Instance(); };
  // Unlike the winnable starter's callback, this one also hides the home panel, so a daily game
  // can begin while that panel is up.
  daily.clearTable = [&page] {
    if (HomePagePanel::Instance) HomePagePanel::Instance->HidePanel();
    page.ClearGame();
  };
  daily.showLoading = loading;
  // Passes the deal on as it comes, with no random game in place of an empty one as the winnable
  // starter has.
  daily.playDeal = [&page](const std::vector<CardReStart>& deal, int mode) {
    page.StartPreparedGame(deal, mode, GameStarter::DealKind::Daily);
  };
  // The home panel up; with no home panel at all the player gets a fresh game of the mode
  // rather than an empty table.
  daily.showHome = [&page] {
    if (!HomePagePanel::Open(PanelFromSource::NewGamePage))
      page.StartNewRandomGame(page.PlayMode());
  };
  daily.showAlert = [](const std::string& name) {
    if (AlertPopupPanel* alert = AlertPopupPanel::Instance()) alert->ShowKey(name);
  };
  parts.daily = parts.node->AddComponent<DailyDealStart>(daily);

  // Read now from local data; the server's configuration is requested separately in
  // AfterTableShown. The worldmap is already in Parts() at this point, so the sync's callback can
  // find it.
  parts.config->LoadLocalServerConfig();
  // The page passed in is not used, because the winnable starter already holds its own callbacks
  // to the table. Once the parts are gone the call does nothing.
  GameStarts::SetWinDealStarter([](NewGamePage&, bool showAd) {
    if (Parts().winnable) Parts().winnable->StartWinDealGame(showAd);
  });
  // The layer has to exist by now to receive the callback; ShowGameTable creates it before calling
  // Attach. The flag is read at each call, so the answer follows the progress record.
  if (PanelLayer::Instance) {
    PanelLayer::Instance->dailyReminder = [&page] { return page.Progress().TodayShowDaily; };
  }
  // A new day brings the reminder back (the day check sets TodayShowDaily).
  session.Root().onNewDay.Connect([&page] { page.RefreshDailyRedPoint(); });
  AddDriverCommands(session.Driver());
}

void OnlineContent::AfterTableShown() {
  if (Parts().config) Parts().config->GetServerConfig();
}

// This and the getters below return null before Attach and after the online node is destroyed, so
// callers must test the result.
WorldmapManager* OnlineContent::Worldmap() { return Parts().worldmap; }

WinnableDealStart* OnlineContent::WinnableDeals() { return Parts().winnable; }
DailyDealStart* OnlineContent::DailyDeals() { return Parts().daily; }
ServerConfigSync* OnlineContent::ConfigSync() { return Parts().config; }

// Keys that belong to a part are left out when that part is missing, while those taken from the
// records and the configuration are written even with no online side.
nlohmann::json OnlineContent::Dump() {
  const OnlineParts& parts = Parts();
  nlohmann::json dump = nlohmann::json::object();
  if (parts.time) dump["networkTime"] = parts.time->Sync();
  if (parts.winnable) {
    dump["winnableWaiting"] = parts.winnable->Waiting();
    dump["winnableSource"] = parts.winnable->LastSource();
  }
  if (parts.daily) dump["dailyLoading"] = parts.daily->Loading();
  if (parts.worldmap) {
    nlohmann::json ready = nlohmann::json::array();
    // Only finished themes are listed: entries of 3 as true and 5 as false give [3].
    for (const auto& [location, done] : parts.worldmap->LoadingThemeFinishedDict)
      if (done) ready.push_back(location);
    dump["themesReady"] = ready;
    dump["themesQueued"] = parts.worldmap->LoadBundleQueue.size();
  }
  dump["config"] = ServerGameConfigHelper::Instance().NewConfigData.has_value();
  dump["dailyGame"] = AppGameData::Instance().IsDailyGame;
  if (NewGamePage::Instance) dump["dailyReminder"] = NewGamePage::Instance->DailyRedPointShown();
  dump["winningDeal"] = AppGameData::Instance().GameWinDeal;
  const AppStatisticsData& statistics = AppStatisticsData::Instance();
  dump["dailyWins"] = statistics.DailyGameCount;
  dump["taskCurrentIndex"] = statistics.TaskCurrentIndex;
  return dump;
}

}  // namespace tessaly
