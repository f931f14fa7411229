#pragma once
// What follows the last collected suit: the blinking win text, the card fountain drawn at
// random (or forced by the driver), the hand-back when it ends, and the panel step that
// counts the win and settles its records, offers the rate prompt every third win once a day
// and queues the win panel (or, for a daily deal won for the first time, the calendar's own
// win view).
// A new game cancels whatever of it is still pending.

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "game/celebration/WinRecords.h"
#include "game/celebration/fountains/FountainStage.h"
#include "game/celebration/fountains/HeartOutline.h"
#include "platform/Renderer.h"
#include "scene/Component.h"
#include "scene/RoutineHandle.h"

namespace tessaly {

class APPGlobalSetting;
class AppGameData;
class AppStatisticsData;
class BaseCardAnimation;
struct DateTime;
class ScaleEffect1;
class Text;

class WinCelebration : public Component {
 public:
  // What the celebration needs from the table and the screens around it. Every hook may be
  // empty; the step it serves is then skipped.
  struct Hooks {
    Node* pageRoot = nullptr;  // the table canvas root: the win text and the animation layer
    FontId font = 0;
    // The collected cards and the table's places, as the table stands now.
    std::function<FountainStage()> fountainStage;
    std::function<void(bool on)> setWinMask;
    std::function<void(bool shown)> showGameKind;
    // Holds the screen's orientation during the fountain.
    std::function<void(bool locked)> lockRotation;
    Node* newGameButton = nullptr;
    std::function<void()> openHome;
    std::function<void()> hideHome;
    // The calendar's win view for a daily deal's first win; false when there is none.
    std::function<bool(const DateTime& day)> showDailyWin;
    // Queues a popup by its resource path ("Prefabs/WinPanel").
    std::function<void(const std::string& path)> queuePopup;
    // Whether a win panel is on screen (or queued) already.
    std::function<bool()> winPanelExists;
    std::function<void(const std::string& name)> playOneShot;
    // Adds the time bonus to the table's score; empty: straight into the progress record.
    std::function<void(int bonus)> addScore;
    // The heart's outline file ("BezierLine"); nullopt: the formula heart.
    std::optional<std::filesystem::path> heartFile;
    std::uint32_t seed = 0;  // 0: seeded from the device
  };

  static WinCelebration* Instance;

  WinCelebration(Hooks hooks, APPGlobalSetting& settings, AppGameData& progress,
                 AppStatisticsData& statistics);
  ~WinCelebration() override;

  // The table is won and masked: the text blinks, then the fountain or the panel step.
  void StartCelebration();
  // A new game or a cleared table: pending steps end, a fountain still playing goes at
  // once without handing back, and its cards are left to the table.
  void Cancel();

  void StartWinTextAnimation();
  void StartWinGameAnimation();
  // The fountain has ended (called once by it).
  void WinGameEndAction();
  void WaitForShowWinPanel(float waitTime);
  void SetNewGameEffect(bool isenable, bool showpanel);
  void ResetAnimationTransform();

  // The next fountain's number for tests and screenshots (0 to 5); nullopt: drawn at random.
  void ForceNextAnimation(std::optional<int> number) { forcedAnimation_ = number; }
  // The fountain playing now (nullptr when none has started or it has ended).
  BaseCardAnimation* PlayingAnimation() const;
  Text* WinText() const { return winText_; }
  Node* AnimationTransform() const { return animationLayer_; }
  // The figures the last panel step settled, handed once to the win panel that shows them;
  // nullopt when they were taken or no win was settled since the last celebration began.
  std::optional<WinFigures> TakeSettledWin();
  // Panel steps run so far (for tests: a win reaches the panel once).
  int PanelSteps() const { return panelSteps_; }
  bool Running() const { return running_; }

 protected:
  void Awake() override;
  // Stops the new-game button's invitation once the next game is dealt.
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  Hooks hooks_;
  APPGlobalSetting& settings_;
  AppGameData& progress_;
  AppStatisticsData& statistics_;
  std::mt19937 random_;
  std::optional<HeartOutline> heart_;
  std::optional<int> forcedAnimation_;
  std::optional<WinFigures> settled_;
  Text* winText_ = nullptr;
  Node* animationLayer_ = nullptr;
  ScaleEffect1* btnNewGameEffect_ = nullptr;
  std::weak_ptr<Node> animationHost_;
  int startwintext = 5;
  int panelSteps_ = 0;
  bool running_ = false;
  bool newGameInvited_ = false;  // the new-game button pulses over the empty table
  unsigned generation_ = 0;  // a new game makes every pending step of the last one stale

  void BuildWinText();
  void PanelStep();
  // Runs fn after game seconds unless the celebration was cancelled meanwhile.
  void After(float seconds, std::function<void()> fn);
  const HeartOutline& Heart();
};

}  // namespace tessaly
