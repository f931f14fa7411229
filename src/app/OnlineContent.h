#pragma once
// The game's online side, on a node of its own beside the table: network time, the theme
// catalogue and its downloads, the server configuration, and the winnable and daily deal
// starts, all pointed at the deployment's content server. Also gives the table its theme
// pictures and the driver its "windeal", "daily" and "online" commands.

#include <string>

#include <nlohmann/json.hpp>

#include "game/table/TableServices.h"
#include "records/DateTime.h"

namespace tessaly {

class DailyDealStart;
class GameSession;
class NewGamePage;
class ServerConfigSync;
class TimeHelper;
class WinnableDealStart;
class WorldmapManager;

class OnlineContent {
 public:
  // Before the table is made: where downloaded theme pictures come from.
  static void FillTableServices(GameSession& session, TableServices& services);
  // Once the table exists: builds the online node and reads the cached configuration.
  static void Attach(GameSession& session, NewGamePage& page);
  // After the table's first game is on: fetches the configuration.
  static void AfterTableShown();

  static WinnableDealStart* WinnableDeals();
  static DailyDealStart* DailyDeals();
  static ServerConfigSync* ConfigSync();

  static WorldmapManager* Worldmap();

  // "online" fields for the table dump.
  static nlohmann::json Dump();
};

}  // namespace tessaly
