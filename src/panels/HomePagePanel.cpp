/*
 * Builds the title screen and turns its buttons into changed settings, other panels or a new game.
 * Open has PanelLayer create the panel on first use and shows the existing Instance after that.
 * ShowPanel brings the tab marks, red point, guide hand and continue button up to date and ends
 * with the layout; HidePanel takes back what ShowPanel registered. Every button passes an Index
 * value to OnClick. The chosen suits and deal kind live in APPGlobalSetting and the waiting game
 * in AppGameData, so both are read afresh rather than kept here.
 */
#include "panels/HomePagePanel.h"

#include <algorithm>

#include "game/table/NewGamePage.h"
#include "game/table/TableButton.h"
#include "language/LanguageService.h"
#include "panels/FirstGamePanel.h"
#include "panels/GameStarts.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"
#include "scene/TextSizeGroup.h"

namespace tessaly {

// Set at the end of Build and cleared in OnDestroy; while it is null, Open has a panel created.
HomePagePanel* HomePagePanel::Instance = nullptr;

namespace {

// Button indices of OnClick.
enum Index {
  // These numbers are meant for this panel alone. NewGamePanel has an enum with some of the same
  // names but other values (kTwoSuits is 6 here and 5 there), so the two must not be mixed.
  kContinue = 0, kPlay = 1, kSettings = 2, kStyle = 3, kDaily = 4, kStatistics = 5,
  kTwoSuits = 6, kFourSuits = 7, kOneSuit = 8, kRandom = 12, kWinnable = 13,
};

constexpr Vec2 kTab{158, 68};
constexpr Vec2 kDealTab{206, 68};
constexpr Vec2 kContentSize{560, 340};
constexpr Vec2 kLogoSize{400, 200};
constexpr Vec2 kWideButton{360, 104};
constexpr float kIcon = 80;
// Portrait: the icon row stands at kIconRowY, or higher on a lower screen, its labels' lower
// edge kIconRowRise under its centre with a margin. The whole layout needs kPortraitHalfHeight
// above and below the centre (continue button, a gap, the icon row, a margin); a screen lower
// than that draws it smaller.
constexpr float kIconRowY = -540;
constexpr float kIconRowRise = 85;
// Counted down from the centre: the continue button ends at 397 + 52 = 449, a gap of 12 and half
// an icon (40) put the row's centre at 501, and kIconRowRise adds 85, which makes 586.
constexpr float kPortraitHalfHeight = 586;

std::string UiText(const char* key, const char* fallback) {
  return LanguageService::Instance().GetStringFromFile("UI", key, fallback);
}

// y is the caption's centre, measured from the centre of the parent.
Text* AddCaption(Node* parent, const std::string& text, float y, const PanelStyle& style) {
  Node* node = parent->CreateChild("Caption");
  node->SetLocalPosition({0, y, 0});
  auto* caption = node->AddComponent<Text>(text, style.font, 24);
  caption->color = TablePopup::CaptionColor;
  caption->raycastTarget = false;
  return caption;
}

// How much smaller than the reference the portrait layout is drawn on a canvas of that height.
float PortraitScale(float canvasHeight) { return std::min(1.0f, canvasHeight / 2 / kPortraitHalfHeight); }

}  // namespace

// Sprite names and sizes repeat what Build draws and how DeviceChangeOnOnScreenChange scales it. A
// picture or size changed there has to be changed here too, or the wrong picture is readied.
std::vector<ScaledPicture> HomePagePanel::PicturesAhead(const PanelStyle& style, Vec2 canvas, bool landscape) {
  // Follows the scale of Body: 1 in landscape, PortraitScale in portrait. On a canvas 1000 high k
  // is 500 / 586, about 0.85, so the 400 x 200 logo is asked for at about 341 x 171.
  const float k = landscape ? 1 : PortraitScale(canvas.y);
  auto scaled = [k](Vec2 size) { return Vec2{size.x * k, size.y * k}; };
  const Vec2 icon = scaled({kIcon, kIcon});
  std::vector<ScaledPicture> pictures = {{style.SpriteOf("NewGamePage", "logo"), scaled(kLogoSize)},
                                         {style.SpriteOf("Setting", "panel_bg"), scaled(kContentSize)},
                                         {style.SpriteOf("Setting", "btn_green"), scaled(kWideButton)},
                                         {style.SpriteOf("Setting", "btn_blue"), scaled(kWideButton)},
                                         {style.SpriteOf("Setting", "icon_stats"), icon}};
  for (const char* name : {"btn_daily", "btn_settings", "btn_style"}) {
    pictures.push_back({style.SpriteOf("NewGamePage", name), icon});
  }
  // Both tab pictures are listed at two sizes because the suit tabs and the deal tabs differ in
  // width.
  for (const char* tab : {"tab_on", "tab_off"}) {
    pictures.push_back({style.SpriteOf("Setting", tab), kTab});
    pictures.push_back({style.SpriteOf("Setting", tab), kDealTab});
  }
  return pictures;
}

Node* HomePagePanel::Build(Node* parent, const PanelStyle& style) {
  Node* node = parent->CreateChild("HomePagePanel");
  node->SetAnchors({0, 0}, {1, 1});
  node->SetSizeDelta({0, 0});
  node->AddComponent<Image>()->color = Rgba{0.02f, 0.10f, 0.06f, 0.93f};  // dims the table, takes touches
  auto* panel = node->AddComponent<HomePagePanel>();
  PanelLayer* layer = PanelLayer::Instance;
  // Gives a button its target name; with no PanelLayer the button still works but stays unnamed.
  auto name = [layer](const std::string& target, Node* button) {
    if (layer) layer->NameTarget(target, button);
  };

  // Everything but the dimming, so that a lower portrait screen can draw it smaller as a whole.
  Node* body = node->CreateChild("Body");
  panel->Body = body;
  panel->LogoTransform = body->CreateChild("Logo");
  panel->LogoTransform->SetSizeDelta(kLogoSize);
  // Picture or written title, either goes on the Logo node, so the layout code need not know which
  // one is there.
  const Sprite logo = style.SpriteOf("NewGamePage", "logo");
  if (logo.Valid()) {
    panel->LogoTransform->AddComponent<Image>(logo)->raycastTarget = false;
  } else {
    auto* title = panel->LogoTransform->AddComponent<Text>(UiText("Home.Title", "Spider Solitaire"),
                                                           style.titleFont, 56);
    title->raycastTarget = false;
  }

  Node* content = body->CreateChild("Content");
  panel->ContenTransform = content;
  content->SetSizeDelta(kContentSize);
  const Sprite frame = style.SpriteOf("Setting", "panel_bg");
  auto* frameImage = content->AddComponent<Image>(frame);
  frameImage->sliced = frame.HasBorders();
  // Without the frame picture the plain Image gets an off-white colour, so the choices keep a
  // light ground.
  frameImage->color = frame.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.96f, 0.97f, 0.98f, 1};
  AddCaption(content, UiText("Home.Suits", "Suits"), 118, style);
  AddCaption(content, UiText("Home.Deals", "Deals"), -22, style);
  // Each row gives its column centres, its height and the size of one tab; suit tabs 158 wide at
  // steps of 170 leave 12 between them. The indices and the target names are parallel lists in
  // column order, so a tab moved in one list has to move in the other.
  panel->BuildTabs(content, {{-170, 0, 170}, 62, kTab}, {{-110, 110}, -80, kDealTab},
                   {{kOneSuit, kTwoSuits, kFourSuits},
                    {kRandom, kWinnable},
                    {"home.mode1", "home.mode2", "home.mode4"},
                    {"home.random", "home.winnable"}},
                   [panel](int index) { panel->OnClick(index); }, style);

