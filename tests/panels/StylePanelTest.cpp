// The style panel over a real table: its pages, their markers and content heights, the theme
// tiles and the preview.

#include "GamePanelsFixture.h"
#include "online/WorldmapManager.h"
#include "panels/PreviewPageItem.h"
#include "panels/StyleItemPages.h"
#include "panels/StylePanel.h"
#include "panels/PanelPopupHelper.h"
#include "panels/TaskCompletePanel.h"
#include "panels/WorldmapItem.h"
#include "panels/WorldmapSubpanel.h"
#include "records/APPGlobalSetting.h"
#include "records/AppStatisticsData.h"
#include "records/RecordStorage.h"
#include "scene/Image.h"
#include "scene/Text.h"

namespace tessaly::test {
namespace {

// Registers both panels as templates on the layer and wires a WorldmapManager to the test table.
// Tests then tap nodes by name or call handlers directly, and read the outcome from the panel's
// dump and from the shared settings and statistics.
class StylePanelTest : public GamePanelsFixture {
 protected:
  explicit StylePanelTest(SizeI screen = {720, 1280}) : GamePanelsFixture(screen) {
    PanelStyle style;
    // The style is captured by value because the template outlives this constructor's local
    // variable.
    layer->RegisterTemplate(StylePanel::Path, [style](Node* p) { return StylePanel::Build(p, style); });
    WorldmapManager::Services services;
    services.server = {&table.Platform().Web(), "http://127.0.0.1:9/", [] { return std::int64_t{0}; }};
    services.statistics = []() -> AppStatisticsData& { return AppStatisticsData::Instance(); };
    // The explicit reference return types matter here and for the statistics: without them the
    // lambdas would return copies. Config is read through the fixture, so a value set later is
    // seen on the next call.
    services.config = [this]() -> const std::optional<ServerConfigData>& { return config; };
    // A fixed time keeps anything that depends on the day from varying with the date of the run.
    services.now = [] { return *DateTime::FromParts(2031, 3, 7, 20); };
    // The argument is ignored: completion only queues the panel by kind, and the tests check
    // through curThemeIndex which theme it announces.
    services.showTaskCompletion = [](int) {
      PanelPopupHelper::Instance->AddPopupPanel(PopupPanelDetail::TaskCompletePanel);
    };
    layer->RegisterTemplate(TaskCompletePanel::Path, [style](Node* p) { return TaskCompletePanel::Build(p, style); });
    worldmap = table.GetScene().CreateRoot("Online")->AddComponent<WorldmapManager>(services);
    RecordStorage::SetPreferenceStore(&table.Platform().Preferences());
  }
  // The store set in the constructor is a static pointer into this fixture's platform, so it has
  // to be cleared before the base class is torn down.
  ~StylePanelTest() override { RecordStorage::SetPreferenceStore(nullptr); }
  StylePanel* Open() {
    StylePanel* panel = StylePanel::Open(PanelFromSource::HomePanel);
    table.Frames(1);
    return panel;
  }
  // A page of another type comes back as null and the index is not range checked, so callers must
  // name the type that really sits at that index.
  template <class Page>
  Page* PageOf(StylePanel* panel, int index) {
    return dynamic_cast<Page*>(panel->StyleSubPanels[static_cast<std::size_t>(index)]);
  }
  // Goes through Instance, so a style panel must have been opened first.
  nlohmann::json Style() { return StylePanel::Instance->Dump(); }
  // Six tasks; locations 2 to 5 come from the server.
  void SixTasks() {
    std::vector<TaskItem> tasks;
    // The fourth field runs 2, 5, 8, 11, 14, 17. Tests fill the list before Open, so the panel is
    // built from all six.
    for (int i = 0; i < 6; ++i) tasks.push_back({i, i, 4, 2 + 3 * i, 1});
    worldmap->TaskItemList = tasks;
  }

