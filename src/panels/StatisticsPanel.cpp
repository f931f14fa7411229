/*
 * Builds and runs the statistics page, which shows one mode's figures at a time, the deal code and
 * a guarded reset. Open reuses the page in Instance or has it created, then Show picks the mode
 * and fills the labels. Refresh copies the records into figures_ and code_ and from there into the
 * texts, while DeviceChangeOnOnScreenChange sets sizes and positions; both end in LayOutCode,
 * because the code depends on the text and on the frame. Closing destroys the node, so nothing on
 * the page outlives it and the next Open starts afresh.
 */
#include "panels/StatisticsPanel.h"

#include <algorithm>
#include <memory>

#include "game/engine/DealCode.h"
#include "records/GameStatus.h"
#include "game/table/TableButton.h"
#include "game/table/TablePopup.h"
#include "panels/CodeClipboard.h"
#include "panels/PageParts.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "records/GameStatus.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"
#include "scene/TextSizeGroup.h"

namespace tessaly {

StatisticsPanel* StatisticsPanel::Instance = nullptr;

namespace {

using PageParts::Ui;

// The mode of each tab from left to right. The handlers in Build pass kModeTab plus the tab's
// place, so this order must match the order of the buttons.
constexpr int kModes[3] = {1, 2, 4};
// Figure rows: two columns of them in landscape, one wider column in portrait.
constexpr float kRowHeight = 76;
// Landscape columns are centred at -232 and 232, so this width spans 12 to 452 on the right: 24
// units between the columns and 68 to the frame's edge at 520. The reset button takes this width
// in both orientations.
constexpr float kLandscapeRowWidth = 440;
constexpr float kPortraitRowWidth = 560;
// Caption and value keep this far from a row's rounded ends; the value takes this width.
constexpr float kRowInset = 30;
constexpr float kValueWidth = 104;

// Does no range check; OnClick tests the index before calling.
int ModeOfTab(int tab) { return kModes[tab]; }

// A figure row: the caption on the left, the value on the right, in a light well, both
// clear of its rounded ends. The captions share `captionSize` and wrap when long.
Text* FigureRow(Node* parent, const char* key, const char* fallback, Node*& row,
                const std::shared_ptr<TextSizeGroup>& captionSize, const PanelStyle& style) {
  // The key names the node as well as the caption's text. Both labels start with no size, and
  // SizeFigureRow later finds them by the names "Caption" and "Value", so those names must stay in
  // step.
  row = parent->CreateChild(key);
  const Sprite well = style.SpriteOf("Setting", "tab_off");
  auto* image = row->AddComponent<Image>(well);
  image->sliced = well.HasBorders();
  // Without a valid sprite the row is a flat pale plate; with one, white leaves the picture's own
  // colours unchanged.
  image->color = well.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.90f, 0.93f, 0.96f, 1};
  image->raycastTarget = false;
  Text* caption = PageParts::Label(row, "Caption", Ui(key, fallback), {0, 0}, {0, 0}, 26,
                                   style.font, TablePopup::TextColor);
  caption->hAlign = Text::HAlign::Left;
  caption->wrap = true;
  caption->maxLines = 2;
  caption->SetSizeGroup(captionSize);
  Text* value = PageParts::Label(row, "Value", "0", {0, 0}, {0, 0}, 30, style.titleFont,
                                 PageParts::kValueColor);
  value->hAlign = Text::HAlign::Right;
  return value;
}

// For a width of 440 the caption starts at -190 and the value at 86. The caption gets 86 - 10 +
// 190 = 266 units centred at -57, and the value is centred at 138. The 10 units keep the two texts
// apart.
void SizeFigureRow(Node* row, float width) {
  row->SetSizeDelta({width, kRowHeight});
  const float left = -width / 2 + kRowInset;
  const float valueLeft = width / 2 - kRowInset - kValueWidth;
  Node* caption = row->Find("Caption");
  caption->SetSizeDelta({valueLeft - 10 - left, kRowHeight - 8});
  caption->SetLocalPosition({(left + valueLeft - 10) / 2, 0, 0});
  Node* value = row->Find("Value");
  value->SetSizeDelta({kValueWidth, 50});
  value->SetLocalPosition({valueLeft + kValueWidth / 2, 0, 0});
}

}  // namespace