  auto* play = TableButton::CreatePill(body, "BtnStar", UiText("Home.Play", "Play"),
                                       style.SpriteOf("Setting", "btn_green"), style.titleFont,
                                       {0, 0}, kWideButton);
  play->onRelease = [panel] { panel->OnClick(kPlay); };
  panel->BtnStarTransform = &play->GetNode();
  name("home.play", panel->BtnStarTransform);
  auto* resume = TableButton::CreatePill(body, "BtnContinue", UiText("Home.Continue", "Continue"),
                                         style.SpriteOf("Setting", "btn_blue"), style.titleFont,
                                         {0, 0}, kWideButton);
  resume->onRelease = [panel] { panel->OnClick(kContinue); };
  panel->BtnContinueTransform = &resume->GetNode();
  name("home.continue", panel->BtnContinueTransform);

  // The hand that points a new player at the play button.
  panel->GuideGo = panel->BtnStarTransform->CreateChild("Guide");
  panel->GuideGo->SetSizeDelta({96, 96});
  // Half the button's width plus 10 puts the hand's centre just past the right edge, at x = 190.
  // As a child of the play button it moves along with it in both layouts.
  panel->GuideGo->SetLocalPosition({kWideButton.x / 2 + 10, -34, 0});
  auto* hand = panel->GuideGo->AddComponent<Image>(style.SpriteOf("NewGamePage", "guide"));
  hand->raycastTarget = false;
  // With no picture the node is shrunk to nothing instead of showing a blank square; ShowPanel can
  // still switch it on and off.
  if (!hand->sprite.Valid()) panel->GuideGo->SetSizeDelta({0, 0});

