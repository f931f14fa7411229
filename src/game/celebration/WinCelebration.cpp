/*
 * Runs the steps between a won game and its win panel. StartCelebration blinks the win text and
 * either plays a card fountain, whose end action leads on to the panel step, or goes there after a
 * short wait. PanelStep counts the win, keeps its figures for TakeSettledWin and hands over to the
 * daily view or the popup queue. All waits go through After and carry a generation number, so
 * Cancel can void every pending step at once. Awake must have run before a celebration starts,
 * since it creates the text and the layer used throughout.
 */
#include "game/celebration/WinCelebration.h"

#include <utility>

#include "game/celebration/effects/ScaleEffect1.h"
#include "game/celebration/fountains/CardAnimations.h"
#include "language/LanguageService.h"
#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "records/GameStatus.h"
#include "scene/Node.h"
#include "scene/RoutineWaits.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

namespace {

constexpr const char* kWinPanelPath = "Prefabs/WinPanel";
constexpr const char* kRateUsPanelPath = "Prefabs/RateUsPanel";

// Zero asks for a random seed; any other value makes the choice of fountains repeatable.
std::uint32_t SeedFrom(std::uint32_t seed) {
  if (seed != 0) return seed;
  std::random_device device;
  return device();
}

}  // namespace

WinCelebration* WinCelebration::Instance = nullptr;

// The seed is read from hooks_, not from the parameter, which has been moved from by then. This
// needs hooks_ to be declared before random_, as members are initialised in declaration order.
WinCelebration::WinCelebration(Hooks hooks, APPGlobalSetting& settings, AppGameData& progress,
                               AppStatisticsData& statistics)
    : hooks_(std::move(hooks)),
      settings_(settings),
      progress_(progress),
      statistics_(statistics),
      random_(SeedFrom(hooks_.seed)) {}

WinCelebration::~WinCelebration() {
  if (Instance == this) Instance = nullptr;
}

void WinCelebration::Awake() {
  Instance = this;
  Node* root = hooks_.pageRoot ? hooks_.pageRoot : &GetNode();
  animationLayer_ = root->CreateChild("AnimationTransform");
  BuildWinText();
  if (hooks_.newGameButton) {
    // An effect already on the button is reused with its own settings; only a newly added one is
    // initialised here.
    btnNewGameEffect_ = hooks_.newGameButton->GetComponent<ScaleEffect1>();
    if (!btnNewGameEffect_) {
      btnNewGameEffect_ = hooks_.newGameButton->AddComponent<ScaleEffect1>();
      btnNewGameEffect_->Initialize(1.0f, 0.85f, 0.3f, false);
    }
  }
}

void WinCelebration::OnDestroy() {
  Cancel();
  if (Instance == this) Instance = nullptr;
}

void WinCelebration::BuildWinText() {
  Node* root = hooks_.pageRoot ? hooks_.pageRoot : &GetNode();
  Node* node = root->CreateChild("WinText");
  node->SetLocalPosition({0, 120, 0});
  const std::string won = LanguageService::Instance().GetStringFromFile("UI", "Play.WinText", "You won!");
  // The shadow is a child of the text's node, so switching that node hides and shows both
  // together.
  Node* shadow = node->CreateChild("Shadow");
  shadow->SetLocalPosition({3, -4, 0});
  auto* shadowText = shadow->AddComponent<Text>(won, hooks_.font, 96);
  shadowText->color = {0.05f, 0.12f, 0.06f, 0.55f};
  shadowText->raycastTarget = false;
  winText_ = node->AddComponent<Text>(won, hooks_.font, 96);
  winText_->color = {1.0f, 0.86f, 0.30f, 1};
  winText_->raycastTarget = false;
  node->SetActive(false);
}

// Runs fn after a delay unless Cancel has run meanwhile. A wait started in generation 3 wakes up
// after a Cancel, finds 4 and does nothing; the wait itself is not stopped.
void WinCelebration::After(float seconds, std::function<void()> fn) {
  const unsigned generation = generation_;
  GetNode().StartRoutine([this, seconds, generation, fn = std::move(fn)]() -> Routine {
    co_await WaitSeconds(seconds);
    if (generation == generation_) fn();
  });
}

