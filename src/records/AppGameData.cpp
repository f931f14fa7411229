/*
 * Holds the progress of the current game in one process-wide slot and moves it to and from
 * storage. The restart deal exists twice: as a card list used in memory and as a text that is
 * stored. Rebuild turns the text into the list after loading, and Save turns the list back into
 * the text before RecordStorage writes the record. Code that changes the deal therefore works on
 * the list, since Save overwrites the text.
 */
#include "records/AppGameData.h"

#include "platform/Log.h"
#include "records/RecordStorage.h"

#include <memory>

namespace tessaly {
namespace {

std::unique_ptr<AppGameData>& Slot() {
  static std::unique_ptr<AppGameData> instance;
  return instance;
}

}  // namespace

const XmlFieldTable<AppGameData>& AppGameData::XmlFields() {
  using G = AppGameData;
  static const auto table = XmlFieldTable<G>()
                                .Element("CardReStartSaveString", &G::CardReStartSaveString)
                                .Element("CardOptionsList", &G::CardOptionsList)
                                .Element("UserStepList", &G::UserStepList)
                                .Element("GameReStart", &G::GameReStart)
                                .Element("GameScore", &G::GameScore)
                                .Element("GameContinue", &G::GameContinue)
                                .Element("Status", &G::Status)
                                .Element("UserStepSaveString", &G::UserStepSaveString)
                                .Element("GameStep", &G::GameStep)
                                .Element("GameScoreMode", &G::GameScoreMode)
                                .Element("GameTimeShow", &G::GameTimeShow)
                                .Element("GameTotalTime", &G::GameTotalTime)
                                .Element("GameWinDeal", &G::GameWinDeal)
                                .Element("TodayShowRateUs", &G::TodayShowRateUs)
                                .Element("TodayShowDaily", &G::TodayShowDaily)
                                .Element("OpenGameDateTime", &G::OpenGameDateTime)
                                .Element("VideoAdPlay", &G::VideoAdPlay)
                                .Element("StartPlayGame", &G::StartPlayGame)
                                .Element("DailyDay", &G::DailyDay)
                                .Element("IsDailyGame", &G::IsDailyGame)
                                .Element("GameDealCode", &G::GameDealCode);
  return table;
}

AppGameData& AppGameData::Instance() {
  auto& slot = Slot();
  if (!slot) slot = RecordStorage::LoadOrCreate<AppGameData>();
  return *slot;
}

void AppGameData::ResetInstance() { Slot().reset(); }

AppGameData AppGameData::CreateFresh() {
  AppGameData data;
  data.Initialize();
  return data;
}

void AppGameData::Rebuild() {
  // Without a text the list is left untouched, not cleared; a newly constructed record has an
  // empty list anyway.
  if (!CardReStartSaveString || CardReStartSaveString->empty()) return;
  CardReStartList.clear();
  std::string error;
  // A mode the reader does not know becomes 0, which lets the suits of the deal decide the mode
  // instead of refusing the text for its mode number.
  const int mode = DealTextReader::IsMode(GameScoreMode) ? GameScoreMode : 0;
  // ParseDealText empties the list when it refuses a text, so no partial deal is kept, and the
  // next Save writes the text from that empty list.
  if (!CardReStart::ParseDealText(*CardReStartSaveString, CardReStartList, &error, mode)) {
    Log("AppGameData restart text is not a deal of mode " + std::to_string(GameScoreMode) +
        " (" + error + "); it is left out");
  }
}

// Leaves the card lists, undo steps, GameScoreMode, GameDealCode and the daily fields as they are,
// so they carry over until a caller replaces them.
void AppGameData::Initialize() {
  GameTotalTime = 0;
  GameContinue = false;
  GameReStart = false;
  GameStep = 0;
  GameScore = 0;
  Status = GameStatus::LevelClear;
  StartPlayGame = false;
  GameTimeShow = "00:00:00";
}

bool AppGameData::Save() {
  // Must come before the store: XmlFields lists the text but not the card list, so a changed list
  // would otherwise be missing from what is stored.
  CardReStartSaveString = RestartText();
  return RecordStorage::Save(*this);
}

}  // namespace tessaly