  panel->IconRow = body->CreateChild("IconRow");
  struct Icon {
    const char* sprite;
    const char* key;
    const char* fallback;
    int index;
    const char* target;
  };
  const Icon icons[] = {{"btn_daily", "Home.Daily", "Daily Challenge", kDaily, "home.daily"},
                        {"btn_settings", "Home.Settings", "Settings", kSettings, "home.settings"},
                        {"btn_style", "Home.Style", "Style", kStyle, "home.style"},
                        {"icon_stats", "Home.Statistics", "Statistics", kStatistics, "home.statistics"}};
  const auto iconLabels = std::make_shared<TextSizeGroup>();
  for (int i = 0; i < 4; ++i) {
    const Icon& icon = icons[i];
    // The statistics icon, the last in the list, comes from the "Setting" pictures and the other
    // three from "NewGamePage". A new or reordered entry must keep this test right.
    const Sprite picture = i == 3 ? style.SpriteOf("Setting", icon.sprite)
                                  : style.SpriteOf("NewGamePage", icon.sprite);
    // The centres fall at -240, -80, 80 and 240, so the row is symmetric about its own node.
    auto* button = TableButton::CreateIcon(panel->IconRow, icon.target, UiText(icon.key, icon.fallback),
                                           picture, style.font, {-240.0f + 160.0f * i, 0}, kIcon);
    if (Node* label = button->GetNode().Find("Text")) {
      // 150 wide within a step of 160 keeps neighbouring labels 10 apart; a longer text shrinks,
      // and the shared group keeps the four labels at one size.
      label->SetSizeDelta({150, 30});
      label->GetComponent<Text>()->shrinkToFit = true;
    }
    button->ShareLabelSize(iconLabels);
    // The index is copied into the handler because icon refers to an array that is gone once Build
    // returns.
    button->onRelease = [panel, index = icon.index] { panel->OnClick(index); };
    name(icon.target, &button->GetNode());
    // Only the daily button gets the red point. RefreshDailyRedPoint uses the node without a null
    // check, so this entry has to stay in the list.
    if (icon.index == kDaily) {
      panel->DailyRedPointGo = button->GetNode().CreateChild("RedPoint");
      panel->DailyRedPointGo->SetSizeDelta({22, 22});
      panel->DailyRedPointGo->SetLocalPosition({kIcon / 2 - 8, kIcon / 2 - 8, 0});
      auto* dot = panel->DailyRedPointGo->AddComponent<Image>(style.SpriteOf("NewGamePage", "red_point"));
      dot->color = dot->sprite.Valid() ? Rgba{1, 1, 1, 1} : Rgba{0.9f, 0.15f, 0.15f, 1};
      dot->raycastTarget = false;
    }
  }
  node->SetActive(false);
  Instance = panel;
  return node;
}

