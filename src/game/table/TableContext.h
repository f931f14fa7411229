#pragma once
// The parts of one game table that its components share: the page they belong to, the
// services and records, the table state and every component. The page fills it in as it
// makes the components; a component reaches its neighbours only through it.

#include <memory>

#include "game/engine/Deck.h"
#include "game/engine/SpiderTable.h"
#include "game/table/CardArtwork.h"
#include "game/table/TableServices.h"

namespace tessaly {

class APPGlobalSetting;
class AppGameData;
class AppStatisticsData;
class BestMoveHint;
class CardMoves;
class CardViews;
class FirstGameGuide;
class ColumnLayout;
class GameOutcome;
class GameStarter;
class HintPlayer;
class NewGamePage;
class RuleTiming;
class ScreenLayout;
class SuitCollector;
class TableButtons;
class TableCounters;
class TableDresser;
class TableNodes;
class TablePanels;
class UndoSteps;
class WinSequence;
class WinnableMark;
class WinnableRewind;
class WinnableWatch;

struct TableContext {
  NewGamePage& page;
  TableServices& services;
  AppGameData& progress;
  APPGlobalSetting& settings;
  AppStatisticsData& statistics;
  Deck::RandomInt random;
  std::shared_ptr<CardArtwork> artwork;
  SpiderTable table;

  TableNodes* nodes = nullptr;
  CardViews* cards = nullptr;
  ScreenLayout* screen = nullptr;
  ColumnLayout* layout = nullptr;
  RuleTiming* timing = nullptr;
  TableCounters* counters = nullptr;
  TableButtons* buttons = nullptr;
  TablePanels* panels = nullptr;
  WinSequence* win = nullptr;
  TableDresser* dresser = nullptr;
  GameStarter* starter = nullptr;
  CardMoves* moves = nullptr;
  UndoSteps* undo = nullptr;
  HintPlayer* hints = nullptr;
  SuitCollector* collector = nullptr;
  GameOutcome* outcome = nullptr;
  FirstGameGuide* guide = nullptr;
  WinnableWatch* watch = nullptr;
  WinnableMark* mark = nullptr;
  BestMoveHint* bestMove = nullptr;
  WinnableRewind* rewind = nullptr;

  // Sound effects by name; nothing when no player is wired.
  void PlayOneShot(const std::string& name) const {
    if (services.PlayOneShot) services.PlayOneShot(name);
  }
};

}  // namespace tessaly