Node* StatisticsPanel::Build(Node* parent, const PanelStyle& style) {
  Node* node = PageParts::Page(parent, "StatisticsPanel");
  auto* panel = node->AddComponent<StatisticsPanel>();
  PanelLayer* layer = PanelLayer::Instance;
  auto name = [layer](const std::string& target, Node* button) {
    // Without a panel layer the page is still built, only its buttons get no target names.
    if (layer) layer->NameTarget(target, button);
  };

  panel->TopbgRectTransform = PageParts::PageHeader(node, Ui("Statistics.Title", "Statistics"), "statistics.close",
                                                    [panel] { panel->OnClick(kClose); }, style);

  Node* content = PageParts::Block(node, "ScrollView", {720, 900}, style);
  panel->ScrollViewRectTransform = content;
  // Only the x positions given here last; the layout replaces the height and keeps x.
  panel->modes_ = GameChoices::BuildRow(content, "Mode", GameChoices::ModeLabels(), {-170, 0, 170},
                                        0, {158, 68}, style);
  const char* tabNames[3] = {"statistics.mode1", "statistics.mode2", "statistics.mode4"};
  for (int i = 0; i < 3; ++i) {
    TableButton* tab = panel->modes_.buttons[static_cast<std::size_t>(i)];
    tab->onRelease = [panel, i] { panel->OnClick(kModeTab + i); };
    name(tabNames[i], &tab->GetNode());
  }
  const auto captions = std::make_shared<TextSizeGroup>();
  // The index in rows_ decides the place: 0 to 2 form the left landscape column and 3 to 5 the
  // right, and portrait stacks them in index order.
  panel->WonText = FigureRow(content, "Statistics.Won", "Games won", panel->rows_[0], captions, style);
  panel->LostText = FigureRow(content, "Statistics.Lost", "Games lost", panel->rows_[1], captions, style);
  panel->ShortWinTimeText = FigureRow(content, "Statistics.FastestWin", "Fastest win", panel->rows_[2], captions, style);
  panel->FewWinMoveText = FigureRow(content, "Statistics.FewestMoves", "Fewest moves", panel->rows_[3], captions, style);
  panel->HighStandardScoreText = FigureRow(content, "Statistics.HighScore", "High score", panel->rows_[4], captions, style);
  panel->LongWinStreakText =
      FigureRow(content, "Statistics.LongestStreak", "Longest win streak", panel->rows_[5], captions, style);

  panel->codeCaption_ = PageParts::Label(content, "CodeCaption", "", {0, 0}, {300, 30}, 22, style.font,
                                         TablePopup::CaptionColor);
  panel->codeCopy_ = TableButton::Create(content, "CopyCode", "", Sprite{}, style.font, {0, 0}, {680, 56});
  // The plate is fully transparent, so the player sees only the code label inside the button.
  panel->codeCopy_->GetNode().GetComponent<Image>()->color = {1, 1, 1, 0};
  // Copies code_ itself, not the label's text, which has been split into lines for display.
  panel->codeCopy_->onRelease = [panel] { CodeClipboard::Copy(panel->code_); };
  name("statistics.code", &panel->codeCopy_->GetNode());
  panel->codeText_ = PageParts::Label(&panel->codeCopy_->GetNode(), "Code", "", {0, 0}, {680, 56}, 24,
                                      style.titleFont, PageParts::kValueColor);

  // The layout looks this button up by its node name, so renaming it here would leave it at the
  // block's centre.
  auto* reset = TableButton::CreatePill(content, "BtnReset", Ui("Statistics.Reset", "Reset statistics"),
                                        style.SpriteOf("Setting", "btn_red"), style.titleFont, {0, 0},
                                        {kLandscapeRowWidth, 96});
  reset->onRelease = [panel] { panel->OnClick(kReset); };
  name("statistics.reset", &reset->GetNode());

  // The confirmation box over its own dimming layer.
  panel->MessagePanelMask = PageParts::Page(node, "MessageMask", {0, 0, 0, 0.55f});
  panel->MessagePanelTransform = PageParts::Block(node, "MessagePanel", {640, 360}, style);
  Node* box = panel->MessagePanelTransform;
  Text* ask = PageParts::Label(box, "Ask", Ui("Statistics.ResetAsk", "Reset all statistics? This cannot be undone."),
                               {0, 70}, {560, 150}, 30, style.font, TablePopup::TextColor);
  ask->wrap = true;
  auto* confirm = TableButton::CreatePill(box, "BtnConfirm", Ui("Statistics.ResetConfirm", "Reset"),
                                          style.SpriteOf("Setting", "btn_red"), style.titleFont,
                                          {-150, -100}, {280, 90});
  confirm->onRelease = [panel] { panel->OnClick(kConfirm); };
  name("statistics.confirm", &confirm->GetNode());
  auto* cancel = TableButton::CreatePill(box, "BtnCancel", Ui("Common.Cancel", "Cancel"),
                                         style.SpriteOf("Setting", "btn_blue"), style.titleFont,
                                         {150, -100}, {280, 90});
  cancel->onRelease = [panel] { panel->OnClick(kCancel); };
  name("statistics.cancel", &cancel->GetNode());

  node->SetActive(false);
  Instance = panel;
  return node;
}

