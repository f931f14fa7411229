#pragma once
// The daily challenge calendar: the current month or the one before, a cell per day,
// playable up to today (every day of last month), crowned once won; the selected day's
// state and its play button; the month's progress towards its cups with their tips. After
// the first win of a day it plays the crown sequence: the crown grows in the middle, flies
// into its day and on into the progress bar, and the win panel follows.
//
// Crown sequence timeline (game seconds): 0-0.5 the crown grows; 1.0 the month shows;
// 1.5-2.3 the crown flies into the day (sound at 1.5); 2.8-3.6 on to the progress bar;
// 3.6-4.1 the bar fills; 4.2 the calendar hides and the win panel is queued. The day's crown
// and the month count are written at its start (only with network time); the won date, the
// daily count and the daily task at its end. The back key and the close button end it at
// once: the end's records, then the win panel. Leaving the calendar any other way (its play
// button) or a full save (background, closing) writes the end's records at once.

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "daily/DailyCalendarMonth.h"
#include "daily/DailyCalendarView.h"
#include "panels/BasePopupPanel.h"
#include "records/DateTime.h"

namespace tessaly {

class WorldmapManager;
struct PanelStyle;

class DailyChallengePanel : public BasePopupPanel {
 public:
  static constexpr const char* Path = "Prefabs/DailyChallengePanel";
  static DailyChallengePanel* Instance;

  enum Index { kClose = 0, kHelp = 1, kPrevious = 2, kCurrent = 3, kCupTips = 4, kPlay = 5, kMonthCups = 6 };

  static constexpr float CrownGrowSeconds = 0.5f;
  static constexpr float BodyShowSeconds = 1.0f;
  static constexpr float FlightDelaySeconds = 0.5f;
  static constexpr float FlightSeconds = 0.8f;
  static constexpr float CrownHideSeconds = 1.3f;
  static constexpr float FillSeconds = 0.5f;
  static constexpr float CrownSequenceSeconds = 4.2f;
  static constexpr float CrownSmallScale = 0.2f;

  struct Services {
    // Network-aware now, and whether the network time is known.
    std::function<DateTime()> now;
    std::function<bool()> networkTime;
    // Starts the daily deal of a date.
    std::function<void(const DateTime& day)> startGame;
    std::function<void(const std::string& name)> playOneShot;
    // The reminder dots of the table, the home panel and the new-game panel.
    std::function<void()> refreshRedPoints;
    std::function<WorldmapManager*()> worldmap;
    // After a crown sequence: the rate-us popup when due, then the win panel.
    std::function<void()> queueWinPanel;
  };

  static Node* Build(Node* parent, const PanelStyle& style, Services services);
  // Creates the calendar on the main panel canvas when absent, on top of what is there.
  static DailyChallengePanel* Create();

  // Opens on the current month.
  void Show();
  // Opens on the month of a date.
  void ShowPanel(const DateTime& tempTime);
  // Opens on the month of a day just won for the first time and plays its crown sequence.
  void ShowWinPanel(const DateTime& tempTime);
  // A new day began while the calendar is open.
  void RefreshNewDay();
  void HidePanel() override;
  void OnClick(int index);
  void OnPlayerChoose(int day);
  void StartNewGame();
  void RefreshRedPoint();
  bool OnBackKeyPressed(const std::string& key) override;
  void DeviceChangeOnOnScreenChange() override;
  // The game is saved (going to the background or closing) during a crown sequence: its
  // end's records are written now, so that the save holds the whole win.
  void SettleCrownRecords();

  bool Shown() const;
  bool CrownSequenceRunning() const { return crown_.running; }
  const DailyCalendarView& View() const { return view_; }
  // The dump's "calendar": month, selection, cells, completed and days.
  nlohmann::json Dump() const;

  DateTime ShowDateTime;
  DateTime chooseDate;
  DateTime currentTime;
  int totalDay = 0;
  // Ticks of the day whose crown the sequence is bringing; 0 when none.
  std::int64_t ExpectTime = 0;

 protected:
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  struct CrownRun {
    bool running = false;
    bool recordsDone = false;  // the end's records are written
    bool dayRecorded = false;  // the start wrote the day's crown (network time was known)
    DateTime day;
    float elapsed = 0;
    unsigned generation = 0;
  };

  DateTime Today() const;
  void Open(const DateTime& shown);
  void InitMonthInfo(const DateTime& showTime);
  void RefreshCompleteProcess(bool completeEffect);
  int CalcLastUncompleteDay() const;
  void UpdatePlayerDataMonthCount(const DateTime& day);
  void ShowCupTips();
  void ShowMessage(const std::string& key, const std::string& text);
  void SetMonthButtons(bool currentMonth);
  void InitCrownInfo(const DateTime& day);
  void StartCrownEffect(int day);
  void UpdateCompleteEffect(int day);
  void ProcessEffect();
  void Close();
  void FinishCrownSequence();
  void StopCrownSequence();
  // Flies the crown from one element to another, following both if the screen changes.
  void Fly(Node* from, std::function<Node*()> to);
  DailyChallengeItem* Cell(int day) const;
  void RegisterCalendarBackKey();
  void AskStatusBar(bool show);

  Services services_;
  DailyCalendarView view_;
  CrownRun crown_;
  bool previousUsable_ = false;
  bool currentUsable_ = false;
  bool statusBarAsked_ = false;
  // The date the calendar was drawn for, and the time since the last look at the clock.
  DateTime drawnToday_;
  float clockCheck_ = 0;
};

}  // namespace tessaly