  std::optional<ServerConfigData> config;
  WorldmapManager* worldmap = nullptr;
};

// Starts in landscape instead of being turned by Resize, so the first layout is already the wide
// one.
class StylePanelLandscapeTest : public StylePanelTest {
 protected:
  StylePanelLandscapeTest() : StylePanelTest({1280, 720}) {}
};

TEST_F(StylePanelTest, EachPageWritesAndMarksTheChosenItem) {
  APPGlobalSetting& settings = APPGlobalSetting::Instance();
  StylePanel* panel = Open();
  ASSERT_TRUE(Tap("style.tab 3"));
  ASSERT_TRUE(Tap("style.item 2"));
  EXPECT_EQ(settings.FaceCardIndex, 3) << "the third face item is style 3";
  ASSERT_TRUE(Tap("style.tab 2"));
  ASSERT_TRUE(Tap("style.item 7"));
  EXPECT_EQ(settings.BackCardIndex, 7);
  ASSERT_TRUE(Tap("style.tab 1"));
  ASSERT_TRUE(Tap("style.item 4"));
  EXPECT_EQ(settings.CardBackgroundIndex, 4);
  // One entry per page, holding item positions and not style numbers: the face page reports 2
  // although FaceCardIndex is 3. The first page has nothing chosen, hence -1.
  EXPECT_EQ(Style()["chosen"], (nlohmann::json{-1, 4, 7, 2}));
  EXPECT_EQ(Style()["tab"], 1);
  EXPECT_EQ(panel->StyleSubPanels[1]->ChosenItem(), 4);
}

TEST_F(StylePanelTest, AThemeInUseLeavesTheClassicBackgroundsUnmarkedUntilOneIsChosen) {
  // Themes share this setting with the classic backgrounds and are numbered from 2000, so 2001 is
  // tile 1. Choosing background 4 below overwrites it, which is why only one of the two pages can
  // carry a mark.
  APPGlobalSetting::Instance().CardBackgroundIndex = 2001;
  AppStatisticsData::Instance().TaskCurrentIndex = 2;
  StylePanel* panel = Open();
  EXPECT_EQ(Style()["tiles"][1]["state"], "inuse");
  panel->ClickStyleSubPanels(StylePanel::kClassicBackgrounds);
  auto* classic = PageOf<ClassicBackgroundSubpanel>(panel, StylePanel::kClassicBackgrounds);
  EXPECT_FALSE(classic->SelectImage->ActiveSelf());
  classic->ClickBackground(4);
  // ActiveInHierarchy also requires every parent to be active, so this proves the mark is on a
  // page that is showing. The single marker image is moved under the chosen item.
  EXPECT_TRUE(classic->SelectImage->ActiveInHierarchy());
  EXPECT_EQ(classic->SelectImage->Parent(), classic->BackgroundList[4]);
  panel->ClickStyleSubPanels(StylePanel::kThemeMap);
  EXPECT_EQ(Style()["tiles"][1]["state"], "unlocked") << "the tile lost its in-use mark";
}

TEST_F(StylePanelTest, ContentHeightsFollowTheGridOfEachOrientation) {
  SixTasks();
  StylePanel* panel = Open();
  auto* map = panel->WorldmapSubpanel_;
  EXPECT_EQ(map->totalcount, 6);
  // Six tasks fill seven cells, one more than totalcount. Two columns need 4 rows, 4 * 305 + 15 =
  // 1235; the three landscape columns below need 3 rows, which gives 930.
  EXPECT_FLOAT_EQ(map->ContentHeight(), 1235) << "ceil(7 / 2) rows of 305, plus 15";
  EXPECT_FLOAT_EQ(PageOf<StylePage>(panel, 1)->ContentHeight(), 4 * 218);
  EXPECT_FLOAT_EQ(PageOf<StylePage>(panel, 2)->ContentHeight(), 5 * 215);
  Resize(1280, 720);
  EXPECT_FLOAT_EQ(map->ContentHeight(), 3 * 305 + 15) << "ceil(7 / 3) rows";
  EXPECT_FLOAT_EQ(PageOf<StylePage>(panel, 1)->ContentHeight(), 3 * 218);
  EXPECT_FLOAT_EQ(PageOf<StylePage>(panel, 2)->ContentHeight(), 4 * 215);
  EXPECT_EQ(PageOf<StylePage>(panel, 2)->Columns(), 5);
}

TEST_F(StylePanelTest, WithoutThumbnailsOnlyTheBuiltInThemesHaveTiles) {
  SixTasks();
  // A tile is unlocked when its index is below this count, so with 1 the first tile is open and
  // the second still locked.
  AppStatisticsData::Instance().TaskCurrentIndex = 1;
  Open();
  const nlohmann::json tiles = Style()["tiles"];
  // Fatal on a mismatch, because indexing a const json array past its end is undefined.
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0]["state"], "unlocked");
  EXPECT_EQ(tiles[1]["state"], "locked");
}