// Returns null when there is no page and none could be created. A page that is already open is
// shown again, which puts it back on the mode in the settings.
StatisticsPanel* StatisticsPanel::Open(PanelFromSource from) {
  if (!Instance && PanelLayer::Instance) {
    PanelLayer::Instance->CreateFromTemplate(Path, PanelLayer::Instance->UiParent());
  }
  if (!Instance) return nullptr;
  Instance->FromSource = from;
  Instance->Show();
  return Instance;
}

void StatisticsPanel::Show() {
  GetNode().SetAsLastSibling();
  const int mode = APPGlobalSetting::Instance().PlayCardMode;
  // Any stored value other than 2 or 4 falls back to one suit, so the tab mark and the figures
  // always get a known mode.
  shownMode_ = mode == 2 || mode == 4 ? mode : 1;
  Refresh();
  RegisterBackKey("StatisticsPanel");
  SetScreenChangeEvent();
  // Show can run several times on one page, but the status bar is asked for once, to match the
  // single Hide in OnDestroy.
  if (!statusBarAsked_ && PanelLayer::Instance) {
    PanelLayer::Instance->StatusBar().Show();
    statusBarAsked_ = true;
  }
}

void StatisticsPanel::HidePanel() {
  CancelScreenChangeEvent();
  GetNode().SetActive(false);
  ClearFromSource();
  GetNode().Destroy();  // the destruction unregisters the back key and the status bar
}

// One press undoes one step: with the confirmation box up only the box closes, and the next press
// closes the page.
bool StatisticsPanel::OnBackKeyPressed(const std::string&) {
  if (ConfirmShown()) {
    ShowConfirm(false);
  } else {
    HidePanel();
  }
  return false;
}

void StatisticsPanel::OnClick(int index) {
  // Comes before the switch because kClose destroys the page's node.
  PlayBtnClick();
  switch (index) {
    case kClose: HidePanel(); break;
    case kReset: ShowConfirm(true); break;
    case kConfirm:
      ShowConfirm(false);
      // Reset changes the records in memory only, so the save has to follow it, and Refresh comes
      // last to derive the figures again. A game in progress still counts as started.
      StatisticsFigures::Reset(AppStatisticsData::Instance(), AppGameData::Instance());
      AppStatisticsData::Instance().SaveData();
      Refresh();
      break;
    case kCancel: ShowConfirm(false); break;
    default:
      // Keeps ModeOfTab within its three entries; other indices do nothing beyond the click.
      if (index >= kModeTab && index < kModeTab + 3) {
        shownMode_ = ModeOfTab(index - kModeTab);
        Refresh();
      }
      break;
  }
}

