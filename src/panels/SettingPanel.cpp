/*
 * Runs the settings page: a scrolling column of switches, choices and links drawn from
 * APPGlobalSetting. BuildContent creates the rows in display order and records them for Layout,
 * which stacks them and derives the content height that limits scrolling. Open creates the page on
 * first use, and Show draws the rows from the stored settings. After that a click goes through
 * OnClick, which changes the setting first and then has Refresh redraw the row from it; Hide saves
 * the result. Sub-panels sit on a stack, which the close button takes down one at a time before it
 * closes the page itself.
 */
#include "panels/SettingPanel.h"

#include <algorithm>

#include "game/celebration/effects/BreathEffect.h"
#include "game/table/DeviceChange.h"
#include "game/table/NewGamePage.h"
#include "game/table/TableButton.h"
#include "panels/AlertPopupPanel.h"
#include "panels/BaseSettingSubPanel.h"
#include "panels/HelpPanel.h"
#include "panels/PageParts.h"
#include "panels/PanelLayer.h"
#include "panels/PanelPopupHelper.h"
#include "panels/SettingServices.h"
#include "panels/StatisticsPanel.h"
#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/PointerTarget.h"
#include "scene/RoutineWaits.h"
#include "scene/Scene.h"
#include "scene/Text.h"
#include "scene/TextSizeGroup.h"