TEST_F(StylePanelTest, ALockedTileIsGreyAndNamesItsTarget) {
  StylePanel* panel = Open();
  WorldmapItem* tile = panel->WorldmapSubpanel_->LocationBgItemList[1];
  EXPECT_TRUE(tile->LockGo->ActiveSelf());
  EXPECT_FALSE(tile->UnlockGo->ActiveSelf());
  EXPECT_LT(tile->Img->color.r, 1.0f);
  EXPECT_NE(tile->ConditionText->GetText().find('5'), std::string::npos);
  // The tap itself succeeds, so the tile does receive it; only the preview stays closed.
  ASSERT_TRUE(Tap("style.item 1"));
  EXPECT_FALSE(panel->Preview->Shown()) << "a locked tile opens nothing";
}

TEST_F(StylePanelTest, TheBackKeyClosesThePreviewFirstThenThePanelWhichSaves) {
  AppStatisticsData::Instance().TaskCurrentIndex = 2;
  StylePanel* panel = Open();
  ASSERT_TRUE(Tap("style.item 0"));
  ASSERT_TRUE(panel->Preview->Shown());
  EXPECT_EQ(Style()["preview"], 2000);
  Back();
  EXPECT_FALSE(panel->Preview->Shown());
  EXPECT_TRUE(panel->Shown());
  ASSERT_TRUE(Tap("style.item 0"));
  ASSERT_TRUE(Tap("style.preview.use"));
  EXPECT_FALSE(panel->Preview->Shown());
  EXPECT_EQ(APPGlobalSetting::Instance().CardBackgroundIndex, 2000);
  EXPECT_EQ(Style()["tiles"][0]["state"], "inuse");
  // Using a theme changes the settings in memory at once, while LoadOrCreate reads the stored
  // record. The two differ until the Back below closes the panel.
  EXPECT_NE(RecordStorage::LoadOrCreate<APPGlobalSetting>()->CardBackgroundIndex, 2000)
      << "not saved before the panel closes";
  Back();
  EXPECT_FALSE(panel->Shown());
  EXPECT_EQ(RecordStorage::LoadOrCreate<APPGlobalSetting>()->CardBackgroundIndex, 2000);
  EXPECT_TRUE(layer->Screens().empty());
}

TEST_F(StylePanelTest, ThumbnailsAndPreviewPicturesAreHeldOnlyWhileShown) {
  AppStatisticsData::Instance().TaskCurrentIndex = 2;
  StylePanel* panel = Open();
  EXPECT_EQ(panel->WorldmapSubpanel_->PicturesHeld(), 2u) << "the two built-in thumbnails";
  ASSERT_TRUE(Tap("style.item 1"));
  EXPECT_EQ(panel->Preview->PicturesHeld(), 1u);
  Resize(1280, 720);
  EXPECT_EQ(panel->Preview->PicturesHeld(), 1u) << "the other orientation's picture replaces it";
  Back();
  EXPECT_EQ(panel->Preview->PicturesHeld(), 0u);
  Back();
  EXPECT_EQ(panel->WorldmapSubpanel_->PicturesHeld(), 0u);
  Open();
  // The pointer from the first opening is used again, so this also relies on the panel being kept
  // and reused after it closes.
  EXPECT_EQ(panel->WorldmapSubpanel_->PicturesHeld(), 2u) << "loaded again on the next opening";
}

