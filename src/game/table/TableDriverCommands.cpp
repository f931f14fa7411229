/*
 * Turns the words of a script command into pointer events, game starts, setting changes or a JSON
 * dump of the table. Register puts the driver and one pointer state behind shared pointers that
 * the touch handlers capture together, so a press in one command can be ended by a later one. A
 * touch first resolves its target name to a screen point, then pushes one event at a time and runs
 * a frame after each. Handlers return an error text or nothing, and they hold the page by bare
 * pointer, so the page has to outlive the commands.
 */
#include "game/table/TableDriverCommands.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include "game/engine/CardLocation.h"
#include "game/engine/DealCode.h"
#include "game/engine/DealText.h"
#include "game/engine/GameStatus.h"
#include "game/table/ColumnLayout.h"
#include "game/table/DeviceChange.h"
#include "game/table/FirstGameGuide.h"
#include "game/table/NewGamePage.h"
#include "game/table/PokerCard.h"
#include "game/table/TableButton.h"
#include "language/LanguageService.h"
#include "platform/Log.h"
#include "platform/headless/ScriptDuration.h"
#include "records/APPGlobalSetting.h"
#include "records/AppStatisticsData.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

namespace {

constexpr std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Accepts a word only when std::stoi consumes the whole of it: "12" gives 12, while "12x" stops
// after two of its three characters and gives nothing. Words that are no number or overflow int
// throw and end up as nothing too. Negative values pass, so callers check the range themselves.
std::optional<int> ParseWholeNumber(const std::string& word) {
  if (word.empty()) return std::nullopt;
  std::size_t used = 0;
  try {
    int value = std::stoi(word, &used);
    if (used != word.size()) return std::nullopt;
    return value;
  } catch (...) {
    return std::nullopt;
  }
}

// Works like ParseWholeNumber, but std::stof also reads "nan" and "inf". Those are refused here
// because a NaN would go through std::clamp unchanged and spoil the step count of a drag.
std::optional<float> ParseFloat(const std::string& word) {
  if (word.empty()) return std::nullopt;
  std::size_t used = 0;
  try {
    float value = std::stof(word, &used);
    if (used != word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
  } catch (...) {
    return std::nullopt;
  }
}

// The first `count` words as one target name ("style.tab 2").
std::string JoinWords(const std::vector<std::string>& words, std::size_t count) {
  std::string joined;
  for (std::size_t i = 0; i < count && i < words.size(); ++i) joined += (i ? " " : "") + words[i];
  return joined;
}

// Position and mask come from the card's view, the rest from the card data. A card without a view
// is written unmasked with a default position. The x and y are those of the play area, not screen
// pixels; TargetPoint does that conversion.
nlohmann::json CardJson(const NewGamePage& page, int id) {
  const CardData& data = page.Table().Card(id);
  PokerCard* view = page.CardView(id);
  Vec3 at = view ? view->CurrentPosition() : Vec3{};
  return {{"name", data.Name()},
          {"suit", CardSuitName(data.CardSuit)},
          {"number", data.CardNumber},
          {"faceUp", !data.IsBack},
          {"masked", view && view->Masked()},
          {"x", at.x},
          {"y", at.y}};
}

nlohmann::json StyleJson() {
  const APPGlobalSetting& settings = APPGlobalSetting::Instance();
  return {{"face", settings.FaceCardIndex},
          {"back", settings.BackCardIndex},
          {"background", settings.CardBackgroundIndex}};
}

nlohmann::json GuideJson(const NewGamePage& page) {
  const FirstGameGuide& guide = page.Guide();
  const AppStatisticsData& statistics = AppStatisticsData::Instance();
  // Stays JSON null while no pointer is shown, so a reader of the dump can tell "hidden" from a
  // pointer at 0, 0.
  nlohmann::json pointer = nullptr;
  if (guide.PointerShown()) pointer = {{"x", guide.PointerPosition().x}, {"y", guide.PointerPosition().y}};
  return {{"running", statistics.ShowGuide}, {"step", statistics.GuideIndex}, {"pointer", pointer}};
}

nlohmann::json CardList(const NewGamePage& page, const std::vector<int>& ids) {
  nlohmann::json list = nlohmann::json::array();
  for (int id : ids) list.push_back(CardJson(page, id));
  return list;
}

// What the pointer is doing between commands.
struct PointerState {
  Vec2 position;
  bool down = false;
};

PlatformEvent Pointer(PlatformEvent::Type type, Vec2 at) {
  PlatformEvent event;
  event.type = type;
  event.position = at;
  return event;
}

}  // namespace

// Splits off an optional "#n" and returns the nth card of that name, counting from 1. The count
// runs through the columns from 0 up, then the selection, the stock and the collection, so the
// same "#2" can mean another card after a move. A suffix that is no number or is below 1 gives -1,
// as does a count beyond the matches.
int TableDriverCommands::FindCard(const NewGamePage& page, const std::string& name) {
  std::string base = name;
  int wanted = 1;
  if (auto hash = name.find('#'); hash != std::string::npos) {
    base = name.substr(0, hash);
    auto n = ParseWholeNumber(name.substr(hash + 1));
    if (!n || *n < 1) return -1;
    wanted = *n;
  }
  const SpiderTable& table = page.Table();
  std::vector<const std::vector<int>*> lists;
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) lists.push_back(&table.Column(c));
  lists.push_back(&table.SelectedCardsList);
  lists.push_back(&table.washedCardsList);
  lists.push_back(&table.CollectionCardsList);
  int seen = 0;
  for (const auto* list : lists) {
    for (int id : *list) {
      // The name test has to come first: `seen` may only grow on a match.
      if (table.Card(id).Name() == base && ++seen == wanted) return id;
    }
  }
  return -1;
}