namespace tessaly {

SettingPanel* SettingPanel::Instance = nullptr;

namespace {

using PageParts::Ui;

constexpr float kRowGap = 12;
constexpr float kSectionGap = 40;
constexpr float kChoiceHeight = 130;
// The strip at the foot of the view where the hint arrow stands. MaxScroll leaves it out of the
// visible height, so the last row can be scrolled clear of the arrow.
constexpr float kHintHeight = 60;
// The rows scroll inside the frame's drawn border, clear of its rounded corners (the frame
// picture leaves 30 units of shadow round its sides).
constexpr float kViewportInsetX = 36;
// Room kept under the frame: portrait leaves space for the home panel's lowest row.
constexpr float kPortraitFoot = 70;
constexpr float kLandscapeFoot = 20;
// The hint stops breathing once fewer than this many units of content lie below.
constexpr float kHintEnd = 40;

// Records the address that was wanted when no browser opener is installed, so the click leaves a
// trace in the log.
void LogOpen(const char* what, const std::string& url) {
  Log(std::string("settings: no ") + what + " opener; wanted " + url);
}

}  // namespace

Node* SettingPanel::Build(Node* parent, const PanelStyle& style) {
  Node* node = PageParts::Page(parent, "SettingPanel");
  auto* panel = node->AddComponent<SettingPanel>();
  // Must be set before BuildContent, which styles its rows from style_; Refresh uses it later for
  // the switches.
  panel->style_ = style;
  panel->TopbgRectTransform = PageParts::PageHeader(node, Ui("Setting.Title", "Settings"), "settings.close",
                                                    [panel] { panel->OnClick(kClose); }, style);

  // A provisional size: Layout sets the real one from the screen.
  panel->ScrollViewRectTransform = PageParts::Block(node, "ScrollView", {720, 1000}, style);
  // The rows scroll inside the frame's border (sized by the layout).
  Node* view = panel->ScrollViewRectTransform->CreateChild("Viewport");
  // Stretched over the frame, so the view follows the frame's size and Layout states its own size
  // as a negative difference.
  view->SetAnchors({0, 0}, {1, 1});
  view->AddComponent<Image>()->color = {1, 1, 1, 0};
  view->SetClipChildren(true);
  panel->viewport_ = view;
  auto* drag = view->AddComponent<PointerTarget>();
  // Converts both the pointer's position and the one before it (position minus delta) to view
  // coordinates, so the movement is in canvas units whatever the window scale. Moving up by 10
  // units adds 10 to the scroll, and the content follows the pointer; ScrollTo stops it at the
  // ends.
  drag->onDrag = [panel, view](const PointerEvent& e) {
    const float moved = view->ScreenToLocal(e.position).y - view->ScreenToLocal({e.position.x - e.delta.x, e.position.y - e.delta.y}).y;
    panel->ScrollTo(panel->scroll_ + moved);
  };
  // Rows are placed downwards from this node's origin. Scrolling moves this one node and leaves
  // the rows' own positions alone.
  panel->MoveContent = view->CreateChild("MoveContent");
  panel->MoveContent->SetSizeDelta({720, 100});
  panel->BuildContent(panel->MoveContent);

  // A child of the frame and not of the view, so the arrow neither scrolls with the rows nor gets
  // clipped with them.
  Node* hint = panel->ScrollViewRectTransform->CreateChild("DownTip");
  hint->SetSizeDelta({56, 56});
  // The arrow picture points forward; turned to point down (a mirrored page turns it back).
  const bool mirrored = PanelLayer::Instance && PanelLayer::Instance->Mirrored();
  hint->SetRotation(mirrored ? 90 : -90);
  auto* arrow = hint->AddComponent<Image>(style.SpriteOf("Setting", "btn_next"));
  arrow->raycastTarget = false;
  panel->DownTipEff = hint->AddComponent<BreathEffect>();
  panel->DownTipEff->MinValue = 0.25f;
  panel->DownTipEff->StayTime = 0.8f;
  panel->DownTipEff->IsYoyo = true;

  // Kept for a confirmation the page may ask for; no button of the page opens it.
  panel->ChangeDrawConfirmItem = PageParts::Block(node, "ChangeDrawConfirm", {560, 300}, style);
  panel->ChangeDrawConfirmItem->SetActive(false);

  node->SetActive(false);
  Instance = panel;
  return node;
}

// Creates the rows from top to bottom. The order of the calls is the order on the page, because
// Layout stacks rows_ as it finds them.
void SettingPanel::BuildContent(Node* content) {
  PanelLayer* layer = PanelLayer::Instance;
  const PanelStyle& style = style_;
  // rows_ and gaps_ run in parallel: gaps_[i] is the extra space above rows_[i]. Adding rows
  // through this helper keeps them the same length.
  auto add = [this](Node* row, float gap) {
    rows_.push_back(row);
    gaps_.push_back(gap);
  };
  // Every row's caption is drawn at one size, so neighbouring rows read alike.
  auto captionSize = std::make_shared<TextSizeGroup>();
  auto button = [&](const char* target, const char* key, const char* fallback, const char* icon,
                    int index, float gap) {
    TableButton* row = PageParts::RowButton(content, target, Ui(key, fallback), icon, 640, style, captionSize);
    // Copies the index, as the handler runs long after this function and its local helpers are
    // gone.
    row->onRelease = [this, index] { OnClick(index); };
    if (layer) layer->NameTarget(target, &row->GetNode());
    add(&row->GetNode(), gap);
    return row;
  };
  // A switch row is an ordinary button row with a switch added, so a press anywhere on the row
  // toggles it. The returned switch is what Refresh redraws.
  auto toggle = [&](const char* target, const char* key, const char* fallback, const char* icon,
                    int index) {
    return PageParts::AddSwitch(button(target, key, fallback, icon, index, 0), 640, style);
  };
  // The language key also serves as the node's name.
  auto caption = [&](const char* key, const char* fallback, float gap) {
    Text* text = PageParts::Label(content, key, Ui(key, fallback), {0, 0}, {600, 40}, 26,
                                  style.titleFont, PageParts::kBarColor);
    text->hAlign = Text::HAlign::Left;
    add(&text->GetNode(), gap);
  };

  caption("Setting.General", "General", 0);
  BtnSound = toggle("settings.sound", "Setting.Sound", "Sound", "icon_sound", kSound);
  BtnWinAnimation = toggle("settings.winanimation", "Setting.WinAnimation", "Win animation", "icon_rate", kWinAnimation);
  // BtnDraw3 is the switch of the unlimited dealing row; Refresh sets it from UnlimitedDealCard.
  BtnDraw3 = toggle("settings.unlimited", "Setting.Unlimited", "Unlimited dealing", "icon_newgame", kUnlimited);
  BtnLeftHand = toggle("settings.lefthand", "Setting.LeftHand", "Left-handed", "icon_hand", kLeftHand);
  BtnNotification = toggle("settings.notification", "Setting.Notification", "Daily reminder", "icon_notify", kNotification);

  caption("Setting.Solver", "Winning Help", kSectionGap);
  BtnShowWinnable = toggle("settings.winnable", "Setting.ShowWinnable", "Show if still winnable", "icon_check", kShowWinnable);
  BtnBestMoveHint = toggle("settings.bestmove", "Setting.BestMoveHint", "Hint shows the best move", "icon_hint", kBestMoveHint);

  caption("Setting.GameMode", "Suits", kSectionGap);
  Node* modeRow = content->CreateChild("ModeRow");
  modeRow->SetSizeDelta({640, kChoiceHeight - 40});
  // Three buttons 200 wide at -210, 0 and 210 leave 10 units between them and span -310 to 310,
  // inside the row's 640.
  modes_ = GameChoices::BuildRow(modeRow, "Mode", GameChoices::ModeLabels(), {-210, 0, 210}, 0, {200, 72}, style);
  add(modeRow, 0);
  caption("Setting.Orientation", "Screen", kSectionGap);
  Node* screenRow = content->CreateChild("ScreenRow");
  screenRow->SetSizeDelta({640, kChoiceHeight - 40});
  screens_ = GameChoices::BuildRow(screenRow, "Screen",
                                   {Ui("Setting.Portrait", "Portrait"), Ui("Setting.Landscape", "Landscape"),
                                    Ui("Setting.Auto", "Auto")},
                                   {-210, 0, 210}, 0, {200, 72}, style);
  add(screenRow, 0);
  // The four arrays and the button lists are matched by position, and Refresh marks by the same
  // positions: 0, 1, 2 for one, two and four suits, and for portrait, landscape and automatic.
  // Reordering one means reordering all of them.
  const int modeIndex[3] = {kOneSuit, kTwoSuits, kFourSuits};
  const char* modeNames[3] = {"settings.mode1", "settings.mode2", "settings.mode4"};
  const int screenIndex[3] = {kPortrait, kLandscape, kAutomatic};
  const char* screenNames[3] = {"settings.portrait", "settings.landscape", "settings.auto"};
  for (std::size_t i = 0; i < 3; ++i) {
    modes_.buttons[i]->onRelease = [this, index = modeIndex[i]] { OnClick(index); };
    screens_.buttons[i]->onRelease = [this, index = screenIndex[i]] { OnClick(index); };
    if (layer) layer->NameTarget(modeNames[i], &modes_.buttons[i]->GetNode());
    if (layer) layer->NameTarget(screenNames[i], &screens_.buttons[i]->GetNode());
    ScoreText[i] = modes_.labels[i];
    ScreenDirText[i] = screens_.labels[i];
  }
  ScoreSelectImage = modes_.marker;
  ScreenSelectImage = screens_.marker;

  caption("Setting.About", "About", kSectionGap);
  BtnStatistic = &button("settings.statistics", "Setting.Statistics", "Statistics", "icon_stats", kStatistics, 0)->GetNode();
  button("settings.help", "Setting.Help", "How to Play", "icon_rules", kHelp, 0);
  button("settings.rules", "Setting.Rules", "Rules", "icon_rules", kRules, 0);
  button("settings.rate", "Setting.RateUs", "Rate Us", "icon_rate", kRateUs, 0);
  button("settings.share", "Setting.Share", "Share", "icon_share", kShare, 0);
  button("settings.mail", "Setting.ContactUs", "Contact Us", "icon_mail", kContactUs, 0);
  button("settings.privacy", "Setting.Privacy", "Privacy Policy", nullptr, kPrivacy, 0);
  button("settings.terms", "Setting.Terms", "Terms of Use", nullptr, kTerms, 0);
}

// Returns the page, or null if it could not be created. The instance is checked again after the
// creation because that can fail, for example without a panel layer.
SettingPanel* SettingPanel::Open(PanelFromSource from) {
  if (!Instance && PanelLayer::Instance) {
    PanelLayer::Instance->CreateFromTemplate(Path, PanelLayer::Instance->UiParent());
  }
  if (!Instance) return nullptr;
  // Stored before Show, so the source is known while the page is being prepared; Hide clears it.
  Instance->FromSource = from;
  Instance->Show();
  return Instance;
}

bool SettingPanel::Shown() const { return GetNode().ActiveSelf(); }

void SettingPanel::Show() {
  GetNode().SetAsLastSibling();
  SetScreenChangeEvent();
  // The flag makes sure the status bar is asked for once per opening, even if Show runs twice, and
  // that Hide and OnDestroy give back only what was asked for.
  if (!statusBarAsked_ && PanelLayer::Instance) {
    PanelLayer::Instance->StatusBar().Show();
    statusBarAsked_ = true;
  }
  for (SettingStatus row : {SettingStatus::WinAnimation, SettingStatus::UnlimitedDealCard,
                            SettingStatus::Sound, SettingStatus::LeftHand, SettingStatus::Notification,
                            SettingStatus::ShowWinnable, SettingStatus::BestMoveHint}) {
    Refresh(row);
  }
  const APPGlobalSetting& settings = APPGlobalSetting::Instance();
  // Any stored mode other than 4 or 2 is drawn as one suit.
  Refresh(settings.PlayCardMode == 4   ? SettingStatus::PlayMode4
          : settings.PlayCardMode == 2 ? SettingStatus::PlayMode2
                                       : SettingStatus::PlayMode1);
  // Calls RefreshOrientation and not Refresh: opening the page should just mark the choice, while
  // Refresh would also set up the device again and start the delayed rotation.
  RefreshOrientation(settings.ScreenDirection == 2   ? SettingStatus::Landscape
                     : settings.ScreenDirection == 1 ? SettingStatus::Portrait
                                                     : SettingStatus::ScreenAuto);
  ScrollTo(0);
  RegisterBackKey("SettingPanel");
}

// Does nothing when the page is already hidden, so the save and the unregistering below are not
// repeated.
void SettingPanel::Hide() {
  if (!Shown()) return;
  // The clicks change the settings in memory; this is where the page writes them out.
  APPGlobalSetting::Instance().SaveData();
  while (!settingSubPanels.empty()) {
    BaseSettingSubPanel* top = settingSubPanels.back();
    // Taken off the stack before it is hidden, so the loop moves on to the next one whatever
    // HidePanel does. A later removal of the same panel finds nothing and is harmless.
    AddSubPanel2Stack(top, false, false);
    top->HidePanel();
  }
  // Cancels a rotation still waiting from the last orientation choice.
  rotateAgain_.Stop();
  GetNode().SetActive(false);
  UnRegisterBackKey("SettingPanel");
  if (statusBarAsked_ && PanelLayer::Instance) PanelLayer::Instance->StatusBar().Hide();
  statusBarAsked_ = false;
  CancelScreenChangeEvent();
  ClearFromSource();
}

// Closes the page together with any sub-panels, since Hide empties the stack; ClickMask takes off
// just the top one.
bool SettingPanel::BackKeyPressed(const std::string&) {
  Hide();
  return false;
}

// Closes one level: the top sub-panel if there is one, otherwise the page. The header's close
// button comes here too, through OnClick(kClose).
void SettingPanel::ClickMask() {
  if (BaseSettingSubPanel* top = TopSubPanel()) {
    AddSubPanel2Stack(top, false, false);
    top->HidePanel();
    return;
  }
  Hide();
}

// The single entry for the page's buttons. A switch flips its setting before Refresh, because
// Refresh reads the new value back from the settings. Service callbacks may be unset and are
// tested before use.
void SettingPanel::OnClick(int index) {
  PlayBtnClick();
  APPGlobalSetting& settings = APPGlobalSetting::Instance();
  SettingServices& services = SettingServices::Current();
  switch (index) {
    case kClose: ClickMask(); break;
    case kStatistics: StatisticsPanel::Open(PanelFromSource::SettingPanel); break;
    case kWinAnimation:
      settings.ShowWinAnimation = !settings.ShowWinAnimation;
      Refresh(SettingStatus::WinAnimation);
      break;
    case kSound:
      settings.SoundOn = !settings.SoundOn;
      Refresh(SettingStatus::Sound);
      // Called after the flip, so the listener receives the new state.
      if (services.soundChanged) services.soundChanged(settings.SoundOn);
      break;
    case kUnlimited:
      settings.UnlimitedDealCard = !settings.UnlimitedDealCard;
      Refresh(SettingStatus::UnlimitedDealCard);
      break;
    case kOneSuit: ChangePlayMode(1); break;
    case kTwoSuits: ChangePlayMode(2); break;
    case kFourSuits: ChangePlayMode(4); break;
    case kShare:
      if (services.share) services.share();
      else Log("settings: no share bridge");
      break;
    case kRateUs:
      if (PanelPopupHelper::Instance) PanelPopupHelper::Instance->AddPopupPanel(PopupPanelDetail::RateUsPanel);
      break;
    case kRules:
      if (PanelPopupHelper::Instance) PanelPopupHelper::Instance->AddPopupPanel(PopupPanelDetail::RulePanel);
      break;
    case kContactUs:
      if (services.contactUs) services.contactUs();
      else Log("settings: no mail opener");
      break;
    case kPrivacy:
      if (services.openUrl) services.openUrl(services.privacyUrl);
      else LogOpen("browser", services.privacyUrl);
      break;
    case kTerms:
      if (services.openUrl) services.openUrl(services.termsUrl);
      else LogOpen("browser", services.termsUrl);
      break;
    case kLeftHand:
      settings.PlayerLeftHand = !settings.PlayerLeftHand;
      Refresh(SettingStatus::LeftHand);
      // The new game page is told at once if it exists, so its layout for the hand does not wait
      // for a reopening.
      if (NewGamePage::Instance) NewGamePage::Instance->RefreshLeftHand();
      break;
    case kNotification:
      settings.NotificationOn = !settings.NotificationOn;
      Refresh(SettingStatus::Notification);
      break;
    case kShowWinnable:
      settings.ShowWinnable = !settings.ShowWinnable;
      Refresh(SettingStatus::ShowWinnable);
      break;
    case kBestMoveHint:
      settings.BestMoveHint = !settings.BestMoveHint;
      Refresh(SettingStatus::BestMoveHint);
      break;
    case kHelp: OpenHelp(); break;
    case kPortrait: LockOrientation(1, SettingStatus::Portrait); break;
    case kLandscape: LockOrientation(2, SettingStatus::Landscape); break;
    case kAutomatic: LockOrientation(0, SettingStatus::ScreenAuto); break;
    default: break;
  }
}

void SettingPanel::ChangePlayMode(int mode) {
  APPGlobalSetting& settings = APPGlobalSetting::Instance();
  // Compared before the new mode is stored; afterwards the two would be equal and the alert would
  // never come. Going from 1 to 2 alerts, while choosing 2 again just redraws the mark.
  if (settings.PlayCardMode != mode) AlertPlayMode();
  settings.PlayCardMode = mode;
  Refresh(mode == 4 ? SettingStatus::PlayMode4 : mode == 2 ? SettingStatus::PlayMode2 : SettingStatus::PlayMode1);
}

void SettingPanel::AlertPlayMode() {
  // The alert is meant for a game in progress; in any other state the mode changes silently.
  if (AppGameData::Instance().Status != GameStatus::Playing) return;
  if (AlertPopupPanel* alert = AlertPopupPanel::Instance()) alert->Show(AlertDetail::ChangePlayMode);
}

// Direction is 0 for automatic, 1 for portrait and 2 for landscape. It is stored before Refresh,
// which has the device set itself up again.
void SettingPanel::LockOrientation(int direction, SettingStatus status) {
  APPGlobalSetting::Instance().ScreenDirection = direction;
  Log("usage: screen lock " + std::to_string(direction));
  Refresh(status);
}

void SettingPanel::OpenHelp() {
  // An open help page is left as it is, so repeated presses do not stack copies.
  if (HelpPanel::Instance || !PanelLayer::Instance) return;
  PanelLayer::Instance->CreateFromTemplate(HelpPanel::Path, &GetNode());
  if (HelpPanel::Instance) HelpPanel::Instance->Show();
  TopbgRectTransform->SetAsLastSibling();  // its close button closes the help page first
}

// Redraws one row from the stored settings and changes none of them. The orientation cases go
// further: they also apply the choice to the device.
void SettingPanel::Refresh(SettingStatus status) {
  APPGlobalSetting& settings = APPGlobalSetting::Instance();
  switch (status) {
    case SettingStatus::Sound: PageParts::SetSwitch(BtnSound, settings.SoundOn, style_); break;
    case SettingStatus::UnlimitedDealCard: PageParts::SetSwitch(BtnDraw3, settings.UnlimitedDealCard, style_); break;
    case SettingStatus::LeftHand: PageParts::SetSwitch(BtnLeftHand, settings.PlayerLeftHand, style_); break;
    case SettingStatus::WinAnimation: PageParts::SetSwitch(BtnWinAnimation, settings.ShowWinAnimation, style_); break;
    case SettingStatus::Notification:
      // The desktop always allows the reminder; a phone's bridge may not.
      PageParts::SetSwitch(BtnNotification, settings.NotificationOn, style_);
      break;
    case SettingStatus::ShowWinnable: PageParts::SetSwitch(BtnShowWinnable, settings.ShowWinnable, style_); break;
    case SettingStatus::BestMoveHint: PageParts::SetSwitch(BtnBestMoveHint, settings.BestMoveHint, style_); break;
    case SettingStatus::PlayMode1: RefreshScoreItem(0); break;
    case SettingStatus::PlayMode2: RefreshScoreItem(1); break;
    // Position 2 in the row, not 4: the case maps the number of suits to the button's place.
    case SettingStatus::PlayMode4: RefreshScoreItem(2); break;
    case SettingStatus::Portrait:
    case SettingStatus::Landscape:
    case SettingStatus::ScreenAuto: {
      RefreshOrientation(status);
      if (DeviceChange::Instance) DeviceChange::Instance->InitGameSetting();
      // A new choice replaces the pending one, so tapping portrait and then landscape leaves one
      // wait running. Automatic starts none.
      rotateAgain_.Stop();
      if (status != SettingStatus::ScreenAuto) {
        // The lambda captures nothing on purpose: captures live in the lambda object, which may be
        // gone when the routine resumes after the wait. It therefore looks up DeviceChange afresh
        // once the time has passed.
        rotateAgain_ = GetNode().StartRoutine([]() -> Routine {
          co_await WaitSeconds(RotateAgainSeconds);
          if (DeviceChange::Instance) {
            DeviceChange::Instance->InitScreenRotate();
            DeviceChange::Instance->AutoRotateSetting(true, false);
          }
        });
      }
      break;
    }
    default: break;
  }
}

// Moves the mark and nothing else, which is why Show can use it without side effects on the
// device.
void SettingPanel::RefreshOrientation(SettingStatus status) {
  if (status == SettingStatus::Portrait) RefreshScreenDirItem(0);
  if (status == SettingStatus::Landscape) RefreshScreenDirItem(1);
  if (status == SettingStatus::ScreenAuto) RefreshScreenDirItem(2);
}

void SettingPanel::RefreshScoreItem(int index) { GameChoices::Mark(modes_, index); }

void SettingPanel::RefreshScreenDirItem(int index) { GameChoices::Mark(screens_, index); }

// Adds or removes a sub-panel and keeps its inStack_ flag in step. Adding one twice keeps a single
// entry in its old place; removing works from anywhere in the stack and ignores a panel that is
// not on it.
void SettingPanel::AddSubPanel2Stack(BaseSettingSubPanel* subPanel, bool add, bool) {
  auto at = std::find(settingSubPanels.begin(), settingSubPanels.end(), subPanel);
  if (add) {
    if (at == settingSubPanels.end()) settingSubPanels.push_back(subPanel);
    subPanel->inStack_ = true;
  } else if (at != settingSubPanels.end()) {
    settingSubPanels.erase(at);
    subPanel->inStack_ = false;
  }
}

BaseSettingSubPanel* SettingPanel::TopSubPanel() const {
  return settingSubPanels.empty() ? nullptr : settingSubPanels.back();
}

void SettingPanel::ShowChangeDrawConfirm(bool show) { ChangeDrawConfirmItem->SetActive(show); }

// How far the content can move up, never below zero. With 1400 units of content in a view 900
// high, 840 count as visible and 560 remain; content of 800 fits and gives 0.
float SettingPanel::MaxScroll() const {
  const float visible = viewport_->LocalRect().h - kHintHeight;
  return std::max(0.0f, contentHeight_ - visible);
}

void SettingPanel::ScrollTo(float offset) {
  scroll_ = std::clamp(offset, 0.0f, MaxScroll());
  // At scroll 0 the content starts 20 units below the view's upper edge. In the example above,
  // full scroll puts the last row's lower edge at 430 + 560 - 1380 = -390, 60 above the view's
  // foot at -450, which is the hint's strip.
  const float top = viewport_->LocalRect().h / 2 - 20;
  MoveContent->SetLocalPosition({0, top + scroll_, 0});
}

void SettingPanel::Update(float) {
  DownTipEff->GetNode().SetActive(MaxScroll() > 0);
  // With a maximum of 560 the arrow breathes while the scroll is below 520. It stays in place,
  // without breathing, for the last stretch.
  DownTipEff->StartBreathe(scroll_ < MaxScroll() - kHintEnd);
}

void SettingPanel::DeviceChangeOnOnScreenChange() {
  BasePopupPanel::DeviceChangeOnOnScreenChange();
  Layout();
}

namespace {

// The page reaches from the top of the screen as it is (taller than the reference size in a
// near-square window) down to its foot.
Vec2 FrameSize(float screenTop, bool landscape) {
  // Height left between the gap under the title bar and the foot. With a screenTop of 640 in
  // portrait the frame's lower edge comes out at -640 + 70 = -570.
  return {landscape ? 990.0f : 720.0f,
          2 * screenTop - PageParts::kBarHeight - 30 - (landscape ? kLandscapeFoot : kPortraitFoot)};
}

}  // namespace

// Lists the pictures at the sizes the page will draw them. It shares FrameSize with Layout so that
// the sizes agree; the 640 must likewise match the row width used in BuildContent.
std::vector<ScaledPicture> SettingPanel::PicturesAhead(const PanelStyle& style, Vec2 canvas, bool landscape) {
  const Vec2 frame = FrameSize(canvas.y / 2, landscape);
  std::vector<ScaledPicture> pictures = PageParts::FrameAndBar(style, frame, frame.x);
  pictures.push_back({style.SpriteOf("Setting", "tab_off"), {640, PageParts::kRowHeight}});  // the rows
  return pictures;
}

// Places everything for the current screen: header, frame, view, rows, hint, and last the scroll,
// which depends on the heights set before it.
void SettingPanel::Layout() {
  const bool landscape = Landscape();
  const float screenTop = GetNode().LocalRect().h / 2;
  const auto [width, height] = FrameSize(screenTop, landscape);
  const float frameTop = screenTop - PageParts::kBarHeight - 30;
  PageParts::PlaceHeader(TopbgRectTransform, width, screenTop);
  ScrollViewRectTransform->SetSizeDelta({width, height});
  ScrollViewRectTransform->SetLocalPosition({0, frameTop - height / 2, 0});
  // The clip ends at the frame's inner line, so no row is drawn over its border.
  const float insetY = height * PageParts::kFrameInnerLine;
  // The view is stretched, so this is an inset on both sides: a frame 720 wide leaves 720 - 72 =
  // 648, enough for rows of 640.
  viewport_->SetSizeDelta({-2 * kViewportInsetX, -2 * insetY});
  // The rows one under the other from the top of the moving content.
  float y = 0;
  // y is the lower edge of what has been placed so far. The first caption, 40 high and without a
  // gap, is centred at -20 and ends at -40; the next row starts 12 lower, at -52. A section
  // caption starts 40 + 12 = 52 below the row before it.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const float rowHeight = rows_[i]->SizeDelta().y;
    y -= gaps_[i] + (i ? kRowGap : 0);
    rows_[i]->SetLocalPosition({0, y - rowHeight / 2, 0});
    y -= rowHeight;
  }
  // The extra 20 makes up for the 20 units ScrollTo leaves above the first row.
  contentHeight_ = -y + 20;
  // Centred in the strip of kHintHeight just above the view's lower edge.
  DownTipEff->GetNode().SetLocalPosition({0, -height / 2 + insetY + kHintHeight / 2, 0});
  // Applies the old offset again, because a different view height may have lowered the limit or
  // moved the top.
  ScrollTo(scroll_);
}

void SettingPanel::OnDestroy() {
  // A page destroyed while open has not been through Hide, so its request for the status bar is
  // given back here.
  if (statusBarAsked_ && PanelLayer::Instance) PanelLayer::Instance->StatusBar().Hide();
  BasePopupPanel::OnDestroy();
  if (Instance == this) Instance = nullptr;
}

}  // namespace tessaly