// Returns nullptr when there is no panel and none could be created. FromSource is set after
// ShowPanel, so code running inside ShowPanel does not see the new source yet.
HomePagePanel* HomePagePanel::Open(PanelFromSource from) {
  if (!Instance && PanelLayer::Instance) {
    PanelLayer::Instance->CreateFromTemplate(Path, PanelLayer::Instance->UiParent());
  }
  if (!Instance) return nullptr;
  Instance->ShowPanel();
  Instance->FromSource = from;
  return Instance;
}

bool HomePagePanel::Shown() const { return GetNode().ActiveSelf(); }

// May run again while the panel is already up: statusBarAsked_ keeps the status bar from being
// asked for a second time, so one Hide later balances one Show.
void HomePagePanel::ShowPanel() {
  GetNode().SetAsLastSibling();
  RefreshVegas();
  RefreshWinDeal();
  RefreshDailyRedPoint();
  SetScreenChangeEvent();
  if (!statusBarAsked_ && PanelLayer::Instance) {
    PanelLayer::Instance->StatusBar().Show();
    statusBarAsked_ = true;
  }
  // The hand is only for players not yet marked as OlderPlayer, the same test that makes Play
  // start the guided game.
  GuideGo->SetActive(!AppStatisticsData::Instance().OlderPlayer);
  RegisterBackKey("HomePagePanel");
  BtnContinueTransform->SetActive(AppGameData::Instance().GameContinue);
  DeviceChangeOnOnScreenChange();  // the continue button decides where play goes
}

void HomePagePanel::HidePanel() {
  // A second call ends here, so nothing is unregistered twice.
  if (!Shown()) return;
  CancelScreenChangeEvent();
  if (statusBarAsked_ && PanelLayer::Instance) PanelLayer::Instance->StatusBar().Hide();
  statusBarAsked_ = false;
  GetNode().SetActive(false);
  UnRegisterBackKey("HomePagePanel");
  ClearFromSource();
}

bool HomePagePanel::OnBackKeyPressed(const std::string&) { return false; }

void HomePagePanel::OnClick(int index) {
  PlayBtnClick();
  APPGlobalSetting& settings = APPGlobalSetting::Instance();
  PanelLayer* layer = PanelLayer::Instance;
  switch (index) {
    // Continuing only takes the panel away; GameContinue stays as it was and no game is started.
    case kContinue: HidePanel(); break;
    case kPlay: Play(); break;
    case kSettings: if (layer) layer->Open("SettingPanel", PanelFromSource::HomePanel); break;
    case kStyle: if (layer) layer->Open("StylePanel", PanelFromSource::HomePanel); break;
    case kDaily: OpenDaily(); break;
    case kStatistics: if (layer) layer->Open("StatisticsPanel", PanelFromSource::HomePanel); break;
    // The setting is written before the refresh, because RefreshVegas is handed no value. Choosing
    // a tab starts no game.
    case kTwoSuits: settings.PlayCardMode = 2; RefreshVegas(); break;
    case kFourSuits: settings.PlayCardMode = 4; RefreshVegas(); break;
    case kOneSuit: settings.PlayCardMode = 1; RefreshVegas(); break;
    case kRandom: settings.WinDeal = false; RefreshWinDeal(); break;
    case kWinnable: settings.WinDeal = true; RefreshWinDeal(); break;
    default: break;
  }
}

// Without a table page nothing happens and the panel stays open. Otherwise the panel is hidden
// before a game or the welcome starts.
void HomePagePanel::Play() {
  NewGamePage* page = NewGamePage::Instance;
  if (!page) return;
  AppStatisticsData& statistics = AppStatisticsData::Instance();
  // A new player gets the guided game whatever deal kind is chosen: WinDeal is not looked at on
  // this path.
  if (!statistics.OlderPlayer) {
    statistics.NeedGuide = false;
    HidePanel();
    // The welcome starts the guided game; without it the guided game starts at once.
    if (!FirstGamePanel::Open(PanelFromSource::HomePanel)) GameStarts::StartGuidedGame(*page);
    return;
  }
  statistics.ShowGuide = false;
  // The waiting game is given up here, so the continue button is not offered for it the next time
  // the panel shows.
  AppGameData::Instance().GameContinue = false;
  HidePanel();
  if (APPGlobalSetting::Instance().WinDeal) {
    GameStarts::StartWinDealGame(*page, true);
  } else {
    GameStarts::NewGame(*page);
  }
}

