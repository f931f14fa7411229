#pragma once
// What survives between runs about the game itself: the table and undo history of a game in
// progress, its deal for a restart, score, moves, clock, mode and kind, and a few per-day
// flags. One process-wide record, loaded on first use and stored under "AppGameData".

#include "records/CardOptions.h"
#include "records/CardReStart.h"
#include "records/DateTime.h"
#include "records/GameStatus.h"
#include "records/UserStep.h"
#include "records/XmlFieldTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

class AppGameData {
 public:
  static constexpr const char* XmlName = "AppGameData";
  static constexpr const char* PreferenceKey = "AppGameData";

  std::vector<CardReStart> CardReStartList;  // not stored; saved through CardReStartSaveString
  // Stored, in stored order.
  std::optional<std::string> CardReStartSaveString;
  std::vector<std::vector<CardOptions>> CardOptionsList;  // 0 stock, 1-10 columns, 11 collected
  std::vector<UserStep> UserStepList;                     // oldest first
  bool GameReStart = false;
  std::int32_t GameScore = 0;
  bool GameContinue = false;
  GameStatus Status = GameStatus::Start;
  std::optional<std::string> UserStepSaveString;
  std::int32_t GameStep = 0;
  std::int32_t GameScoreMode = 0;
  std::optional<std::string> GameTimeShow;
  std::int32_t GameTotalTime = 0;
  bool GameWinDeal = false;
  bool TodayShowRateUs = false;
  bool TodayShowDaily = false;
  DateTime OpenGameDateTime;
  std::int32_t VideoAdPlay = 0;
  bool StartPlayGame = false;
  DateTime DailyDay;
  bool IsDailyGame = false;
  // The deal code of the deal list (missing in saves of earlier versions: then the code is
  // made again from the deal list).
  std::optional<std::string> GameDealCode;

  bool operator==(const AppGameData&) const = default;
  static const XmlFieldTable<AppGameData>& XmlFields();

  // The process-wide record, loaded (or created fresh) on first use.
  static AppGameData& Instance();
  // Forgets the loaded record so the next Instance loads again (tests, a rebound store).
  static void ResetInstance();
  // A record for a player with nothing stored: constructed, then Initialize.
  static AppGameData CreateFresh();
  // After loading: the restart list from its text. An entry that does not read ends the list
  // there (logged); the next Save writes the text from what was read.
  void Rebuild();
  // The reset that starts every new game: clock, score, moves and flags of the game in progress.
  void Initialize();
  // Writes the restart text from the list, then stores the record; false when nothing was stored.
  bool Save();

  // The restart list as stored text, entries joined by "_".
  std::string RestartText() const { return CardReStart::JoinDealText(CardReStartList); }
};

}  // namespace tessaly
