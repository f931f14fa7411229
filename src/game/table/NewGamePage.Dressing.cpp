/*
 * Supplies the table's pictures: the artwork source, card faces and backs, the background and the
 * plates. Card pictures are looked up from the current settings on each call, so the refresh
 * methods only need to ask every card to redraw. RefreshBackground either shows a resource picture
 * at once or tries a theme, and a theme that is not ready is polled by a routine until it arrives.
 * ShowBackground is where each picture ends up, and it calls FitBackground to size it.
 * ChooseArtwork must have set artwork_ before pictures are requested.
 */
#include "game/table/NewGamePage.h"

#include <algorithm>

#include "game/table/GeneratedCardArtwork.h"
#include "game/table/PokerCard.h"
#include "game/table/ResourcesHelperArtwork.h"
#include "platform/Log.h"
#include "records/APPGlobalSetting.h"
#include "resources/TableDressing.h"
#include "scene/Canvas.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/RoutineWaits.h"

namespace tessaly {

namespace {
constexpr Rgba kFelt{0.10f, 0.40f, 0.24f, 1};
}  // namespace

void NewGamePage::ChooseArtwork() {
  // An artwork already chosen is kept, and without a renderer artwork_ stays as it is.
  if (artwork_ || !services_.renderer) return;
  if (ResourcesHelperArtwork::Available()) {
    artwork_ = std::make_shared<ResourcesHelperArtwork>();
    return;
  }
  Log("table artwork is not available from the resources: drawing generated cards");
  artwork_ = std::make_shared<GeneratedCardArtwork>(*services_.renderer);
}

TablePicture NewGamePage::GetGameScreenSprite(const std::string& name) {
  return artwork_->GetSprite("GameScreen", name);
}

TablePicture NewGamePage::CardFacePicture(CardSuit suit, int number) {
  int style = APPGlobalSetting::Instance().FaceCardIndex;
  return artwork_->GetSprite(TableDressing::CardFaceGroup(style),
                             TableDressing::CardFaceName(static_cast<int>(suit), style, number));
}

TablePicture NewGamePage::CardBackPicture() {
  return GetGameScreenSprite(TableDressing::CardBackName(APPGlobalSetting::Instance().BackCardIndex));
}

void NewGamePage::RefreshCardFace() {
  // The stock, the columns and the collected suits together cover the places a card can lie. Ids
  // without a view are skipped.
  auto redraw = [this](const std::vector<int>& ids) {
    for (int id : ids) {
      if (PokerCard* card = CardView(id)) card->RefreshCardFace();
    }
  };
  redraw(table_.washedCardsList);
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) redraw(table_.Column(c));
  redraw(table_.CollectionCardsList);
}

void NewGamePage::RefreshCardBack() {
  auto redraw = [this](const std::vector<int>& ids) {
    for (int id : ids) {
      if (PokerCard* card = CardView(id)) card->RefreshCardBack();
    }
  };
  redraw(table_.washedCardsList);
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) redraw(table_.Column(c));
  redraw(table_.CollectionCardsList);
}

const Sprite& NewGamePage::BackgroundSprite() const { return gameBg_->sprite; }

bool NewGamePage::WaitingForBackground() const { return backgroundWait_.IsRunning(); }

void NewGamePage::RefreshBackground() {
  // A new choice replaces a theme still being waited for.
  backgroundWait_.Stop();
  int index = APPGlobalSetting::Instance().CardBackgroundIndex;
  BackgroundPicture source = TableDressing::Background(index, !portrait_);
  if (source.source == BackgroundPicture::Source::Resource) {
    TablePicture picture = artwork_->GetPicture(source.resourcePath);
    // A missing picture is still passed on, because ShowBackground turns it into plain felt.
    if (!picture.Valid()) Log("no table background " + source.resourcePath);
    ShowBackground(picture);
    return;
  }
  if (ShowThemeBackground(source.themeLocation)) return;
  DelayLoadBackground();
}