void HomePagePanel::OpenDaily() {
  // The calendar checks the network time itself and says so when it has none.
  if (PanelLayer::Instance) PanelLayer::Instance->Open("DailyChallengePanel", PanelFromSource::HomePanel);
}

void HomePagePanel::RefreshVegas() {
  MarkMode();
}

void HomePagePanel::RefreshWinDeal() { MarkDeal(); }

void HomePagePanel::RefreshDailyRedPoint() {
  // With no PanelLayer to ask, the point stays hidden.
  bool due = false;
  if (PanelLayer::Instance) due = PanelLayer::Instance->DailyReminderDue();
  DailyRedPointGo->SetActive(due);
}

// Places everything anew for the current orientation, and must set each scale in both branches,
// since the other orientation may have left its own behind.
void HomePagePanel::DeviceChangeOnOnScreenChange() {
  BasePopupPanel::DeviceChangeOnOnScreenChange();
  const bool resume = AppGameData::Instance().GameContinue;
  if (Landscape()) {
    Body->SetLocalScale({1, 1, 1});
    LogoTransform->SetLocalPosition({0, 220, 0});
    // On a screen nearer to square the choices move in from the left edge and the buttons
    // beside them keep their distance.
    const float contentX = std::max(-270.0f, -GetNode().RectSize().x / 2 + kContentSize.x / 2 + 30);
    // The buttons stay 491 to the right of the choices. At a width of 1100 contentX is -550 + 280
    // + 30 = -240 and buttonsX is 251; from 1160 up they rest at -270 and 221.
    const float buttonsX = 221 + (contentX + 270);
    ContenTransform->SetLocalPosition({contentX, -50, 0});
    // Play moves up to make room for the continue button below it, or stands alone nearer the
    // middle.
    BtnStarTransform->SetLocalPosition({buttonsX, resume ? 30.0f : -19.0f, 0});
    if (resume) BtnContinueTransform->SetLocalPosition({buttonsX, -122, 0});
    IconRow->SetLocalPosition({buttonsX, -276, 0});
    IconRow->SetLocalScale({0.85f, 0.85f, 1});
  } else {
    // The places of the reference layout, drawn smaller as a whole on a lower screen; the
    // icon row comes up into the room there is.
    const float half = GetNode().RectSize().y / 2;
    // The size comes from the panel's own node, which is not scaled; measuring Body instead would
    // feed the scale back into itself.
    const float k = PortraitScale(2 * half);
    Body->SetLocalScale({k, k, 1});
    LogoTransform->SetLocalPosition({0, 343, 0});
    ContenTransform->SetLocalPosition({0, 0, 0});
    BtnStarTransform->SetLocalPosition({0, -244, 0});
    if (resume) BtnContinueTransform->SetLocalPosition({0, -397, 0});
    // Body is scaled by k, so half / k is the half height in its own units. With half = 640 the
    // row stands at -540; with half = 500 that quotient is 586 and the row comes up to -501.
    IconRow->SetLocalPosition({0, std::max(kIconRowY, kIconRowRise - half / k), 0});
    IconRow->SetLocalScale({1, 1, 1});
  }
}

// A panel destroyed while shown has not been through HidePanel, so its status bar request is given
// back here.
void HomePagePanel::OnDestroy() {
  if (statusBarAsked_ && PanelLayer::Instance) PanelLayer::Instance->StatusBar().Hide();
  BasePopupPanel::OnDestroy();
  if (Instance == this) Instance = nullptr;
}

}  // namespace tessaly
