#pragma once
// A headless table for tests: the simulated platform, a scene and the game page, with the
// table's driver commands run directly and the sounds the page asked for.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/table/NewGamePage.h"
#include "game/table/TableDriverCommands.h"
#include "platform/headless/HeadlessPlatform.h"
#include "resources/ResourceLoader.h"
#include "scene/Scene.h"
#include "support/TempFolder.h"

namespace tessaly::test {

class TableHarness {
 public:
  // adjust may change the page's services before the page is made.
  explicit TableHarness(SizeI screen = {450, 800},
                        std::function<void(NewGamePage::Services&)> adjust = {});
  ~TableHarness();

  NewGamePage& Page() { return *page_; }
  Scene& GetScene() { return *scene_; }
  HeadlessPlatform& Platform() { return *platform_; }

  void Frames(int n);
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  // Runs one driver command line ("tap Spade12", "drag Spade5 to column 3"); fails the test
  // on an error.
  void Command(const std::string& line);
  // Runs one driver command line and gives its error text, if any.
  std::optional<std::string> TryCommand(const std::string& line);
  // Renders one frame and writes what a player sees to a PNG.
  bool Screenshot(const std::string& path);
  nlohmann::json Dump() { return TableDriverCommands::Dump(*page_); }
  // Plays a deal given as 104 entries (stock order) and waits for the opening deal.
  void PlayDeal(const std::vector<CardReStart>& deal, int mode = 1);

  std::vector<std::string> sounds;
  int framesRun = 0;  // frames run since the table was made

 private:
  TempFolder dataDir_;  // a fresh one for each table: no records of an earlier run
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<ResourceLoader> loader_;
  std::unique_ptr<Scene> scene_;
  NewGamePage* page_ = nullptr;
  std::map<std::string, TableDriverCommands::Handler> commands_;
};

// The world box a node's rectangle covers, whether two boxes overlap, and whether one lies
// wholly inside another.
RectF WorldBox(const Node& node);
bool Overlap(const RectF& a, const RectF& b);
bool Inside(const RectF& inner, const RectF& outer);

// A saved game one drop from the win: K..2 of spades on column 0, the ace on column 1, seven
// suits collected; score 500, 100 moves, 350 s, one suit.
void SaveNearWin(AppGameData& record);

// A deal list whose opening deal puts exactly these cards face up as the exposed card of
// columns 0 to 9 and deals these rows, the rest spades of number 13 (face down, out of
// the way). Cards are words as in the engine tests ("9S", "AH").
std::vector<CardReStart> DealWith(const std::vector<std::string>& exposed,
                                  const std::vector<std::vector<std::string>>& rows = {});

// Once every row is dealt: K..8 of spades on column 0, 7..2 on column 1 and the ace on
// column 3, so 7..2 dropped on the 8 and then the ace complete a suit.
std::vector<CardReStart> SuitDeal();

}  // namespace tessaly::test
