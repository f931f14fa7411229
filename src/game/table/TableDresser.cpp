/*
 * Picks the source of the artwork, replaces unknown style numbers in the settings, and puts
 * backgrounds, card pictures and plates on the table. ChooseArtwork comes first, since the
 * pictures are fetched through the shared artwork pointer it sets. RefreshBackground shows a
 * built-in picture at once, or tries the downloaded theme and falls back to a routine that polls
 * frame by frame. Both ways end in ShowBackground, which releases the replaced picture and refits
 * the new one. The card styles handed out are remembered so that ReleaseEarlierCardStyles can free
 * those no longer chosen.
 */
#include "game/table/TableDresser.h"

#include <algorithm>

#include "game/table/GeneratedCardArtwork.h"
#include "game/table/NewGamePage.h"
#include "game/table/ResourcesHelperArtwork.h"
#include "game/table/ScreenLayout.h"
#include "game/table/TableContext.h"
#include "game/table/TableNodes.h"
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

void TableDresser::ChooseArtwork() {
  // Artwork that is already set is kept. Without a renderer none is chosen, and the pointer stays
  // null.
  if (ctx_.artwork || !ctx_.services.renderer) return;
  if (ResourcesHelperArtwork::Available()) {
    ctx_.artwork = std::make_shared<ResourcesHelperArtwork>();
    return;
  }
  Log("table artwork is not available from the resources: drawing generated cards");
  ctx_.artwork = std::make_shared<GeneratedCardArtwork>(*ctx_.services.renderer);
}

void TableDresser::CheckStyleNumbers() {
  APPGlobalSetting& settings = ctx_.settings;
  const APPGlobalSetting defaults = APPGlobalSetting::CreateFresh();
  // The value is taken by reference, so an unknown number is replaced in the settings record
  // itself, not just for this redraw.
  auto check = [](std::int32_t& value, bool known, std::int32_t fallback, const char* what) {
    if (known) return;
    Log(std::string("no ") + what + " style " + std::to_string(value) + ": using " +
        std::to_string(fallback));
    value = fallback;
  };
  check(settings.FaceCardIndex, TableDressing::KnownFaceStyle(settings.FaceCardIndex),
        defaults.FaceCardIndex, "card face");
  check(settings.BackCardIndex, TableDressing::KnownBackStyle(settings.BackCardIndex),
        defaults.BackCardIndex, "card back");
  check(settings.CardBackgroundIndex, TableDressing::KnownBackground(settings.CardBackgroundIndex),
        defaults.CardBackgroundIndex, "background");
}

void TableDresser::DressPlates() {
  TableNodes& nodes = *ctx_.nodes;
  TablePicture column = ctx_.artwork->GetSprite("NewGamePage", "column_plate");
  for (Node* plate : nodes.ColumnPlates()) plate->GetComponent<Image>()->sprite = column.sprite;
  nodes.CollectPlate()->GetComponent<Image>()->sprite =
      ctx_.artwork->GetSprite("NewGamePage", "collect_plate").sprite;
  nodes.StockPlate()->GetComponent<Image>()->sprite =
      ctx_.artwork->GetSprite("NewGamePage", "stock_button").sprite;
}

TablePicture TableDresser::GetGameScreenSprite(const std::string& name) const {
  return ctx_.artwork->GetSprite("GameScreen", name);
}

TablePicture TableDresser::CardFacePicture(CardSuit suit, int number) {
  const int style = ctx_.settings.FaceCardIndex;
  const std::string_view group = TableDressing::CardFaceGroup(style);
  const std::string name = TableDressing::CardFaceName(static_cast<int>(suit), style, number);
  // The first request for a style creates its empty set here; a reference is kept so that the
  // inserts below are remembered.
  std::set<std::string>& given = facesGiven_[style];
  if (!group.empty() && !given.contains(name)) {
    // One read on every core for the whole deal, rather than one picture per card.
    std::vector<std::string> unread;
    for (const CardData& card : ctx_.table.Cards) {
      std::string face = TableDressing::CardFaceName(static_cast<int>(card.CardSuit), style, card.CardNumber);
      // Only a name not yet in the set is queued, so a face that occurs several times in the deal,
      // or was given before, is read once. The set takes a copy, which leaves the string free to
      // be moved.
      if (given.insert(face).second) unread.push_back(std::move(face));
    }
    // The requested card need not be in the deal. Recording its name keeps it from starting
    // another batch next time and lets it be released with its style.
    given.insert(name);
    ctx_.artwork->LoadSprites(group, unread);
  }
  return ctx_.artwork->GetSprite(group, name);
}

TablePicture TableDresser::CardBackPicture() {
  backsGiven_.insert(ctx_.settings.BackCardIndex);
  return GetGameScreenSprite(TableDressing::CardBackName(ctx_.settings.BackCardIndex));
}

void TableDresser::ReleaseEarlierCardStyles() {
  // Erasing hands back the next entry, so the iterator is advanced by hand only for the style that
  // is kept.
  for (auto style = facesGiven_.begin(); style != facesGiven_.end();) {
    if (style->first == ctx_.settings.FaceCardIndex) {
      ++style;
      continue;
    }
    ctx_.artwork->ReleaseSprites(TableDressing::CardFaceGroup(style->first),
                                 std::vector<std::string>(style->second.begin(), style->second.end()));
    style = facesGiven_.erase(style);
  }
  std::vector<std::string> backs;
  for (int back : backsGiven_) {
    if (back != ctx_.settings.BackCardIndex) backs.push_back(TableDressing::CardBackName(back));
  }
  ctx_.artwork->ReleaseSprites("GameScreen", backs);
  // The current style stays recorded, so that a later change of back releases it in turn.
  backsGiven_ = {ctx_.settings.BackCardIndex};
}