void StatisticsPanel::Refresh() {
  figures_ = StatisticsFigures::Of(AppStatisticsData::Instance(), AppGameData::Instance(), shownMode_);
  // Marks the tab from shownMode_, so the mark and the figures cannot name different modes.
  GameChoices::Mark(modes_, GameChoices::ModeSlot(shownMode_));
  WonText->SetText(figures_.WonText());
  LostText->SetText(std::to_string(figures_.lost));
  ShortWinTimeText->SetText(figures_.ShortestTimeText());
  FewWinMoveText->SetText(std::to_string(figures_.fewestMoves));
  HighStandardScoreText->SetText(std::to_string(figures_.bestScore));
  LongWinStreakText->SetText(std::to_string(figures_.streak));
  const AppGameData& progress = AppGameData::Instance();
  code_ = DealCode::OfGame(progress);
  // A game in the Start state counts as this game for the caption, although the figures take only
  // a Playing game out of the losses.
  const bool onTable = progress.Status == GameStatus::Playing || progress.Status == GameStatus::Start;
  codeCaption_->SetText(onTable ? Ui("Statistics.CodeOfThisGame", "Deal code of this game · tap to copy")
                                : Ui("Statistics.CodeOfLastGame", "Deal code of the last game · tap to copy"));
  // With no code, the caption and the copy button both disappear, so an empty text cannot be
  // copied by a tap.
  codeCaption_->GetNode().SetActive(!code_.empty());
  codeCopy_->GetNode().SetActive(!code_.empty());
  LayOutCode();
}

// The label is a centred child of the button, so it needs the same size but no move of its own;
// the tap area then matches the text box.
void StatisticsPanel::PlaceCode(Vec2 box, Vec2 at) {
  codeCopy_->GetNode().SetSizeDelta(box);
  codeCopy_->GetNode().SetLocalPosition({at.x, at.y, 0});
  codeText_->GetNode().SetSizeDelta(box);
}

void StatisticsPanel::LayOutCode() {
  // Under the figures in portrait, in one row with its caption in landscape; a seed's code
  // is one line, the long codes of other deals take two or three.
  const bool landscape = Landscape();
  codeText_->SetText(DealCode::InLines(code_, landscape ? 13 : 10));
  // Reads the block's current height, so a new frame size must be set before this runs. Positions
  // count up from the bottom edge: in landscape half is 280 and the code sits at -134, its 44
  // units filling -156 to -112, right under the lowest figure row and just above the reset button.
  const float half = ScrollViewRectTransform->SizeDelta().y / 2;
  if (landscape) {
    codeCaption_->hAlign = Text::HAlign::Left;
    codeCaption_->wrap = true;
    codeCaption_->GetNode().SetSizeDelta({190, 50});
    codeCaption_->GetNode().SetLocalPosition({-345, -half + 146, 0});
    PlaceCode({660, 44}, {100, -half + 146});
  } else {
    // The same label serves both orientations, so each branch sets alignment and wrapping again.
    // With half at 430 the caption lies at -226 and the code at -270, between the last row's
    // bottom at -208 and the reset button's top at -307.
    codeCaption_->hAlign = Text::HAlign::Center;
    codeCaption_->wrap = false;
    codeCaption_->GetNode().SetSizeDelta({560, 30});
    codeCaption_->GetNode().SetLocalPosition({0, -half + 204, 0});
    PlaceCode({680, 56}, {0, -half + 160});
  }
}

bool StatisticsPanel::ConfirmShown() const { return MessagePanelTransform->ActiveSelf(); }

void StatisticsPanel::ShowConfirm(bool show) {
  MessagePanelMask->SetActive(show);
  MessagePanelTransform->SetActive(show);
  if (!show) return;
  // The mask goes last first and the box after it, so the box ends up in front of the mask and
  // both in front of the page.
  MessagePanelMask->SetAsLastSibling();
  MessagePanelTransform->SetAsLastSibling();
  // Starts from nothing in x and y so that the tween can grow the box to full size; OutBack
  // overshoots slightly before settling.
  MessagePanelTransform->SetLocalScale({0, 0, 1});
  GetScene().Tweens().Scale(MessagePanelTransform, 1, ConfirmGrowSeconds).SetUpdate(true)
      .SetEase(Ease::OutBack).SetLink(MessagePanelTransform);
}

