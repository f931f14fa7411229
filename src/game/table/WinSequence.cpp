#include "game/table/WinSequence.h"

#include "game/table/NewGamePage.h"
#include "game/table/RuleTiming.h"
#include "game/table/TableButton.h"
#include "game/table/TableContext.h"
#include "game/table/TableCounters.h"
#include "game/table/TableNodes.h"
#include "game/table/TablePanels.h"
#include "game/table/TablePopup.h"
#include "language/LanguageService.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace tessaly {

namespace {

constexpr Vec2 kWideButton{440, 104};
constexpr Rgba kWinTitle{1, 1, 1, 1};

// A little star that twinkles while the win notice is up.
void AddSpark(TablePopup& popup, const Sprite& spark, Vec2 at, float size, float delay) {
  if (!spark.Valid()) return;
  Node* node = popup.Box()->CreateChild("Spark");
  node->SetLocalPosition({at.x, at.y, 0});
  node->SetSizeDelta({size, size});
  node->AddComponent<Image>(spark)->raycastTarget = false;
  popup.AddTwinkle(node, delay);
}

}  // namespace

void WinSequence::BuildNotice() {
  CardArtwork& art = *ctx_.artwork;
  FontId titleFont = ctx_.nodes->TitleFont();
  winNotice_ = TablePopup::Create(ctx_.nodes->OverlayRoot(), "WinNotice", {580, 500},
                                  ctx_.panels->PopupLook("WinGame", "win_panel"));
  TablePopup& popup = *winNotice_;
  Node* box = popup.Box();
  const float top = 250;

  Sprite crown = art.GetSprite("WinGame", "win_crow2").sprite;
  if (crown.Valid()) {
    Node* node = box->CreateChild("Crown");
    node->SetLocalPosition({0, top + 56, 0});
    node->SetSizeDelta({250, 200});
    node->AddComponent<Image>(crown)->raycastTarget = false;
    popup.SetOverhang(160);
  }
  Sprite spark = art.GetSprite("WinGame", "spark").sprite;
  AddSpark(popup, spark, {-150, top + 120}, 56, 0);
  AddSpark(popup, spark, {160, top + 90}, 44, 0.35f);
  AddSpark(popup, spark, {-110, top + 20}, 34, 0.6f);
  AddSpark(popup, spark, {125, top + 175}, 36, 0.2f);

  Sprite ribbonSprite = art.GetSprite("WinGame", "win_ribbon").sprite;
  Node* ribbon = box->CreateChild("Ribbon");
  ribbon->SetLocalPosition({0, top - 30, 0});
  ribbon->SetSizeDelta({560, 120});
  auto* ribbonImage = ribbon->AddComponent<Image>(ribbonSprite);
  ribbonImage->color = ribbonSprite.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.80f, 0.16f, 0.20f, 1};
  ribbonImage->raycastTarget = false;
  if (!ribbonSprite.Valid()) ribbon->SetSizeDelta({480, 80});
  Node* titleShadow = ribbon->CreateChild("TitleShadow");
  titleShadow->SetLocalPosition({0, 7, 0});
  const LanguageService& texts = LanguageService::Instance();
  const std::string won = texts.GetStringFromFile("UI", "Win.Title", "You won!");
  auto* shadow = titleShadow->AddComponent<Text>(won, titleFont, 46);
  shadow->color = Rgba{0.35f, 0, 0.05f, 0.45f};
  shadow->raycastTarget = false;
  Node* title = ribbon->CreateChild("Title");
  title->SetLocalPosition({0, 10, 0});
  auto* titleText = title->AddComponent<Text>(won, titleFont, 46);
  titleText->color = kWinTitle;
  titleText->raycastTarget = false;

  popup.AddText("Message", texts.GetStringFromFile("UI", "Win.Message", "Every suit is home."),
                top - 130, 30, ctx_.nodes->Font());
  winStats_ = ctx_.panels->AddStatRow(popup, top - 250);
  auto* next =
      popup.AddButton("btnNewGame", texts.GetStringFromFile("UI", "Win.NewGame", "New game"),
                      art.GetSprite("Setting", "btn_green").sprite, -top + 100, kWideButton);
  next->onRelease = [this] {
    winNotice_->Hide();
    ctx_.page.StartNewRandomGame(ctx_.page.PlayMode());
  };
}

void WinSequence::Start() {
  if (ctx_.services.StartWinSequence) {
    ctx_.services.StartWinSequence();
    return;
  }
  // Until the celebration exists: a short notice once the last suit has landed, which
  // stands in for the win panel and so records what the panel records.
  ctx_.timing->AfterRuleStep(1.5f, false, [this] {
    RecordWin();
    ShowNotice();
  });
}

void WinSequence::RecordWin() {
  AppStatisticsData& statistics = ctx_.statistics;
  AppGameData& progress = ctx_.progress;
  const int mode = progress.GameScoreMode;
  statistics.RecordWinCount(mode);
  progress.GameContinue = false;
  // The final score rewards a quick game.
  if (progress.GameTotalTime > 0) ctx_.counters->ScoreModify(700000 / progress.GameTotalTime);
  if (auto slot = AppStatisticsData::ModeSlot(mode)) {
    auto& score = statistics.CardHighScore[*slot];
    auto& moves = statistics.CardMinStep[*slot];
    auto& time = statistics.CardShortTime[*slot];
    if (score < progress.GameScore) score = progress.GameScore;
    // Fewest moves and shortest time hold 0 until a game is won.
    if (moves == 0 || progress.GameStep < moves) moves = progress.GameStep;
    if (time == 0 || progress.GameTotalTime < time) time = progress.GameTotalTime;
  }
  statistics.RecordWinStreak(mode);
}

void WinSequence::ShowNotice() {
  ctx_.panels->FillStatRow(winStats_);
  winNotice_->Show();
}

bool WinSequence::NoticeShown() const { return winNotice_ && winNotice_->Shown(); }

void WinSequence::HideNotice() { winNotice_->Hide(); }

void WinSequence::Refit() { winNotice_->Refit(); }

TableButton* WinSequence::Button(const std::string& name) const {
  return name == "win.newgame" ? ShownPopupButton(winNotice_, "Box/btnNewGame") : nullptr;
}

}  // namespace tessaly
