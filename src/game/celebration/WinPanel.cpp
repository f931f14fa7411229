/*
 * Builds the popup for a won game, fills it with that game's figures and leads from each button to
 * the next screen. Build creates the whole node tree, then ShowPanel reads the deal code, takes
 * the figures already settled or settles the win itself, and writes the labels. Nodes made at the
 * origin get their places and sizes from the layout method, which can run again when the screen
 * turns. Button taps and the back key meet in OnClick, and the ways off the panel go through
 * HidePanel. That hides the node at once but destroys it a moment later, and the button actions
 * rely on this delay.
 */
#include "game/celebration/WinPanel.h"

#include <algorithm>

#include "ads/ADController.h"
#include "game/celebration/WinCelebration.h"
#include "game/celebration/effects/ColorAlphaEffect.h"
#include "game/celebration/effects/RotateEffect.h"
#include "game/celebration/effects/ScaleEffect.h"
#include "game/celebration/effects/ScaleEffect1.h"
#include "game/celebration/effects/ShakeEffect.h"
#include "game/engine/DealCode.h"
#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "language/LanguageService.h"
#include "panels/CodeClipboard.h"
#include "panels/PanelLayer.h"
#include "panels/PanelPopupHelper.h"
#include "panels/PanelStyle.h"
#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/RoutineWaits.h"
#include "scene/Scene.h"
#include "scene/Text.h"
#include "scene/TextSizeGroup.h"

