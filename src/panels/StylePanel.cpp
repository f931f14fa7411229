/*
 * Runs the style panel: a title bar, a row of tabs and a well in which one page is active at a
 * time. Build makes the frame and the theme page; the three classic pages wait for the first
 * ShowAllPanel. Each screen change lays out the frame and then every page, so switching tabs only
 * swaps the active page and refreshes it. Hide undoes what opening set up: it saves the settings,
 * frees the pictures and gives back the status bar request.
 */
#include "panels/StylePanel.h"

#include "game/table/ScreenLayout.h"
#include "game/table/TableButton.h"
#include "panels/PageParts.h"
#include "panels/PanelLayer.h"
#include "panels/PreviewPageItem.h"
#include "panels/StyleItemPages.h"
#include "panels/WorldmapItem.h"
#include "panels/WorldmapSubpanel.h"
#include "records/APPGlobalSetting.h"
#include "records/AppStatisticsData.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Text.h"

namespace tessaly {

StylePanel* StylePanel::Instance = nullptr;

namespace {

using PageParts::Ui;

constexpr float kTopGap = 20;
constexpr float kLongScreenTopGap = 70;
constexpr float kTabHeight = 72;
constexpr float kTabGap = 16;
constexpr float kBottomGap = 24;
constexpr Rgba kWell{0.95f, 0.96f, 0.98f, 1};

// The order must match the page indices, because tab i opens StyleSubPanels[i].
std::vector<std::string> TabLabels() {
  return {Ui("StyleSetting.Themes", "Themes"), Ui("StyleSetting.Background", "Backgrounds"),
          Ui("StyleSetting.CardBack", "Card Backs"), Ui("StyleSetting.CardFace", "Card Faces")};
}

}  // namespace

Node* StylePanel::Build(Node* parent, const PanelStyle& style) {
  Node* node = PageParts::Page(parent, "StylePanel");
  auto* panel = node->AddComponent<StylePanel>();
  // Kept because CreatePages needs the style on the first opening, after Build has returned.
  panel->style_ = style;
  PanelLayer* layer = PanelLayer::Instance;

  panel->TopbgRectTransform = PageParts::TitleBar(node, Ui("StyleSetting.Title", "Style"), 720, style);
  // Anchored to the top centre, so the negative y values in Layout measure down from the top edge.
  panel->TopbgRectTransform->SetAnchors({0.5f, 1}, {0.5f, 1});
  TableButton* close = PageParts::CloseButton(panel->TopbgRectTransform, 720, style);
  close->onRelease = [panel] { panel->Hide(); };
  if (layer) layer->NameTarget("style.close", &close->GetNode());
  Node* crown = panel->TopbgRectTransform->CreateChild("Crown");
  crown->SetSizeDelta({56, 49});
  crown->AddComponent<Image>(style.SpriteOf("DailyChallenge", "crown"))->raycastTarget = false;
  panel->CrownCountText = PageParts::Label(panel->TopbgRectTransform, "CrownCount", "0", {0, 0}, {90, 50}, 34,
                                           style.titleFont, {1, 1, 1, 1});
  panel->CrownCountText->hAlign = Text::HAlign::Left;

  panel->tabRow_ = node->CreateChild("Tabs");
  panel->tabRow_->SetAnchors({0.5f, 1}, {0.5f, 1});
  panel->tabRow_->SetSizeDelta({720, kTabHeight});
  panel->tabs_ = GameChoices::BuildRow(panel->tabRow_, "Tab", TabLabels(), {0, 0, 0, 0}, 0, {160, kTabHeight}, style);
  for (int i = 0; i < kPageCount; ++i) {
    TableButton* tab = panel->tabs_.buttons[static_cast<std::size_t>(i)];
    tab->onRelease = [panel, i] { panel->ClickStyleSubPanels(i); };
    if (layer) layer->NameTarget("style.tab " + std::to_string(i), &tab->GetNode());
  }

  // A plain well, so the pages' scrolling edge is exactly its edge at every scale.
  panel->SubpanelParent = node->CreateChild("SubpanelParent");
  panel->SubpanelParent->SetAnchors({0.5f, 0}, {0.5f, 1});
  panel->SubpanelParent->AddComponent<Image>()->color = kWell;
  panel->Preview = PreviewPageItem::Build(node, "style.preview", style);
  // The preview is built first because this page takes it. The other entries of StyleSubPanels
  // stay empty until CreatePages, hence the null checks in the layout pass and in Dump.
  panel->WorldmapSubpanel_ = WorldmapSubpanel::Build(panel->SubpanelParent, panel->Preview, style);
  panel->StyleSubPanels[kThemeMap] = panel->WorldmapSubpanel_;
  // ShowAllPanel returns at once on an active panel, so building it active would make the first
  // opening skip CreatePages and the layout.
  node->SetActive(false);
  Instance = panel;
  return node;
}

// Build sets Instance while the template is created. Without a panel layer there is nothing to
// create it on, and the result is null. Opening a panel already on show only updates its source.
StylePanel* StylePanel::Open(PanelFromSource from) {
  if (!Instance && PanelLayer::Instance) {
    PanelLayer::Instance->CreateFromTemplate(Path, PanelLayer::Instance->UiParent());
  }
  if (!Instance) return nullptr;
  Instance->ShowAllPanel();
  Instance->FromSource = from;
  return Instance;
}

bool StylePanel::Shown() const { return GetNode().ActiveSelf(); }

void StylePanel::CreatePages() {
  Node* parent = SubpanelParent;
  StyleSubPanels[kClassicBackgrounds] = ClassicBackgroundSubpanel::Build(parent, style_);
  StyleSubPanels[kCardBacks] = CardbackSubpanel::Build(parent, style_);
  StyleSubPanels[kCardFaces] = CardFaceSubpanel::Build(parent, style_);
  Preview->GetNode().SetAsLastSibling();
}

void StylePanel::ShowAllPanel() {
  if (Shown()) return;
  CrownCountText->SetText(std::to_string(AppStatisticsData::Instance().DailyGameCount));
  GetNode().SetAsLastSibling();
  RegisterBackKey("StylePanel");
  // The flag is cleared at the end of the first layout pass, not here, so the pages are built
  // before that pass and not again.
  if (firstOpenPanel) CreatePages();
  for (int i = 0; i < kPageCount; ++i) StyleSubPanels[static_cast<std::size_t>(i)]->GetNode().SetActive(i == showPanel);
  SetScreenChangeEvent();  // lays every page out
  RefreshPage(showPanel);
  // The requests are counted, so the flag keeps it to one Show per opening, matched by one Hide in
  // Hide or OnDestroy.
  if (!statusBarAsked_ && PanelLayer::Instance) {
    PanelLayer::Instance->StatusBar().Show();
    statusBarAsked_ = true;
  }
  ColourTabs();
}

void StylePanel::Hide() {
  if (!Shown()) return;
  CancelScreenChangeEvent();
  if (statusBarAsked_ && PanelLayer::Instance) PanelLayer::Instance->StatusBar().Hide();
  statusBarAsked_ = false;
  if (Preview->Shown()) Preview->Hide();
  GetNode().SetActive(false);
  UnRegisterBackKey("StylePanel");
  // The classic pages only assign to the record on a tap; their choices are saved here, once per
  // closing.
  APPGlobalSetting::Instance().SaveData();
  WorldmapSubpanel_->ReleaseThumbnails();
  for (StylePage* page : StyleSubPanels) page->ReleasePictures();
  ClearFromSource();
}

bool StylePanel::OnBackKeyPressed(const std::string&) {
  Hide();
  return false;
}

void StylePanel::ClickStyleSubPanels(int index) {
  if (index < 0 || index >= kPageCount) return;
  StyleSubPanels[static_cast<std::size_t>(showPanel)]->GetNode().SetActive(false);
  showPanel = index;
  StyleSubPanels[static_cast<std::size_t>(showPanel)]->GetNode().SetActive(true);
  RefreshPage(showPanel);
  ColourTabs();
}

void StylePanel::RefreshPage(int index) {
  StylePage* page = StyleSubPanels[static_cast<std::size_t>(index)];
  page->LoadPictures();
  // The pictures are loaded before the page is refreshed. Only the backgrounds page gets the
  // marker's pop on being shown.
  page->ResetData(index == kClassicBackgrounds);
  page->NameItems();
}

void StylePanel::ColourTabs() { GameChoices::Mark(tabs_, showPanel); }

// Does nothing while another page shows; RefreshPage runs the theme page's ResetData when its tab
// is next opened.
void StylePanel::ThemesChanged() {
  if (Shown() && CheckMapSubPanel()) WorldmapSubpanel_->RefreshAllDataInfo(true);
}

void StylePanel::DeviceChangeOnOnScreenChange() {
  BasePopupPanel::DeviceChangeOnOnScreenChange();
  // Must come before the pages: their views stretch with the well, and the grids are computed from
  // the views' size.
  Layout();
  // The pages exist from the first opening on, so every pass lays all of them out.
  for (StylePage* page : StyleSubPanels) {
    if (page) page->ScreenChangeCall(!Landscape());
  }
  firstOpenPanel = false;
}

void StylePanel::Layout() {
  const bool landscape = Landscape();
  const float width = landscape ? 990 : 720;
  const bool longPortrait = !landscape && ScreenLayout::IsLongScreen(GetScene().ScreenSize());
  const float top = longPortrait ? kLongScreenTopGap : kTopGap;
  TopbgRectTransform->SetSizeDelta({width, PageParts::kBarHeight});
  TopbgRectTransform->SetAnchoredPosition({0, -top - PageParts::kBarHeight / 2});
  if (Node* closeButton = TopbgRectTransform->Find("BtnClose")) closeButton->SetLocalPosition({width / 2 - 60, 0, 0});
  if (Node* title = TopbgRectTransform->Find("Title")) title->SetSizeDelta({width - 360, 80});
  TopbgRectTransform->Find("Crown")->SetLocalPosition({-width / 2 + 60, 0, 0});
  CrownCountText->GetNode().SetLocalPosition({-width / 2 + 138, 0, 0});

  const float tabsTop = top + PageParts::kBarHeight + kTabGap;
  tabRow_->SetSizeDelta({width, kTabHeight});
  tabRow_->SetAnchoredPosition({0, -tabsTop - kTabHeight / 2});
  // Keeps 20 free at both ends. At a width of 720 each of the four tabs gets 170, the first
  // centred at -255 and drawn 162 wide.
  const float tabWidth = (width - 40) / kPageCount;
  for (int i = 0; i < kPageCount; ++i) {
    Node& tab = tabs_.buttons[static_cast<std::size_t>(i)]->GetNode();
    tab.SetLocalPosition({-width / 2 + 20 + tabWidth * (static_cast<float>(i) + 0.5f), 0, 0});
    tab.SetSizeDelta({tabWidth - 8, kTabHeight});
    if (Node* label = tab.Find("Text")) label->SetSizeDelta({tabWidth - 24, kTabHeight});
  }
  tabs_.marker->SetSizeDelta({tabWidth - 8, kTabHeight});

  const float pagesTop = tabsTop + kTabHeight + kTabGap;
  // The well is anchored to the panel's top and bottom, so its height is the panel's minus both
  // gaps, and the shift makes up for their difference. With pagesTop at 200 in a panel 1000 high,
  // it is 776 high and moves down 88, ending 24 above the bottom.
  SubpanelParent->SetSizeDelta({width, -(pagesTop + kBottomGap)});
  SubpanelParent->SetAnchoredPosition({0, (kBottomGap - pagesTop) / 2});
}

nlohmann::json StylePanel::Dump() const {
  nlohmann::json chosen = nlohmann::json::array();
  // One entry per tab, in tab order; -1 stands for a page not yet built or one with nothing
  // marked.
  for (const StylePage* page : StyleSubPanels) chosen.push_back(page ? page->ChosenItem() : -1);
  nlohmann::json tiles = nlohmann::json::array();
  for (const WorldmapItem* tile : WorldmapSubpanel_->LocationBgItemList) {
    tiles.push_back({{"task", tile->taskId},
                     {"location", tile->_locationIndex},
                     {"state", WorldmapItem::StateName(tile->GetState())}});
  }
  return {{"tab", showPanel},
          {"chosen", chosen},
          {"tiles", tiles},
          {"preview", Preview->Shown() ? Preview->bgIndex : -1}};
}

void StylePanel::OnDestroy() {
  // Covers a panel destroyed while open; after Hide the flag is already false, so the request
  // isn't given back twice.
  if (statusBarAsked_ && PanelLayer::Instance) PanelLayer::Instance->StatusBar().Hide();
  BasePopupPanel::OnDestroy();
  // Leaves the pointer alone if another panel has taken it over.
  if (Instance == this) Instance = nullptr;
}

}  // namespace tessaly