// Tries buttons first, then the word "stock", then card names, so a button hides a card of the
// same name. Results are screen points; stock and card positions are converted from the play area.
std::optional<Vec2> TableDriverCommands::TargetPoint(const NewGamePage& page,
                                                     const std::string& name) {
  if (TableButton* button = page.Button(name)) {
    return button->GetNode().LocalToScreen({0, 0});
  }
  Node* area = page.PlayArea();
  const SpiderTable& table = page.Table();
  if (name == "stock") {
    // An empty stock still has a place that can be touched, so its fixed position stands in for
    // the missing card.
    if (table.washedCardsList.empty()) {
      Vec3 at = page.StockPosition();
      return area->LocalToScreen({at.x, at.y});
    }
    Vec3 at = page.CardView(table.washedCardsList.back())->CurrentPosition();
    return area->LocalToScreen({at.x, at.y});
  }
  int id = FindCard(page, name);
  if (id < 0) return std::nullopt;
  PokerCard* card = page.CardView(id);
  Vec3 at = card->CurrentPosition();
  // Card positions are centres and y grows upwards, so a card's top edge is its y plus half its
  // height.
  float half = card->DrawnHeight() / 2;
  float y = at.y;
  const CardData& data = table.Card(id);
  if (CardLocation::IsColumn(data.CardColumn)) {
    // Aim at the strip of the card that the next card leaves uncovered.
    const auto& column = table.Column(data.CardColumn);
    std::size_t next = static_cast<std::size_t>(data.CardIndex) + 1;
    // The last card of a column is fully uncovered and keeps its centre as the aim.
    if (next < column.size()) {
      // With this card at y 100, a height of 80 and the next card at y 70, the tops are at 140 and
      // 110, and the aim is halfway between them at 125. The centre at 100 would hit the next card
      // instead. Half of this card's height is used for both cards.
      float nextTop = page.CardView(column[next])->CurrentPosition().y + half;
      y = (at.y + half + nextTop) / 2;
    }
  }
  return area->LocalToScreen({at.x, y});
}

std::optional<std::string> TableDriverCommands::StartFromDealFile(NewGamePage& page,
                                                                  const std::string& path,
                                                                  int mode) {
  auto parsed = DealText::ReadFile(path, mode);
  if (!parsed.Playable()) return "deal file " + path + ": " + parsed.error.Describe();
  // Passes on the mode the reader settled on, as `mode` may be 0. The page is first touched here,
  // after the check above, so a refused file leaves the current game alone.
  page.StartPreparedGame(parsed.entries, parsed.mode);
  return std::nullopt;
}

