#pragma once
// Lays the daily challenge over the table: the calendar with its crown sequence, the month
// cups and the daily help. Registers their templates and the calendar's opener (which needs
// the network time), gives the win celebration the calendar's win view and the win panel its
// way back to the calendar, follows the day changes, and adds the driver's `now` and the
// dump's "calendar" and "monthCups".

#include <nlohmann/json.hpp>

#include "records/DateTime.h"

namespace tessaly {

class GameSession;
class NewGamePage;
struct PanelStyle;

class DailyPanels {
 public:
  static void AttachTable(GameSession& session, NewGamePage& page, const PanelStyle& style);
  // A daily deal won for the first time: the calendar runs its crown sequence; false when
  // there is no calendar to show.
  static bool ShowDailyWin(const DateTime& day);
  // The win panel's calendar button: the calendar on the month of the deal's day.
  static void ShowChallenge();
  static void ExtendDump(nlohmann::json& dump);
};

}  // namespace tessaly