TEST_F(StylePanelLandscapeTest, ThePreviewPlacesItsSampleCardsForTheOrientation) {
  AppStatisticsData::Instance().TaskCurrentIndex = 1;
  StylePanel* panel = Open();
  // Takes the theme number, not the tile index. The one finished task set above unlocks this first
  // theme.
  panel->WorldmapSubpanel_->ClickWorldmapItem(2000);
  table.Frames(1);
  PreviewPageItem* preview = panel->Preview;
  EXPECT_FLOAT_EQ(preview->PreviewCardsRect->LocalPosition().x, -100);
  EXPECT_FLOAT_EQ(preview->PreviewCardbackRect->LocalPosition().x, 350);
  Resize(720, 1280);
  EXPECT_FLOAT_EQ(preview->PreviewCardsRect->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(preview->PreviewCardbackRect->LocalPosition().y, 250);
}

TEST_F(StylePanelTest, TwoTasksCompletedAtOnceAreAnnouncedOneAfterAnother) {
  AppStatisticsData& statistics = AppStatisticsData::Instance();
  // Five games meet the targets of both built-in tasks, 2 and 5, yet each check advances
  // TaskCurrentIndex by one only.
  statistics.DailyGameCount = 5;
  ASSERT_TRUE(worldmap->UpdateTaskProcess(TaskType::DailyGame));
  EXPECT_EQ(statistics.TaskCurrentIndex, 1) << "one task at a time";
  table.Seconds(1.5f);
  ASSERT_TRUE(TaskCompletePanel::Instance);
  EXPECT_EQ(TaskCompletePanel::Instance->curThemeIndex, 0);
  EXPECT_EQ(layer->Screens(), std::vector<std::string>{"TaskCompletePanel"});
  ASSERT_TRUE(Tap("task.close"));
  // Half a second after the close is too early for the next check; the further 1.5 seconds let it
  // run and bring up the second panel.
  table.Seconds(0.5f);
  EXPECT_EQ(statistics.TaskCurrentIndex, 1) << "the next is checked once the first has gone";
  table.Seconds(1.5f);
  ASSERT_TRUE(TaskCompletePanel::Instance);
  EXPECT_EQ(TaskCompletePanel::Instance->curThemeIndex, 1);
  EXPECT_EQ(statistics.TaskCurrentIndex, 2);
  Back();
  table.Seconds(1.5f);
  EXPECT_FALSE(TaskCompletePanel::Instance) << "no third task to announce";
  EXPECT_FALSE(PanelPopupHelper::Instance->IsPopupPanel);
  EXPECT_EQ(PanelPopupHelper::Instance->QueuedCount(), 0);
  EXPECT_TRUE(layer->Screens().empty());
}

TEST_F(StylePanelTest, TheTaskPanelPreviewsAndUsesItsTheme) {
  // Two games complete the first task only, so a single panel is queued.
  AppStatisticsData::Instance().DailyGameCount = 2;
  ASSERT_TRUE(worldmap->UpdateTaskProcess(TaskType::DailyGame));
  table.Seconds(1.5f);
  TaskCompletePanel* panel = TaskCompletePanel::Instance;
  ASSERT_TRUE(panel);
  ASSERT_TRUE(Tap("task.preview"));
  EXPECT_TRUE(panel->PreviewItem->Shown());
  Back();
  EXPECT_FALSE(panel->PreviewItem->Shown()) << "the back key closes the preview first";
  EXPECT_FALSE(panel->Leaving());
  ASSERT_TRUE(Tap("task.preview"));
  ASSERT_TRUE(Tap("task.preview.use"));
  EXPECT_EQ(APPGlobalSetting::Instance().CardBackgroundIndex, 2000);
  EXPECT_TRUE(panel->Leaving());
  table.Seconds(1);
  // Checked through Instance and not the local pointer, since the panel may be gone once its exit
  // has run.
  EXPECT_FALSE(TaskCompletePanel::Instance);
  EXPECT_FALSE(PanelPopupHelper::Instance->IsPopupPanel);
}

TEST_F(StylePanelTest, ClosingDuringTheEntranceStillLetsTheQueueGoOn) {
  AppStatisticsData::Instance().DailyGameCount = 2;
  ASSERT_TRUE(worldmap->UpdateTaskProcess(TaskType::DailyGame));
  // Three frames are enough for the panel to exist but not for its entrance to finish, so Back
  // arrives in the middle of it.
  table.Frames(3);
  ASSERT_TRUE(TaskCompletePanel::Instance);
  Back();
  Back();  // a second press while it leaves changes nothing
  table.Seconds(1);
  EXPECT_FALSE(TaskCompletePanel::Instance);
  EXPECT_FALSE(PanelPopupHelper::Instance->IsPopupPanel);
  EXPECT_EQ(AppStatisticsData::Instance().TaskCurrentIndex, 1);
}

}  // namespace
}  // namespace tessaly::test