// The mode is checked before anything else, so a bad one is an error even beside a deal code that
// would not use it. After that a deal code wins over a deal file, and a deal file over a random
// game.
std::optional<std::string> TableDriverCommands::StartFromOptions(
    NewGamePage& page, const std::map<std::string, std::string>& options) {
  std::optional<int> mode;
  if (auto it = options.find("mode"); it != options.end()) {
    auto value = ParseWholeNumber(it->second);
    if (!value || !DealTextReader::IsMode(*value)) {
      return "--mode takes 1, 2 or 4, not " + it->second;
    }
    mode = *value;
  }
  if (auto code = options.find("deal-code"); code != options.end()) {
    // The code alone describes the game, so `mode` plays no part on this path.
    const DealCodeReading reading = DealCode::Read(code->second);
    if (!reading.game) return "--deal-code " + code->second + ": " + reading.Describe();
    page.StartCodedGame(*reading.game);
    return std::nullopt;
  }
  auto deal = options.find("deal");
  if (deal == options.end()) {
    // Without a "mode" option the random game takes the page's own play mode.
    page.StartNewRandomGame(mode.value_or(page.PlayMode()));
  } else if (auto error = StartFromDealFile(page, deal->second, mode.value_or(0))) {
    // The failure goes to the log and not to the caller: a game does start, so the function still
    // returns nothing.
    Log(*error + "; playing a random shuffle");
    page.StartNewRandomGame(mode.value_or(page.PlayMode()));
  }
  return std::nullopt;
}

// Collects page, table and progress into one JSON object without changing them. Texts that can be
// empty (alert, winnable, rewind, code) are written as null when they are, so a script can test
// for absence. Cards are written through CardJson in list order, which keeps column and stock
// order visible.
nlohmann::json TableDriverCommands::Dump(const NewGamePage& page) {
  const SpiderTable& table = page.Table();
  const AppGameData& progress = page.Progress();
  nlohmann::json columns = nlohmann::json::array();
  for (int c = 0; c < SpiderTable::ColumnCount; ++c) {
    // The movable count is kept per column beside the card lists, so the same index reads both.
    columns.push_back({{"movable", table.CardListAbleToMoveNumber[Ix(c)]},
                       {"cards", CardList(page, table.Column(c))}});
  }
  nlohmann::json undo = nlohmann::json::array();
  for (const UserStep& step : table.UserStepList) {
    undo.push_back({{"from", step.FromColumn},
                    {"to", step.ToColumn},
                    {"count", step.CardCount},
                    {"preCardIsBack", step.PreCardIsBack}});
  }
  nlohmann::json hints = nlohmann::json::array();
  for (const HintCardObj& hint : page.HintCheckList()) {
    hints.push_back({{"from", hint.From}, {"to", hint.To}, {"start", hint.Start}});
  }
  const std::string code = DealCode::OfGame(progress);
  nlohmann::json dump = {
      {"status", GameStatusName(progress.Status)},
      {"mode", progress.GameScoreMode},
      {"score", page.Score()},
      {"moves", progress.GameStep},
      {"clock", page.ClockText()},
      {"columns", columns},
      {"stock", CardList(page, table.washedCardsList)},
      {"collected", CardList(page, table.CollectionCardsList)},
      {"selection", CardList(page, table.SelectedCardsList)},
      {"undo", undo},
      {"hints", hints},
      {"overlays", {{"deal", page.DealMaskOn()}, {"win", page.WinMaskOn()}}},
      {"alert", page.AlertKey().empty() ? nlohmann::json(nullptr) : nlohmann::json(page.AlertKey())},
      {"panels", {{"gameOver", page.GameOverPanelShown()}}},
      {"hintLine", page.HintLine()},
      {"winnable", page.WinnableText().empty() ? nlohmann::json(nullptr) : nlohmann::json(page.WinnableText())},
      {"rewind", page.RewindText().empty() ? nlohmann::json(nullptr) : nlohmann::json(page.RewindText())},
      {"undoUsable", page.UndoUsable()},
      {"orientation", page.Portrait() ? "portrait" : "landscape"},
      {"guide", GuideJson(page)},
      {"language", LanguageService::Instance().Language().Name},
      {"deal", DealText::Format(progress.CardReStartList)},
      {"code", code.empty() ? nlohmann::json(nullptr) : nlohmann::json(code)},
      {"style", StyleJson()},
  };
  return dump;
}