const Sprite& TableDresser::BackgroundSprite() const {
  return ctx_.nodes->BackgroundImage()->sprite;
}

bool TableDresser::Landscape() const { return !ctx_.screen->Portrait(); }

void TableDresser::RefreshBackground() {
  // A new choice replaces a theme still being waited for.
  backgroundWait_.Stop();
  // Must precede the lookup below, which needs a background number that exists.
  CheckStyleNumbers();
  int index = ctx_.settings.CardBackgroundIndex;
  BackgroundPicture source = TableDressing::Background(index, Landscape());
  if (source.source == BackgroundPicture::Source::Resource) {
    TablePicture picture = ctx_.artwork->GetPicture(source.resourcePath);
    if (!picture.Valid()) Log("no table background " + source.resourcePath);
    ShowBackground(picture, source.resourcePath);
    return;
  }
  // False means nothing was changed on screen, so the wait can take over with the old picture
  // still showing.
  if (ShowThemeBackground(source.themeLocation)) return;
  DelayLoadBackground();
}

void TableDresser::PrefetchBackground() {
  BackgroundPicture source = TableDressing::Background(ctx_.settings.CardBackgroundIndex, !ctx_.screen->PortraitNow());
  if (source.source == BackgroundPicture::Source::Resource) ctx_.artwork->PrefetchPicture(source.resourcePath);
}

bool TableDresser::ShowThemeBackground(int location) {
  const TableServices& services = ctx_.services;
  // Either service may be unset, and calling an empty one would fail.
  if (!services.ThemeResourceReady || !services.LoadThemePicture) return false;
  if (!services.ThemeResourceReady(location)) return false;
  TablePicture picture =
      services.LoadThemePicture(location, Landscape() ? "horizontal" : "vertical");
  if (!picture.Valid()) return false;
  // A theme's picture does not come from GetPicture, so it is given no path and is never passed to
  // ReleasePicture.
  ShowBackground(picture, "");
  return true;
}

void TableDresser::DelayLoadBackground() {
  Log("background is set,but image isn't load");
  // This method can also be called directly, so a wait already running is ended before another
  // starts.
  backgroundWait_.Stop();
  const std::string classic = TableDressing::Background(0, Landscape()).resourcePath;
  if (!ctx_.services.ThemeResourceReady || !ctx_.services.LoadThemePicture) {
    // Nothing here can bring a theme: the classic picture, and no wait that never ends.
    Log("no theme service: showing the classic background instead");
    ShowBackground(ctx_.artwork->GetPicture(classic), classic);
    return;
  }
  // Until the theme arrives the table keeps what it shows; a first show gets the felt's
  // classic picture so it is never bare.
  if (!BackgroundSprite().Valid()) ShowBackground(ctx_.artwork->GetPicture(classic), classic);
  // The remainder is the theme's location. It is fixed when the wait begins, so the routine keeps
  // polling for that theme.
  int waitedFor = ctx_.settings.CardBackgroundIndex % TableDressing::kThemeBackgroundBase;
  backgroundWait_ = ctx_.page.GetNode().StartRoutine([this, waitedFor]() -> Routine {
    while (true) {
      co_await NextFrame();
      if (!ctx_.services.ThemeResourceReady(waitedFor)) continue;
      // The setting is read again because it may have changed during the wait; the checks below
      // let through only a downloaded theme's number.
      int index = ctx_.settings.CardBackgroundIndex;
      int location = index % TableDressing::kThemeBackgroundBase;
      if (index >= TableDressing::kThemeBackgroundBase &&
          location >= TableDressing::kLocalWorldmapCount && !ShowThemeBackground(location)) {
        Log("theme " + std::to_string(location) + " is ready but has no background picture");
      }
      // Ends the wait whether or not the picture could be shown; a ready package without a picture
      // is logged once, not retried each frame.
      co_return;
    }
  });
}

void TableDresser::ShowBackground(const TablePicture& picture, const std::string& resourcePath) {
  Image* image = ctx_.nodes->BackgroundImage();
  image->sprite = picture.sprite;
  // The image already has its new sprite, so it no longer uses the one being released. When the
  // path is unchanged, releasing it would free the picture now on show; a theme's empty path
  // differs from any stored one, so the built-in picture it replaces is freed.
  if (!shownPicturePath_.empty() && shownPicturePath_ != resourcePath) ctx_.artwork->ReleasePicture(shownPicturePath_);
  shownPicturePath_ = resourcePath;
  image->color = picture.Valid() ? Rgba{1, 1, 1, 1} : kFelt;
  // Zero pixels tell FitBackground that there are no proportions to keep, and the plain felt is
  // sized to the screen.
  backgroundPixels_ = picture.Valid() ? picture.sprite.NativeSize() : Vec2{};
  FitBackground();
}

void TableDresser::FitBackground() {
  // The picture covers the whole screen, keeping its proportions, centred.
  Vec2 screen = ctx_.nodes->TableCanvas().CanvasSize();
  Vec2 size = screen;
  if (backgroundPixels_.x > 0 && backgroundPixels_.y > 0) {
    // The larger ratio covers both sides. On a 1920 by 1080 canvas a 1000 by 1000 picture scales
    // by 1.92 to 1920 by 1920, overhanging by 420 above and below; the smaller ratio, 1.08, would
    // leave the sides bare.
    float scale = std::max(screen.x / backgroundPixels_.x, screen.y / backgroundPixels_.y);
    size = {backgroundPixels_.x * scale, backgroundPixels_.y * scale};
  }
  ctx_.nodes->Background()->SetSizeDelta(size);
}

}  // namespace tessaly