void WinCelebration::StartCelebration() {
  // Clears away an earlier run first, so its pending steps and its fountain cannot mix with this
  // one.
  Cancel();
  // Figures of an earlier win that nobody took are dropped here; Cancel itself leaves them alone.
  settled_.reset();
  running_ = true;
  winText_->GetNode().SetActive(true);
  // Counts the blinks. The text starts visible and toggles on six ticks of 0.2 s while the counter
  // goes from 5 to -1; the seventh tick, at about 1.4 s, hides it for good.
  startwintext = 5;
  StartWinTextAnimation();
  if (settings_.ShowWinAnimation) {
    if (hooks_.lockRotation) hooks_.lockRotation(true);
    ResetAnimationTransform();
    StartWinGameAnimation();
  } else {
    // With no fountain to wait for, 1.5 s is just enough for the blinking text to finish.
    WaitForShowWinPanel(1.5f);
  }
}

void WinCelebration::Cancel() {
  // Must change before anything else starts, as it is what voids the steps still waiting.
  ++generation_;
  running_ = false;
  // The host is held weakly and may already have gone, in which case there is nothing to remove.
  if (auto host = animationHost_.lock()) {
    if (auto* animation = host->GetComponent<BaseCardAnimation>()) {
      animation->endEffect = true;  // gone without handing back
      animation->DestroyAllObjects();
    } else {
      host->Destroy();
    }
  }
  animationHost_.reset();
  // The text and the layer are missing until Awake has run, and Cancel may be called without them.
  if (winText_) winText_->GetNode().SetActive(false);
  if (animationLayer_) ResetAnimationTransform();
}

void WinCelebration::StartWinTextAnimation() {
  After(0.2f, [this] {
    Node& text = winText_->GetNode();
    if (startwintext < 0) {
      text.SetActive(false);
      return;
    }
    --startwintext;
    text.SetActive(!text.ActiveSelf());
    StartWinTextAnimation();
  });
}

void WinCelebration::StartWinGameAnimation() {
  // The stage is fetched after this second has passed, so it describes the table as the fountain
  // starts.
  After(1, [this] {
    // A forced animation is used once and then cleared. The distribution includes both ends, hence
    // Count - 1.
    const int number = forcedAnimation_ ? *forcedAnimation_
                                        : std::uniform_int_distribution<int>(0, CardAnimations::Count - 1)(random_);
    forcedAnimation_.reset();
    FountainStage stage = hooks_.fountainStage ? hooks_.fountainStage() : FountainStage{};
    // The layer and the end action are set whatever the hook supplied, while the pointer test and
    // the seed are filled in only where it left them empty.
    stage.animationLayer = animationLayer_;
    stage.winGameEndAction = [this] { WinGameEndAction(); };
    if (!stage.pointerDown) stage.pointerDown = [this] { return GetScene().Input().IsPressed(); };
    if (stage.seed == 0) stage.seed = random_();
    Node* root = hooks_.pageRoot ? hooks_.pageRoot : &GetNode();
    Node* host = root->CreateChild(CardAnimations::Name(number));
    // Kept weakly so that a fountain removing its own host leaves no dangling pointer for Cancel
    // or PlayingAnimation.
    animationHost_ = host->Weak();
    BaseCardAnimation* animation = CardAnimations::Attach(*host, number, std::move(stage), Heart());
    animation->StartOfEffect();
  });
}

const HeartOutline& WinCelebration::Heart() {
  // Loaded on first use and then kept, so later fountains share one outline and do not read the
  // file again.
  if (!heart_) heart_ = HeartOutline::Load(hooks_.heartFile);
  return *heart_;
}

BaseCardAnimation* WinCelebration::PlayingAnimation() const {
  auto host = animationHost_.lock();
  if (!host) return nullptr;
  auto* animation = host->GetComponent<BaseCardAnimation>();
  // A fountain that has ended counts as not playing even while its host still exists.
  return animation && !animation->endEffect ? animation : nullptr;
}