namespace tessaly {

namespace {

constexpr Rgba kDim{0, 0, 0, 0.6f};
constexpr Rgba kPlainFrame{0.96f, 0.97f, 0.98f, 1};
constexpr Rgba kMarkColor{0.93f, 0.45f, 0.10f, 1};
constexpr Vec2 kButton{300, 96};
// The portrait frame's edges; the crown and ribbon stand above it.
constexpr float kPortraitFrameTop = 230;
constexpr float kPortraitFrameBottom = -530;
// Landscape sets the buttons 260 units apart in one row: narrower there, they keep a gap.
constexpr float kRowButtonWidth = 236;
constexpr float kHeaderY = 100;
constexpr float kRowY[3] = {30, -45, -120};  // score, time, moves
constexpr float kYourX = 40;
constexpr float kBestX = 215;
// A value's box: a time of an hour or more shrinks to stay inside its column, clear of the
// frame's border in portrait and of the deal code in landscape.
constexpr Vec2 kValueBox{130, 48};

std::string Ui(const char* key, const char* fallback) {
  return LanguageService::Instance().GetStringFromFile("UI", key, fallback);
}

Text* Label(Node* parent, const std::string& name, const std::string& value, Vec2 at, float size,
            FontId font, Rgba color = TablePopup::TextColor) {
  Node* node = parent->CreateChild(name);
  node->SetLocalPosition({at.x, at.y, 0});
  auto* text = node->AddComponent<Text>(value, font, size);
  text->color = color;
  text->raycastTarget = false;
  return text;
}

// The native size is taken only from a valid sprite. The ribbon and the sparks get a fixed size
// from the caller afterwards, which replaces it.
Node* Picture(Node* parent, const std::string& name, const Sprite& sprite, Vec2 at) {
  Node* node = parent->CreateChild(name);
  node->SetLocalPosition({at.x, at.y, 0});
  auto* image = node->AddComponent<Image>(sprite);
  image->raycastTarget = false;
  if (sprite.Valid()) image->SetNativeSize();
  return node;
}

// Moves a node in the plane only; its z stays as it was.
void Place(Node* node, Vec2 at) { node->SetLocalPosition({at.x, at.y, node->LocalPosition().z}); }

// A pill button's width; its label box keeps its margins.
void SetButtonWidth(Node* button, float width) {
  // The difference is taken before the button is resized, since it needs the old width. From 300
  // to 236 it is -64, so label and shadow each lose 64 units; turning back adds the same 64, and
  // repeated turns do not drift.
  const float change = width - button->SizeDelta().x;
  button->SetSizeDelta({width, button->SizeDelta().y});
  for (const char* part : {"Text", "Shadow"}) {
    if (Node* label = button->Find(part)) label->SetSizeDelta({label->SizeDelta().x + change, label->SizeDelta().y});
  }
}

}  // namespace

WinPanel* WinPanel::Instance = nullptr;

// The order matters: ShowPanel calls the services and writes into labels and buttons, so services_
// must be moved in and BuildContent must have run before it. The returned node is already open.
Node* WinPanel::Build(Node* parent, const PanelStyle& style, Services services) {
  Node* node = parent->CreateChild("WinPanel");
  node->SetAnchors({0, 0}, {1, 1});
  node->SetSizeDelta({0, 0});
  node->SetAnchoredPosition({0, 0});
  node->AddComponent<Image>()->color = kDim;  // the table below takes no touches
  auto* panel = node->AddComponent<WinPanel>();
  panel->services_ = std::move(services);
  panel->BuildContent(style);
  Instance = panel;
  panel->ShowPanel();
  return node;
}

void WinPanel::BuildContent(const PanelStyle& style) {
  Node& root = GetNode();
  content_ = root.CreateChild("Content");
  auto* pop = content_->AddComponent<ScaleEffect>();
  pop->StayTime = 0.4f;

  frame_ = content_->CreateChild("Frame");
  const Sprite frameSprite = style.SpriteOf("WinGame", "win_panel");
  auto* frame = frame_->AddComponent<Image>(frameSprite);
  // Slicing needs a sprite with borders. With no valid sprite the frame is a plain near-white area
  // instead, so the results stay readable.
  frame->sliced = frameSprite.HasBorders();
  frame->color = frameSprite.Valid() ? Rgba{1, 1, 1, 1} : kPlainFrame;

  // Title block: the crown on the ribbon, a few sparks.
  TopTransform = content_->CreateChild("TopTransform");
  // The order must match the names table in ShowCrown, which uses one index for both. The image
  // starts with the last crown, the one for ordinary games, until ShowCrown picks.
  crowns_ = {style.SpriteOf("WinGame", "win_crow"), style.SpriteOf("WinGame", "win_crow1"),
             style.SpriteOf("WinGame", "win_crow2")};
  Node* ribbon = Picture(TopTransform, "Ribbon", style.SpriteOf("WinGame", "win_ribbon"), {0, 245});
  ribbon->SetSizeDelta({600, 120});
  if (!ribbon->GetComponent<Image>()->sprite.Valid()) ribbon->GetComponent<Image>()->color = {0.80f, 0.16f, 0.20f, 1};
  Label(ribbon, "TitleShadow", Ui("Win.Title", "You Won!"), {0, 7}, 46, style.titleFont, {0.35f, 0, 0.05f, 0.45f});
  Label(ribbon, "Title", Ui("Win.Title", "You Won!"), {0, 10}, 46, style.titleFont, {1, 1, 1, 1});
  Node* crown = Picture(TopTransform, "CrownImage", crowns_[2], {0, 400});
  CrownImage = crown->GetComponent<Image>();
  crown->AddComponent<ShakeEffect>();
  const Sprite spark = style.SpriteOf("WinGame", "spark");
  const Vec2 sparks[] = {{-180, 430}, {185, 400}, {-150, 340}, {150, 500}};
  // Each spark differs a little so the group does not look uniform: sizes run 44, 40, 36, 32, the
  // turning direction alternates, and the third twinkle value runs 0.6, 0.75, 0.9, 1.05.
  for (std::size_t i = 0; i < std::size(sparks); ++i) {
    Node* node = Picture(TopTransform, "Spark", spark, sparks[i]);
    node->SetSizeDelta({44 - 4.0f * static_cast<float>(i), 44 - 4.0f * static_cast<float>(i)});
    node->AddComponent<RotateEffect>()->RotateSpeed = i % 2 ? -1.5f : 1.5f;
    auto* twinkle = node->AddComponent<ScaleEffect1>();
    twinkle->Initialize(1.15f, 0.7f, 0.6f + 0.15f * static_cast<float>(i), true);
  }

  // Results: this game against the mode's best, with the new-best marks.
  MiddleTransform = content_->CreateChild("MiddleTransform");
  Label(MiddleTransform, "ThisGame", Ui("Win.ThisGame", "This game"), {kYourX, kHeaderY}, 24, style.font, TablePopup::CaptionColor);
  Label(MiddleTransform, "Best", Ui("Win.Best", "Best"), {kBestX, kHeaderY}, 24, style.font, TablePopup::CaptionColor);
  // The second string of each pair serves both as the node name of the row's caption and as its
  // fallback text.
  const char* rowKeys[3][2] = {{"Win.Score", "Score"}, {"Win.Time", "Time"}, {"Win.Moves", "Moves"}};
  // Even places hold this game's values and odd places the best ones: row 1, the time, fills
  // values[2] and values[3]. The assignments after the loop depend on this order and on the row
  // order score, time, moves.
  std::array<Text*, 6> values{};
  std::array<Node*, 3> marks{};
  for (int row = 0; row < 3; ++row) {
    const float y = kRowY[row];
    Label(MiddleTransform, rowKeys[row][1], Ui(rowKeys[row][0], rowKeys[row][1]), {-190, y}, 30, style.font);
    values[2 * row] = Label(MiddleTransform, "Your", "", {kYourX, y}, 36, style.titleFont);
    values[2 * row + 1] = Label(MiddleTransform, "Best", "", {kBestX, y}, 36, style.titleFont, TablePopup::CaptionColor);
    for (Text* value : {values[2 * row], values[2 * row + 1]}) {
      value->GetNode().SetSizeDelta(kValueBox);
      value->shrinkToFit = true;
    }
    Text* mark = Label(MiddleTransform, "New", Ui("Win.NewRecord", "New best!"), {kYourX, y - 32}, 19, style.titleFont, kMarkColor);
    mark->GetNode().AddComponent<ColorAlphaEffect>()->Initialize(1, 0.45f, 1.2f, true);
    marks[static_cast<std::size_t>(row)] = &mark->GetNode();
  }
  YourScoreText = values[0], BestScoreText = values[1];
  YourTimeText = values[2], BestTimeText = values[3];
  YourMoveText = values[4], BestMoveText = values[5];
  ScoreNew1Text = marks[0], TimeNew2Text = marks[1], MoveNew3Text = marks[2];

  codeBlock_ = content_->CreateChild("DealCode");
  codeCaption_ = Label(codeBlock_, "Caption", Ui("DealCode.Label", "Deal code · tap to copy"), {0, 0}, 20,
                       style.font, TablePopup::CaptionColor);
  codeCaption_->shrinkToFit = true;
  // The code is a button of its own: a tap copies it.
  codeCopy_ = TableButton::Create(codeBlock_, "CopyCode", "", Sprite{}, style.font, {0, 0}, {10, 10});
  // Alpha 0 makes the button's picture invisible, so only the code text on it is seen.
  codeCopy_->GetNode().GetComponent<Image>()->color = {1, 1, 1, 0};
  // The code is read at the moment of the tap, so it does not matter that code_ is still empty
  // while the content is built.
  codeCopy_->onRelease = [this] { CodeClipboard::Copy(code_); };
  if (PanelLayer::Instance) PanelLayer::Instance->NameTarget("win.code", &codeCopy_->GetNode());
  codeText_ = Label(&codeCopy_->GetNode(), "Code", "", {0, 0}, 24, style.titleFont);
  codeText_->shrinkToFit = true;

  // One group for all four buttons, so that their labels agree on a text size although the words
  // differ in length.
  const auto buttonLabels = std::make_shared<TextSizeGroup>();
  // Creates a button at the origin; the layout places it. The index is the number OnClick switches
  // on. The click handler copies it, because the handler outlives this function, while the outer
  // lambda may capture by reference as it is used only here.
  auto button = [&](const char* name, const std::string& label, const char* pill, int index,
                    const char* driverName) {
    TableButton* b = TableButton::CreatePill(content_, name, label, style.SpriteOf("Setting", pill),
                                             style.titleFont, {0, 0}, kButton);
    b->ShareLabelSize(buttonLabels);
    b->onRelease = [this, index] { OnClick(index); };
    if (PanelLayer::Instance) PanelLayer::Instance->NameTarget(driverName, &b->GetNode());
    return &b->GetNode();
  };
  BtnOk = button("BtnOk", Ui("Common.OK", "OK"), "btn_blue", 1, "win.ok");
  NormalBtn = button("NormalBtn", Ui("Win.NewGame", "New Game"), "btn_green", 2, "win.newgame");
  ChallengeOkBtn = button("ChallengeOkBtn", Ui("Win.Calendar", "Calendar"), "btn_orange", 4, "win.challenge");
  ShareBtn = button("ShareBtn", Ui("Win.Share", "Share"), "btn_gray", 5, "win.share");
}

// Opens the panel on content that is already built. The code is fetched before the screen-change
// step because the layout writes code_ into its label, and the figures must be ready before
// FillLabels. A game without a code hides the whole code block.
void WinPanel::ShowPanel() {
  code_ = DealCode::OfGame(AppGameData::Instance());
  codeBlock_->SetActive(!code_.empty());
  SetScreenChangeEvent();
  if (services_.playOneShot) services_.playOneShot("fireworksound");
  FromSource = PanelFromSource::NewGamePage;
  AppGameData& progress = AppGameData::Instance();
  daily_ = progress.IsDailyGame;
  ShowCrown();
  // Settling adds the time bonus to the score and updates the records, so it must happen once per
  // win. Figures handed over by the service are therefore used as they are, and SettleWin runs
  // here only when there are none.
  const std::optional<WinFigures> settled = services_.settledWin ? services_.settledWin() : std::nullopt;
  figures_ = settled ? *settled : WinRecords::SettleWin(progress, AppStatisticsData::Instance(), services_.addScore);
  FillLabels();
  // Remembers whether the advertising controller answered yes on opening; StartNewGame passes on
  // the opposite, so the next deal then does not ask for an advertisement as well.
  videoAd = ADController::Init && ADController::Init->OnWinPanelOpened();
  RegisterBackKey("WinPanel");
  ShareBtn->SetActive(false);
}

// A daily deal offers the calendar in place of New Game and OK. The crown index is 2 for an
// ordinary game, 1 for a daily deal won on its own day and 0 for one from another day. Without a
// clock service the days cannot be compared and a daily deal gets 0.
void WinPanel::ShowCrown() {
  NormalBtn->SetActive(!daily_);
  ChallengeOkBtn->SetActive(daily_);
  BtnOk->SetActive(!daily_);
  std::size_t crown = 2;
  if (daily_) {
    const DateTime day = AppGameData::Instance().DailyDay;
    const bool sameDay = services_.today && services_.today().Date() == day.Date();
    crown = sameDay ? 1 : 0;
  }
  static const char* const names[3] = {"win_crow", "win_crow1", "win_crow2"};
  crownName_ = names[crown];
  CrownImage->sprite = crowns_[crown];
  if (CrownImage->sprite.Valid()) CrownImage->SetNativeSize();
}

// The best values were read after the records were updated, so where a mark is shown the best
// value equals this game's own.
void WinPanel::FillLabels() {
  YourScoreText->SetText(std::to_string(figures_.yourScore));
  BestScoreText->SetText(std::to_string(figures_.bestScore));
  YourTimeText->SetText(figures_.YourTimeText());
  BestTimeText->SetText(figures_.BestTimeText());
  YourMoveText->SetText(std::to_string(figures_.yourMoves));
  BestMoveText->SetText(std::to_string(figures_.bestMoves));
  ScoreNew1Text->SetActive(figures_.marks.score);
  TimeNew2Text->SetActive(figures_.marks.time);
  MoveNew3Text->SetActive(figures_.marks.moves);
}

void WinPanel::SetScreenChangeEvent() {
  // The state is taken before the base method runs, as that may change it. The pop-in then plays
  // only for a panel that was hidden or not yet shown once; one already on view does not pop in
  // again.
  const bool wasVisible = GetNode().ActiveSelf() && !firstshow;
  BasePopupPanel::SetScreenChangeEvent();
  if (!wasVisible) content_->GetComponent<ScaleEffect>()->StartShowEffect();
}

// Sets every size and place that depends on the orientation from scratch, never from the previous
// layout, so it can run any number of times. It needs the finished content and code_.
void WinPanel::DeviceChangeOnOnScreenChange() {
  BasePopupPanel::DeviceChangeOnOnScreenChange();
  const bool landscape = Landscape();
  const float top = landscape ? 0.8f : 1;
  TopTransform->SetLocalScale({top, top, 1});
  Place(TopTransform, landscape ? Vec2{0, -64} : Vec2{0, 0});
  Place(MiddleTransform, landscape ? Vec2{0, -30} : Vec2{0, 0});
  const Vec2 normal = landscape ? Vec2{0, -273} : Vec2{0, -299};
  Place(NormalBtn, normal);
  Place(ChallengeOkBtn, normal);
  // In landscape the row stands at x -260, 0 and 260 with buttons 236 wide, which leaves 24 units
  // between neighbours. In portrait OK goes 130 units below the main button, and with a height of
  // 96 that leaves 34.
  Place(BtnOk, landscape ? Vec2{-260, -286} : Vec2{0, -429});
  Vec2 share = landscape ? Vec2{260, -286} : Vec2{150, -429};
  if (daily_ && !landscape) share.x = 0;
  Place(ShareBtn, share);
  for (Node* button : {NormalBtn, ChallengeOkBtn, BtnOk, ShareBtn}) {
    SetButtonWidth(button, landscape ? kRowButtonWidth : kButton.x);
  }
  // A seed's code fits one line; the long codes of other deals take several.
  const std::size_t groups = landscape ? 3 : 10;
  // The code is broken again from the unbroken code_ each time, because the narrow landscape
  // column takes 3 groups a line and the portrait strip 10.
  codeText_->SetText(DealCode::InLines(code_, groups));
  const Vec2 codeBox = landscape ? Vec2{150, 210} : Vec2{560, 56};
  codeText_->GetNode().SetSizeDelta(codeBox);
  codeCopy_->GetNode().SetSizeDelta(codeBox);
  // Half the box height plus 14 keeps the upper edge 14 units below the block's origin, where the
  // caption is centred: the middle lies at -42 for the 56 high box and at -119 for the 210 high
  // one.
  Place(&codeCopy_->GetNode(), {0, -codeBox.y / 2 - 14});
  codeCaption_->GetNode().SetSizeDelta(landscape ? Vec2{150, 44} : Vec2{420, 26});
  codeCaption_->wrap = landscape;
  Place(codeBlock_, landscape ? Vec2{368, 70} : Vec2{0, -178});  // clear of the frame's border and the best values
  if (landscape) {
    frame_->SetSizeDelta({1000, 490});
    Place(frame_, {0, -95});
  } else {
    // The frame's lower edge comes up to keep clear of the bottom of a lower screen.
    const float bottom = std::max(kPortraitFrameBottom, 20 - GetNode().RectSize().y / 2);
    frame_->SetSizeDelta({640, kPortraitFrameTop - bottom});
    Place(frame_, {0, (kPortraitFrameTop + bottom) / 2});
  }
}

void WinPanel::OnClick(int index) {
  // The node outlives HidePanel by a moment, so a second tap or back key in that time must not
  // start another action. Numbers without a case do nothing.
  if (hiding_) return;
  switch (index) {
    case 1: AfterAdOk(); break;
    case 2:
      StartNewGame();
      FromSource = PanelFromSource::None;
      break;
    case 4:
      ShowChallenge();
      FromSource = PanelFromSource::None;
      break;
    case 5:
      if (services_.share) services_.share();
      else Log("win panel: sharing is not available");
      break;
    default: break;
  }
}

void WinPanel::AfterAdOk() {
  if (WinCelebration::Instance) WinCelebration::Instance->SetNewGameEffect(true, true);
  if (services_.clearGame) services_.clearGame();
  HidePanel();
}

void WinPanel::StartNewGame() { StartGame(!videoAd); }

// A finished winnable deal leads to another one if that service exists. Otherwise the record is
// reset for a deal in the mode chosen in the settings. The mode is stored before startGame runs,
// because that deals in the record's mode.
void WinPanel::StartGame(bool show) {
  if (services_.clearGame) services_.clearGame();
  AppGameData& progress = AppGameData::Instance();
  if (progress.GameWinDeal && services_.startWinDealGame) {
    services_.startWinDealGame(show);
  } else {
    if (progress.GameWinDeal) Log("win panel: winnable deals are not available; dealing a random game");
    const int mode = APPGlobalSetting::Instance().PlayCardMode;
    // A mode without a statistics slot falls back to 1, so the new game's results have somewhere
    // to go.
    progress.GameScoreMode = AppStatisticsData::ModeSlot(mode) ? mode : 1;
    progress.Initialize();
    if (services_.startGame) services_.startGame(show);
  }
  HidePanel();
}

void WinPanel::ShowChallenge() {
  FromSource = PanelFromSource::None;
  // The panel goes first so the calendar does not open under it. services_ can still be used below
  // because the node is destroyed only later.
  HidePanel();
  if (WinCelebration::Instance) WinCelebration::Instance->SetNewGameEffect(true, false);
  if (services_.clearGame) services_.clearGame();
  if (services_.showChallenge) services_.showChallenge();
  else Log("win panel: the daily calendar is not available");
}

// The back key does the same as OK, also after a daily deal, where the OK button itself is hidden.
bool WinPanel::OnBackKeyPressed(const std::string&) {
  OnClick(1);
  return false;
}

void WinPanel::HidePanel() {
  // PopupGone must be reported once per panel, so a repeated call ends here.
  if (hiding_) return;
  hiding_ = true;
  CancelScreenChangeEvent();
  if (PanelPopupHelper::Instance) PanelPopupHelper::Instance->PopupGone();
  ClearFromSource();
  GetNode().SetActive(false);
  // Removed a moment later, from a node that stays awake.
  std::weak_ptr<Node> self = GetNode().Weak();
  // The routine runs on the panel layer, or on the parent if there is none, as this node has just
  // been deactivated. It holds only a weak pointer: if the node is gone before the 0.1 seconds are
  // over, nothing is left to do.
  Node* keeper = PanelLayer::Instance ? &PanelLayer::Instance->GetNode() : GetNode().Parent();
  keeper->StartRoutine([self]() -> Routine {
    co_await WaitSeconds(0.1);
    if (auto node = self.lock()) node->Destroy();
  });
}

// The times are given as the clock texts on show, not as seconds, and a game without a deal code
// gives null instead of an empty string.
nlohmann::json WinPanel::Dump() const {
  return {{"yourScore", figures_.yourScore},
          {"bestScore", figures_.bestScore},
          {"yourTime", figures_.YourTimeText()},
          {"bestTime", figures_.BestTimeText()},
          {"yourMoves", figures_.yourMoves},
          {"bestMoves", figures_.bestMoves},
          {"marks", {{"score", figures_.marks.score}, {"time", figures_.marks.time}, {"moves", figures_.marks.moves}}},
          {"crown", crownName_},
          {"code", code_.empty() ? nlohmann::json(nullptr) : nlohmann::json(code_)}};
}

void WinPanel::OnDestroy() {
  BasePopupPanel::OnDestroy();
  // A new panel may have been built during the delay before this one is destroyed. Instance then
  // points to the new one and must stay.
  if (Instance == this) Instance = nullptr;
}

}  // namespace tessaly
