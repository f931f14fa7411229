#pragma once
// The headless driver's table commands: start a game from a deal text or a mode, touch
// cards, the stock and the table buttons by name where they are drawn, and dump the table
// as JSON. The driver itself lives above the table; it is reached through three callables
// so any driver with AddCommand, pushEvent and RunFrames can carry these commands.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Geometry.h"
#include "platform/PlatformEvent.h"

namespace tessaly {

class NewGamePage;

class TableDriverCommands {
 public:
  using Handler = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;

  struct Driver {
    std::function<void(const std::string& name, Handler handler)> addCommand;
    std::function<void(const PlatformEvent& event)> pushEvent;
    std::function<void(int frames)> runFrames;
    // Layers over the table: their own named targets (looked up first, as they lie on top)
    // and their fields added to the dump. Either may be empty.
    std::function<std::optional<Vec2>(const std::string& name)> findTarget;
    std::function<void(nlohmann::json& dump)> extendDump;
    // More `style` kinds of those layers ("win N"): an error text, or nothing when done.
    std::function<std::optional<std::string>(const std::vector<std::string>& args)> extraStyle;
  };

  // Adds deal, tap, hold, drag, press, release, style, hand, lock and dump.
  static void Register(Driver driver, NewGamePage& page);

  // Starts the first game from the options "deal" (a deal text file) and "mode" (1, 2 or 4).
  // The options choose this game only, never the player's stored mode: a deal plays in the
  // mode its suits point to unless "mode" names one. An error text for a bad mode; a deal
  // file that cannot be read or holds no deal of the mode is logged and gives a random game
  // (of "mode", else of the player's mode). "deal-code" starts the deal of a code (checked
  // by the command line already; an error text when it does not read).
  static std::optional<std::string> StartFromOptions(NewGamePage& page,
                                                     const std::map<std::string, std::string>& options);

  // Starts a game from the deal in a deal text file, its deck checked against `mode` (0: the
  // mode its suits point to). An error text, and nothing started, when the file cannot be
  // read, is larger than 64 KiB or holds no deal of the mode.
  static std::optional<std::string> StartFromDealFile(NewGamePage& page, const std::string& path,
                                                      int mode);

  // The table as the dump command writes it.
  static nlohmann::json Dump(const NewGamePage& page);

  // Screen pixel of a named target (card name with optional "#n", "stock", "undo", "hint",
  // "newgame"), or nothing when there is no such thing on the table.
  static std::optional<Vec2> TargetPoint(const NewGamePage& page, const std::string& name);
  // The card id a card target names, or -1.
  static int FindCard(const NewGamePage& page, const std::string& name);
};

// Convenience for the application's ScriptDriver (or anything shaped like it).
template <class ScriptDriverT>
void RegisterTableDriverCommands(
    ScriptDriverT& driver, NewGamePage& page,
    std::function<std::optional<Vec2>(const std::string& name)> findTarget = {},
    std::function<void(nlohmann::json& dump)> extendDump = {},
    TableDriverCommands::Handler extraStyle = {}) {
  TableDriverCommands::Register(
      {[&driver](const std::string& name, TableDriverCommands::Handler handler) {
         driver.AddCommand(name, std::move(handler));
       },
       [&driver](const PlatformEvent& event) { driver.Host().pushEvent(event); },
       [&driver](int frames) { driver.RunFrames(frames); }, std::move(findTarget),
       std::move(extendDump), std::move(extraStyle)},
      page);
}

}  // namespace tessaly