// Called by the fountain when it is done. It releases the rotation lock taken in StartCelebration;
// the status and the mask are set again in PanelStep, because the path without a fountain does not
// come through here.
void WinCelebration::WinGameEndAction() {
  progress_.Status = GameStatus::LevelClear;
  if (hooks_.setWinMask) hooks_.setWinMask(false);
  if (hooks_.lockRotation) hooks_.lockRotation(false);
  WaitForShowWinPanel(0.3f);
}

void WinCelebration::WaitForShowWinPanel(float waitTime) {
  After(waitTime, [this] { PanelStep(); });
}

void WinCelebration::PanelStep() {
  ++panelSteps_;
  running_ = false;
  if (hooks_.setWinMask) hooks_.setWinMask(false);
  progress_.Status = GameStatus::LevelClear;
  if (hooks_.showGameKind) hooks_.showGameKind(false);
  // Counted and settled now, the won game is over: a quit while the rate prompt or the
  // calendar's crown waits in front of the panel does not bring it back, and keeps its best
  // values, streak and time bonus; the panel shows these figures when it opens.
  settled_ = WinRecords::CountWin(progress_, statistics_, hooks_.addScore);

  if (progress_.IsDailyGame) {
    // An absent or zero entry means the day has no crown yet. If the daily view accepts the day,
    // it takes over and nothing is queued here; a day won before goes straight on to the win
    // panel.
    const std::int32_t* day = statistics_.DailyDayDictionary.Find(progress_.DailyDay.DateTicks());
    if (!day || *day == 0) {
      if (hooks_.showDailyWin && hooks_.showDailyWin(progress_.DailyDay)) return;
      Log("win: the daily calendar's win view is not available; showing the win panel");
    }
  }
  // A win panel that already exists is not queued a second time.
  if (hooks_.winPanelExists && hooks_.winPanelExists()) return;
  if (!hooks_.queuePopup) {
    Log("win: no popup queue to show the win panel");
    return;
  }
  // The rate prompt goes into the queue ahead of the win panel. Its turn is asked for only at this
  // point, once a queue is known to exist and the panel is known to be needed.
  if (WinRecords::TakeRatePromptTurn(settings_, progress_, statistics_)) hooks_.queuePopup(kRateUsPanelPath);
  hooks_.queuePopup(kWinPanelPath);
}

// Hands the figures over once; a second call gets nothing. The exchange matters because moving
// from an optional would leave it holding a value.
std::optional<WinFigures> WinCelebration::TakeSettledWin() { return std::exchange(settled_, std::nullopt); }

void WinCelebration::Update(float) {
  if (!newGameInvited_) return;
  // The invitation ends by itself as soon as a new game starts or is being played.
  if (progress_.Status == GameStatus::Start || progress_.Status == GameStatus::Playing) {
    SetNewGameEffect(false, false);
  }
}

// Switching on opens the home page only when showpanel is true; switching off hides it regardless
// of showpanel.
void WinCelebration::SetNewGameEffect(bool isenable, bool showpanel) {
  newGameInvited_ = isenable;
  if (btnNewGameEffect_) {
    btnNewGameEffect_->IsEnable = isenable;
    // Pulsing from just under its size; back at its own size once the invitation is over.
    const float scale = isenable ? 0.85f : 1.0f;
    btnNewGameEffect_->GetNode().SetLocalScale({scale, scale, 1});
  }
  if (isenable && showpanel) {
    if (hooks_.openHome) hooks_.openHome();
  } else if (!isenable && hooks_.hideHome) {
    hooks_.hideHome();
  }
}

// Returns the shared layer to its neutral place, so that no shift, scale or turn from one fountain
// carries over to the next.
void WinCelebration::ResetAnimationTransform() {
  animationLayer_->SetLocalPosition({0, 0, 0});
  animationLayer_->SetLocalScale({1, 1, 1});
  animationLayer_->SetLocalEulerAngles({0, 0, 0});
  animationLayer_->SetActive(true);
}

}  // namespace tessaly