void StatisticsPanel::SetScreenChangeEvent() {
  BasePopupPanel::SetScreenChangeEvent();
  // Build does not hide the mask or the box, so this call, reached from Show, is what makes the
  // page open without a question on it.
  ShowConfirm(false);
}

namespace {

// Wide enough in landscape for two columns of rows clear of the frame's border.
Vec2 FrameSize(bool landscape) { return landscape ? Vec2{1040, 560} : Vec2{720, 860}; }

}  // namespace

// Uses the same FrameSize and row widths as the layout, so the pictures are readied at the sizes
// the page will draw. The canvas size plays no part.
std::vector<ScaledPicture> StatisticsPanel::PicturesAhead(const PanelStyle& style, Vec2, bool landscape) {
  const Vec2 frame = FrameSize(landscape);
  std::vector<ScaledPicture> pictures = PageParts::FrameAndBar(style, frame, frame.x);
  const Vec2 row{landscape ? kLandscapeRowWidth : kPortraitRowWidth, kRowHeight};
  pictures.push_back({style.SpriteOf("Setting", "tab_off"), row});
  return pictures;
}

void StatisticsPanel::DeviceChangeOnOnScreenChange() {
  BasePopupPanel::DeviceChangeOnOnScreenChange();
  const bool landscape = Landscape();
  const auto [width, height] = FrameSize(landscape);
  // The header keeps to the reference's top, or to the screen's top on a lower portrait screen.
  const float top = landscape ? 360 : std::min(640.0f, GetNode().RectSize().y / 2);
  PageParts::PlaceHeader(TopbgRectTransform, width, top);
  ScrollViewRectTransform->SetSizeDelta({width, height});
  // The block is placed by its centre, hence half its height below this top edge, which leaves 30
  // units under the header.
  const float contentTop = top - PageParts::kBarHeight - 30;
  ScrollViewRectTransform->SetLocalPosition({0, contentTop - height / 2, 0});
  const float half = height / 2;
  for (TableButton* tab : modes_.buttons) {
    Vec3 at = tab->GetNode().LocalPosition();
    tab->GetNode().SetLocalPosition({at.x, half - 70, at.z});
  }
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    SizeFigureRow(rows_[i], landscape ? kLandscapeRowWidth : kPortraitRowWidth);
    if (landscape) {
      // Row 4 goes to the right column's second place: x 232, y 280 - 170 - 92 = 18. The step of
      // 92 leaves 16 units between rows 76 high.
      const float x = i < 3 ? -232.0f : 232.0f;
      rows_[i]->SetLocalPosition({x, half - 170 - 92.0f * static_cast<float>(i % 3), 0});
    } else {
      // Row 4 here is at 430 - 160 - 352 = -82; the step of 88 leaves 12 units between rows.
      rows_[i]->SetLocalPosition({0, half - 160 - 88.0f * static_cast<float>(i), 0});
    }
  }
  if (Node* reset = ScrollViewRectTransform->Find("BtnReset")) {
    reset->SetLocalPosition({0, -half + 75, 0});
  }
  // Must follow the resizing above, since the code is placed from the block's new height.
  LayOutCode();
}

// Reports what the last Refresh stored and does not read the records again; a missing code becomes
// null.
nlohmann::json StatisticsPanel::Dump() const {
  return {{"mode", shownMode_},
          {"played", figures_.played},
          {"won", figures_.won},
          {"lost", figures_.lost},
          {"winRate", WonText->GetText()},
          {"bestScore", figures_.bestScore},
          {"shortestTime", figures_.ShortestTimeText()},
          {"fewestMoves", figures_.fewestMoves},
          {"streak", figures_.streak},
          {"bestStreak", figures_.streak},
          {"confirm", ConfirmShown()},
          {"code", code_.empty() ? nlohmann::json(nullptr) : nlohmann::json(code_)}};
}

void StatisticsPanel::OnDestroy() {
  if (statusBarAsked_ && PanelLayer::Instance) PanelLayer::Instance->StatusBar().Hide();
  BasePopupPanel::OnDestroy();
  // Build overwrites Instance, so a page destroyed after a newer one was built must not clear the
  // newer pointer.
  if (Instance == this) Instance = nullptr;
}

}  // namespace tessaly
