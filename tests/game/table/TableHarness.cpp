/*
 * Builds a game page on a headless platform that advances only when a test runs frames, and
 * prepares the deals and the saved game that tests start from. A command line is split into words
 * and passed to the handler the page's driver registered; the handler pushes events to the same
 * platform and runs frames through Frames, so its frames are counted too. The records and the
 * bound resource loader are shared by the whole process, so the order of making and destroying a
 * table matters.
 */
#include "TableHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "game/engine/TableFixture.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "resources/ResourcesHelper.h"
#include "scene/Node.h"

namespace tessaly::test {

TableHarness::TableHarness(SizeI screen, std::function<void(NewGamePage::Services&)> adjust) {
  PlatformOptions options;
  options.dataDir = dataDir_.Path();
  options.windowSize = screen;
  std::string error;
  platform_ = HeadlessPlatform::Create(options, error);
  if (!platform_) throw std::runtime_error("headless platform: " + error);
  loader_ = std::make_unique<ResourceLoader>(*platform_);
  ResourcesHelper::Bind(loader_.get());
  // The records are process-wide: each table starts from fresh ones (settings a test chose
  // before making the table stay; the last table's were dropped with it).
  AppGameData::ResetInstance();
  AppStatisticsData::ResetInstance();
  scene_ = std::make_unique<Scene>();
  scene_->SetScreenSize(screen);
  NewGamePage::Services services;
  services.renderer = &platform_->GetRenderer();
  services.PlayOneShot = [this](const std::string& name) { sounds.push_back(name); };
  std::mt19937 rng(12345);
  // The generator lives inside the lambda and starts from a fixed seed, so each table draws the
  // same sequence. Results run from 0 to upper - 1, and upper must be at least 1.
  services.random = [rng](int upper) mutable {
    return std::uniform_int_distribution<int>(0, upper - 1)(rng);
  };
  services.SimulatedClock = [this] { return platform_->RealTimeSinceStart(); };
  // This comes after the defaults and before the page is created, so a test can replace any of
  // them and the page is made with the result.
  if (adjust) adjust(services);
  page_ = NewGamePage::Create(*scene_, services);
  TableDriverCommands::Register(
      {[this](const std::string& name, TableDriverCommands::Handler h) { commands_[name] = h; },
       [this](const PlatformEvent& e) { platform_->Push(e); }, [this](int n) { Frames(n); }, {}, {}, {}},
      *page_);
  Frames(1);
}

TableHarness::~TableHarness() {
  // The scene goes first, while the records, the loader and the platform it worked with still
  // exist. The helper is unbound before the loader is freed, and the platform goes last because
  // the loader was built on it. Settings are dropped as well, so a test that makes a second table
  // must set them again.
  scene_.reset();
  APPGlobalSetting::ResetInstance();
  AppGameData::ResetInstance();
  AppStatisticsData::ResetInstance();
  ResourcesHelper::Bind(nullptr);
  loader_.reset();
  platform_.reset();
}

void TableHarness::Frames(int n) {
  for (int i = 0; i < n; ++i) scene_->RunFrame(*platform_);
  framesRun += n;
}

bool TableHarness::Screenshot(const std::string& path) {
  // The phases of a frame are run by hand so that the picture is saved after rendering and before
  // the frame ends. Waiting events are handled first and so can affect the picture.
  scene_->BeginFrame(platform_->FrameDeltaSeconds());
  PlatformEvent event;
  while (platform_->PollEvent(event)) scene_->HandleEvent(event);
  scene_->UpdatePhase();
  scene_->Render(platform_->GetRenderer());
  bool saved = platform_->GetRenderer().SaveScreenshot(path);
  scene_->EndOfFramePhase();
  platform_->EndFrame();
  return saved;
}

void TableHarness::Command(const std::string& line) {
  auto error = TryCommand(line);
  // A failed ASSERT leaves only this function; the calling test carries on with its next line.
  ASSERT_FALSE(error.has_value()) << line << ": " << *error;
}

// "drag Spade5 to column 3" becomes the name "drag" and the arguments "Spade5", "to", "column" and
// "3". An argument therefore cannot contain a space.
std::optional<std::string> TableHarness::TryCommand(const std::string& line) {
  std::istringstream in(line);
  std::string name;
  in >> name;
  std::vector<std::string> args;
  for (std::string w; in >> w;) args.push_back(w);
  auto it = commands_.find(name);
  if (it == commands_.end()) return "no command " + name;
  return it->second(args);
}

void TableHarness::PlayDeal(const std::vector<CardReStart>& deal, int mode) {
  page_->StartPreparedGame(deal, mode);
  Seconds(2.5f);
}

std::vector<CardReStart> DealWith(const std::vector<std::string>& exposed,
                                  const std::vector<std::vector<std::string>>& rows) {
  std::vector<CardReStart> deal(104, CardReStart{13, CardSuit::Spade});
  // Opening card i comes from entry 103 - i and lands on column i mod 10; the exposed
  // card of columns 0 to 3 is their sixth (i = 50 + c), of the others their fifth.
  for (std::size_t c = 0; c < exposed.size() && c < 10; ++c) {
    // Column 0 gives i = 50 and entry 53; column 4 gives i = 44 and entry 59.
    std::size_t i = c < 4 ? 50 + c : 40 + c;
    deal[103 - i] = ParseWord(exposed[c]);
  }
  for (std::size_t d = 0; d < rows.size() && d < 5; ++d) {
    for (std::size_t c = 0; c < rows[d].size() && c < 10; ++c) {
      // The rows use the entries below the opening 54 cards: row 0 starts at entry 49 on column 0,
      // and row 4 ends at entry 0 on column 9.
      deal[49 - 10 * d - c] = ParseWord(rows[d][c]);
    }
  }
  return deal;
}

std::vector<CardReStart> SuitDeal() {
  return DealWith({"KS", "7S", "KH", "KH", "KH", "KH", "KH", "KH", "KH", "KH"},
                  {{"QS", "6S", "KD", "KD", "KD", "KD", "KD", "KD", "KD", "KD"},
                   {"JS", "5S", "KD", "KD", "KD", "KD", "KD", "KD", "KD", "KD"},
                   {"10S", "4S", "KD", "KD", "KD", "KD", "KD", "KD", "KD", "KD"},
                   {"9S", "3S", "KD", "KD", "KD", "KD", "KD", "KD", "KD", "KD"},
                   {"8S", "2S", "KD", "AS", "KD", "KD", "KD", "KD", "KD", "KD"}});
}

void SaveNearWin(AppGameData& record) {
  // Column c is saved at index c + 1 and the collected suits at index 11; index 0 stays empty.
  record.CardOptionsList.assign(12, {});
  auto card = [](int number) {
    CardOptions c;
    c.CardNumber = number;
    c.CardSuit = CardSuit::Spade;
    return c;
  };
  for (int n = 13; n >= 2; --n) record.CardOptionsList[1].push_back(card(n));
  record.CardOptionsList[2].push_back(card(1));
  // Seven suits make 91 cards, which with the 12 and the ace on the columns add up to the full
  // 104.
  for (int suit = 0; suit < 7; ++suit) {
    for (int n = 1; n <= 13; ++n) record.CardOptionsList[11].push_back(card(n));
  }
  record.Status = GameStatus::Playing;
  record.GameContinue = true;
  record.GameScoreMode = 1;
  record.GameScore = 500;
  record.GameStep = 100;
  record.GameTotalTime = 350;
}

RectF WorldBox(const Node& node) {
  const RectF local = node.LocalRect();
  // Two opposite corners are enough under scaling, mirroring and quarter turns; taking the minimum
  // and the absolute difference keeps the size positive when an axis is flipped.
  const Vec2 a = node.LocalToWorld({local.x, local.y});
  const Vec2 b = node.LocalToWorld({local.x + local.w, local.y + local.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Overlap(const RectF& a, const RectF& b) {
  // The comparisons are strict, so boxes that merely share an edge do not overlap: one ending at x
  // = 10 and one starting there are apart. Inside, by contrast, accepts shared edges.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const RectF& inner, const RectF& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace tessaly::test