// Builds the shared helpers first, then adds the commands. The handlers are called after this
// function has returned, hence the shared pointers captured by value in place of references to
// locals.
void TableDriverCommands::Register(Driver driver, NewGamePage& page) {
  auto pointer = std::make_shared<PointerState>();
  auto d = std::make_shared<Driver>(std::move(driver));
  NewGamePage* p = &page;

  // Records the pointer before pushing the event, then runs a frame. Because press and release
  // each run one, a tap spans two frames and the two events do not fall into the same one.
  auto pressAt = [d, pointer](Vec2 at) {
    pointer->position = at;
    pointer->down = true;
    d->pushEvent(Pointer(PlatformEvent::Type::PointerDown, at));
    d->runFrames(1);
  };
  auto releaseAt = [d, pointer](Vec2 at) {
    pointer->position = at;
    pointer->down = false;
    d->pushEvent(Pointer(PlatformEvent::Type::PointerUp, at));
    d->runFrames(1);
  };
  // A layer that does not know the name returns nothing, and the lookup goes on to the table.
  auto resolve = [p, d](const std::string& name) -> std::optional<Vec2> {
    if (d->findTarget) {
      if (auto at = d->findTarget(name)) return at;
    }
    return TargetPoint(*p, name);
  };
  auto missing = [](const std::string& name) { return "no target named " + name + " on the table"; };

  d->addCommand("deal", [p](const std::vector<std::string>& args) -> std::optional<std::string> {
    if (args.size() != 1) return "usage: deal FILE";
    return StartFromDealFile(*p, args[0], 0);
  });

  d->addCommand("tap", [=](const std::vector<std::string>& args) -> std::optional<std::string> {
    if (args.empty()) return "usage: tap TARGET";
    // All words belong to the target, so names with spaces need no quoting.
    const std::string target = JoinWords(args, args.size());
    auto at = resolve(target);
    if (!at) return missing(target);
    pressAt(*at);
    releaseAt(*at);
    return std::nullopt;
  });

  d->addCommand("hold", [=](const std::vector<std::string>& args) -> std::optional<std::string> {
    if (args.size() < 2) return "usage: hold TARGET Ss";
    auto frames = ParseScriptDuration(args.back());
    if (!frames) return "bad duration " + args.back();
    // The last word is the duration and the ones before it are the target: "hold style.tab 2 1s"
    // looks up "style.tab 2" and hands "1s" to the duration parser.
    const std::string target = JoinWords(args, args.size() - 1);
    auto at = resolve(target);
    if (!at) return missing(target);
    pressAt(*at);
    d->runFrames(*frames);
    releaseAt(*at);
    return std::nullopt;
  });

  // The one command that leaves the pointer down; tap, hold and drag end with a release of their
  // own.
  d->addCommand("press", [=](const std::vector<std::string>& args) -> std::optional<std::string> {
    if (args.empty()) return "usage: press TARGET";
    const std::string target = JoinWords(args, args.size());
    auto at = resolve(target);
    if (!at) return missing(target);
    pressAt(*at);
    return std::nullopt;
  });

  d->addCommand("release", [=](const std::vector<std::string>& args) -> std::optional<std::string> {
    if (!args.empty()) return "usage: release";
    if (!pointer->down) return "release without press";
    // Lets go at the last recorded position, which is where the press took place.
    releaseAt(pointer->position);
    return std::nullopt;
  });

  d->addCommand("drag", [=](const std::vector<std::string>& args) -> std::optional<std::string> {
    // Both forms have four words: "A to column 3" and "A to 100 200". The third word tells them
    // apart, so anything but "column" there is read as a coordinate.
    bool toColumn = args.size() == 4 && args[1] == "to" && args[2] == "column";
    bool toPoint = args.size() == 4 && args[1] == "to" && !toColumn;
    if (!toColumn && !toPoint) return "usage: drag CARD to column N | drag CARD to X Y";
    // Only cards can be dragged. The id is also needed below to measure from the card's own
    // position and to see whether it is already the exposed card of the target column.
    int id = FindCard(*p, args[0]);
    if (id < 0) return missing(args[0]);
    // A card that was found leads to a point on each path through TargetPoint, so `start` holds a
    // value from here on.
    auto start = resolve(args[0]);
    Vec2 end;
    if (toColumn) {
      auto column = ParseWholeNumber(args[3]);
      if (!column || *column < 0 || *column > 9) return "column must be 0 to 9";
      const SpiderTable& table = p->Table();
      int exposed = table.ExposedCard(*column);
      // Aims at the column's exposed card, or at the column base when there is none or it is the
      // dragged card itself.
      Vec3 target = exposed >= 0 && exposed != id ? p->CardView(exposed)->CurrentPosition()
                                                  : p->ColumnBase(*column);
      // With an exposed card the aim drops by one run gap, to where the next card of a run would
      // lie.
      if (exposed >= 0) target.y -= p->Layout().RunGap();
      Vec3 from = p->CardView(id)->CurrentPosition();
      Vec2 a = p->PlayArea()->LocalToScreen({from.x, from.y});
      Vec2 b = p->PlayArea()->LocalToScreen({target.x, target.y});
      // Moves the pointer by the distance the card's centre has to travel, not to the target
      // itself, since the grip may be off centre. A grip at (110, 190) on a card centred at (110,
      // 200) with a target of (310, 300) ends at (310, 290).
      end = {start->x + b.x - a.x, start->y + b.y - a.y};
    } else {
      auto x = ParseFloat(args[2]);
      auto y = ParseFloat(args[3]);
      if (!x || !y) return "bad point " + args[2] + " " + args[3];
      // A point off the screen is where the pointer leaves it: its edge.
      const SizeI screen = p->GetNode().GetScene().ScreenSize();
      // On a screen 1280 wide an x of 1500 becomes 1279, the last pixel. The inner max keeps the
      // upper bound from falling below 0, which std::clamp does not allow.
      end = {std::clamp(*x, 0.0f, static_cast<float>(std::max(0, screen.width - 1))),
             std::clamp(*y, 0.0f, static_cast<float>(std::max(0, screen.height - 1)))};
    }
    pressAt(*start);
    float dx = end.x - start->x, dy = end.y - start->y;
    // One step for each 8 pixels begun: 100 pixels give 12.5, so 13 steps. Very short or zero
    // drags still get two moves.
    int steps = std::max(2, static_cast<int>(std::ceil(std::hypot(dx, dy) / 8)));
    for (int i = 1; i <= steps; ++i) {
      // Runs from 1/steps up to exactly 1, so the last move reaches the end point before the
      // release there.
      float t = static_cast<float>(i) / static_cast<float>(steps);
      Vec2 at{start->x + dx * t, start->y + dy * t};
      pointer->position = at;
      d->pushEvent(Pointer(PlatformEvent::Type::PointerMove, at));
      d->runFrames(1);
    }
    releaseAt(end);
    return std::nullopt;
  });

  // Two words are required for the extra kinds as well, since the count is checked before they are
  // passed on. The three built-in kinds stay here even when extraStyle is set. Each stores its
  // number first and then calls the matching refresh.
  d->addCommand("style", [p, d](const std::vector<std::string>& args) -> std::optional<std::string> {
    if (args.size() != 2) return "usage: style face|back|background N";
    if (d->extraStyle && args[0] != "face" && args[0] != "back" && args[0] != "background")
      return d->extraStyle(args);
    auto n = ParseWholeNumber(args[1]);
    if (!n || *n < 0) return "style number must be a whole number from 0, not " + args[1];
    APPGlobalSetting& settings = APPGlobalSetting::Instance();
    if (args[0] == "face") {
      settings.FaceCardIndex = *n;
      p->RefreshCardFace();
    } else if (args[0] == "back") {
      settings.BackCardIndex = *n;
      p->RefreshCardBack();
    } else if (args[0] == "background") {
      settings.CardBackgroundIndex = *n;
      p->RefreshBackground();
    } else {
      return "usage: style face|back|background N";
    }
    return std::nullopt;
  });

  d->addCommand("hand", [p](const std::vector<std::string>& args) -> std::optional<std::string> {
    if (args.size() != 1 || (args[0] != "left" && args[0] != "right")) return "usage: hand left|right";
    // The check above leaves only "left" and "right", so not being "left" means right.
    p->Settings().PlayerLeftHand = args[0] == "left";
    p->RefreshLeftHand();
    return std::nullopt;
  });

  d->addCommand("lock", [](const std::vector<std::string>& args) -> std::optional<std::string> {
    // A wrong word count becomes an empty value, so the next line covers count, non-numbers and
    // range with one usage text.
    auto lock = args.size() == 1 ? ParseWholeNumber(args[0]) : std::nullopt;
    if (!lock || *lock < 0 || *lock > 2) return "usage: lock 0|1|2";
    APPGlobalSetting::Instance().ScreenDirection = *lock;
    // The direction is stored either way; it is applied at once only when a DeviceChange exists.
    if (DeviceChange::Instance) DeviceChange::Instance->InitGameSetting();
    return std::nullopt;
  });

  d->addCommand("dump", [p, d](const std::vector<std::string>& args) -> std::optional<std::string> {
    if (args.size() != 1) return "usage: dump PATH";
    // Opened before the dump is built, so a path that cannot be opened fails early. An existing
    // file is emptied, and binary mode keeps line ends the same on each platform.
    std::ofstream out(args[0], std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + args[0];
    nlohmann::json dump = Dump(*p);
    // The layers add their fields to the finished table dump, so they can also see or replace what
    // is in it.
    if (d->extendDump) d->extendDump(dump);
    out << dump.dump(2) << '\n';
    if (!out) return "cannot write " + args[0];
    return std::nullopt;
  });
}

}  // namespace tessaly