// Returns false, leaving the background unchanged, when a service is absent, the theme is not
// ready or its picture is invalid; the caller decides what happens next.
bool NewGamePage::ShowThemeBackground(int location) {
  if (!services_.ThemeResourceReady || !services_.LoadThemePicture) return false;
  if (!services_.ThemeResourceReady(location)) return false;
  TablePicture picture = services_.LoadThemePicture(location, portrait_ ? "vertical" : "horizontal");
  if (!picture.Valid()) return false;
  ShowBackground(picture);
  return true;
}

void NewGamePage::DelayLoadBackground() {
  Log("background is set,but image isn't load");
  backgroundWait_.Stop();
  // Until the theme arrives the table keeps what it shows; a first show gets the felt's
  // classic picture so it is never bare.
  if (!gameBg_->sprite.Valid()) ShowBackground(artwork_->GetPicture(
      TableDressing::Background(0, !portrait_).resourcePath));
  // The remainder by kThemeBackgroundBase is the theme's location, the number the theme services
  // expect.
  int waitedFor = APPGlobalSetting::Instance().CardBackgroundIndex % TableDressing::kThemeBackgroundBase;
  backgroundWait_ = GetNode().StartRoutine([this, waitedFor]() -> Routine {
    while (true) {
      // Yielding first makes this a check once per frame instead of a loop that would block the
      // table.
      co_await NextFrame();
      if (!services_.ThemeResourceReady || !services_.ThemeResourceReady(waitedFor)) continue;
      // The setting is read again because the choice may have changed during the wait. A choice
      // that is no longer a theme, or is below kLocalWorldmapCount, draws nothing.
      int index = APPGlobalSetting::Instance().CardBackgroundIndex;
      int location = index % TableDressing::kThemeBackgroundBase;
      if (index >= TableDressing::kThemeBackgroundBase && location >= TableDressing::kLocalWorldmapCount &&
          !ShowThemeBackground(location)) {
        Log("theme " + std::to_string(location) + " is ready but has no background picture");
      }
      // The wait ends even if the picture could not be shown, so a ready theme without a picture
      // is not retried every frame.
      co_return;
    }
  });
}

void NewGamePage::ShowBackground(const TablePicture& picture) {
  gameBg_->sprite = picture.sprite;
  gameBg_->color = picture.Valid() ? Rgba{1, 1, 1, 1} : kFelt;
  // A zero size tells FitBackground there are no proportions to keep, so the felt simply takes the
  // screen's size.
  backgroundPixels_ = picture.Valid() ? picture.sprite.NativeSize() : Vec2{};
  FitBackground();
}

void NewGamePage::FitBackground() {
  // The picture covers the whole screen, keeping its proportions, centred.
  Vec2 screen = canvas_->CanvasSize();
  Vec2 size = screen;
  if (backgroundPixels_.x > 0 && backgroundPixels_.y > 0) {
    // The larger ratio wins so that no edge stays bare. A 1000 by 1000 picture on a 1920 by 1080
    // canvas has ratios 1.92 and 1.08, becomes 1920 by 1920 and overhangs above and below.
    float scale = std::max(screen.x / backgroundPixels_.x, screen.y / backgroundPixels_.y);
    size = {backgroundPixels_.x * scale, backgroundPixels_.y * scale};
  }
  background_->SetSizeDelta(size);
}

// Only the sprites are replaced, so the plates and the stock button must already exist with their
// Image components.
void NewGamePage::DressPlates() {
  TablePicture column = artwork_->GetSprite("NewGamePage", "column_plate");
  for (Node* plate : dealcardbgground_) plate->GetComponent<Image>()->sprite = column.sprite;
  cardCollectionbgground_->GetComponent<Image>()->sprite =
      artwork_->GetSprite("NewGamePage", "collect_plate").sprite;
  btnResetBackCards_->GetComponent<Image>()->sprite =
      artwork_->GetSprite("NewGamePage", "stock_button").sprite;
}

}  // namespace tessaly
