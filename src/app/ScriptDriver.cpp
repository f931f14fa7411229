/*
 * Turns script text into calls on registered handlers. RunFile reads a file and passes its text to
 * RunScript, which strips the comment from a line, splits it into words, looks up the first in
 * commands_ and gives the rest to that handler. The base handlers reach the game through host_,
 * mostly by queueing an event and then running a frame so the game takes it before the next
 * command. An error text from a handler ends the script. Once quit_ is set, by "quit" or by the
 * host, nothing clears it: RunFrames runs no more frames and RunScript reads no more lines.
 */
#include "app/ScriptDriver.h"

#include "platform/ProcessMemory.h"
#include "platform/headless/ScriptDuration.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

namespace tessaly {
namespace {
// A comment starts at a '#' that begins a word, so names such as "Spade12#2" survive.
void StripComment(std::string& line) {
  // `key Left # go` is cut to `key Left `; the blank left at the end adds no word when SplitWords
  // runs.
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
      line.erase(i);
      return;
    }
  }
}

// Handlers return this result as their own error, so a wrong count ends the script with the usage
// text.
std::optional<std::string> ExpectArgs(const std::vector<std::string>& args, size_t count,
                                      const char* usage) {
  if (args.size() != count) return std::string("usage: ") + usage;
  return std::nullopt;
}
}  // namespace

// The base commands go in first, so an AddCommand with the same name replaces one. Their handlers
// capture `this`, so a copied or moved driver would hold handlers that still drive the old object.
ScriptDriver::ScriptDriver(DriverHost host) : host_(std::move(host)) { AddBaseCommands(); }

void ScriptDriver::AddCommand(const std::string& name, Handler handler) {
  commands_[name] = std::move(handler);
}

std::optional<float> ScriptDriver::ParseNumber(const std::string& word) {
  float value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12px" is caught by the end check.
  // It also accepts "inf" and "nan", which would otherwise get through as coordinates.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ScriptDriver::ParseInt(const std::string& word) {
  int value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // "3.5" stops at the point and is refused, not rounded; a value too big for an int comes back as
  // an error code.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<int> ScriptDriver::ParseDuration(const std::string& word) {
  return ParseScriptDuration(word);
}

std::optional<std::vector<std::string>> ScriptDriver::SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string current;
  bool inQuotes = false;
  bool hasWord = false;
  for (char c : line) {
    if (c == '"') {
      inQuotes = !inQuotes;
      // Marking the word here lets "" count as an empty argument. Quotes may also open inside a
      // word: a"b c"d is the one word `ab cd`.
      hasWord = true;
    } else if (!inQuotes && (c == ' ' || c == '\t')) {
      // exchange hands the word over and leaves current empty for the next one. Runs of blanks add
      // nothing, because hasWord is already false.
      if (hasWord) words.push_back(std::exchange(current, {}));
      hasWord = false;
    } else {
      current += c;
      hasWord = true;
    }
  }
  if (inQuotes) return std::nullopt;
  // The last word has no blank after it, so it is added here.
  if (hasWord) words.push_back(current);
  return words;
}

void ScriptDriver::RunFrames(int frames) {
  // quit_ is tested before each frame, so the frame in which the game ends itself is the last one
  // run. A count of zero or less runs none.
  for (int i = 0; i < frames && !quit_; ++i) {
    host_.runFrame();
    // quitRequested may be left unset in the host; then only the "quit" command ends the run.
    if (host_.quitRequested && host_.quitRequested()) quit_ = true;
  }
}

std::optional<std::string> ScriptDriver::Pointer(PlatformEvent::Type type,
                                                 const std::vector<std::string>& args) {
  if (args.size() != 2) return std::string("usage: <down|move|up|click> X Y");
  auto x = ParseNumber(args[0]);
  auto y = ParseNumber(args[1]);
  if (!x || !y) return std::string("X and Y must be numbers");
  PlatformEvent event;
  event.type = type;
  event.position = {*x, *y};
  // The event is queued before the frame runs, so each pointer command takes one frame and the
  // game has seen it when the next command starts.
  host_.pushEvent(event);
  RunFrames(1);
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::Swipe(const std::vector<std::string>& args) {
  if (args.size() != 5) return std::string("usage: swipe X1 Y1 X2 Y2 Ss");
  std::optional<float> at[4];
  for (std::size_t i = 0; i < 4; ++i) {
    at[i] = ParseNumber(args[i]);
    if (!at[i]) return std::string("X1 Y1 X2 Y2 must be numbers");
  }
  const auto frames = ParseDuration(args[4]);
  if (!frames) return "bad duration '" + args[4] + "'";
  const Vec2 from{*at[0], *at[1]};
  const Vec2 to{*at[2], *at[3]};
  // A duration of 0 frames still gives one step, which keeps the division below from dividing by
  // zero.
  const int steps = std::max(1, *frames);
  PlatformEvent event;
  event.type = PlatformEvent::Type::PointerDown;
  event.position = from;
  host_.pushEvent(event);
  RunFrames(1);
  event.type = PlatformEvent::Type::PointerMove;
  // From (0, 0) to (100, 50) in 4 steps the moves go to (25, 12.5), (50, 25), (75, 37.5) and (100,
  // 50). With the frames for down and up, the swipe takes steps + 2 frames.
  for (int step = 1; step <= steps && !quit_; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    event.position = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    host_.pushEvent(event);
    RunFrames(1);
  }
  event.type = PlatformEvent::Type::PointerUp;
  // The exact end point is set again, so the release does not depend on the rounding of the last
  // step or on a quit that cut the moves short.
  event.position = to;
  host_.pushEvent(event);
  RunFrames(1);
  return std::nullopt;
}

void ScriptDriver::AddBaseCommands() {
  using Type = PlatformEvent::Type;
  AddCommand("down", [this](const auto& args) { return Pointer(Type::PointerDown, args); });
  AddCommand("move", [this](const auto& args) { return Pointer(Type::PointerMove, args); });
  AddCommand("up", [this](const auto& args) { return Pointer(Type::PointerUp, args); });
  AddCommand("click", [this](const auto& args) -> std::optional<std::string> {
    // Down and up fall in two successive frames. Bad arguments fail on the first call, before any
    // event is queued.
    if (auto error = Pointer(Type::PointerDown, args)) return error;
    return Pointer(Type::PointerUp, args);
  });
  // "key back" (or Escape) is the back key; any other name a key press, with "Ctrl+" and
  // "Shift+" in front for the modifiers: key Left, key Enter, key Ctrl+Z, key Shift+Tab.
  AddCommand("key", [this](const auto& args) -> std::optional<std::string> {
    if (auto error = ExpectArgs(args, 1, "key NAME")) return error;
    PlatformEvent event;
    std::string name = args[0];
    // The prefixes are taken off until none matches, so their order is free: "Shift+Ctrl+z" sets
    // both flags and leaves "z", sent as "Z".
    for (bool more = true; more;) {
      more = false;
      for (auto [prefix, flag] : {std::pair{"Ctrl+", &event.ctrl}, std::pair{"Shift+", &event.shift}}) {
        // The length test leaves a name that is nothing but a prefix as it is, so the key name
        // never becomes empty here.
        if (name.size() > std::strlen(prefix) && name.starts_with(prefix)) {
          *flag = true;
          name.erase(0, std::strlen(prefix));
          more = true;
        }
      }
    }
    if (name == "back" || name == "Escape") {
      event.type = Type::Back;
    } else {
      event.type = Type::Key;
      // Single letters as the keyboard names them, whatever case the script wrote.
      if (name.size() == 1) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
      event.key = name;
    }
    host_.pushEvent(event);
    RunFrames(1);
    return std::nullopt;
  });
  // "type TEXT...": the words typed as text input, joined by single spaces.
  AddCommand("type", [this](const auto& args) -> std::optional<std::string> {
    if (args.empty()) return std::string("usage: type TEXT");
    PlatformEvent event;
    event.type = Type::Text;
    // The space goes in only once there is text, so none leads. Spaces inside a quoted word are
    // kept.
    for (const std::string& word : args) event.text += (event.text.empty() ? "" : " ") + word;
    host_.pushEvent(event);
    RunFrames(1);
    return std::nullopt;
  });
  AddCommand("wait", [this](const auto& args) -> std::optional<std::string> {
    if (auto error = ExpectArgs(args, 1, "wait FRAMES | wait SECONDSs")) return error;
    auto frames = ParseDuration(args[0]);
    if (!frames) return std::string("bad duration '") + args[0] + "'";
    RunFrames(*frames);
    return std::nullopt;
  });
  AddCommand("resize", [this](const auto& args) -> std::optional<std::string> {
    if (auto error = ExpectArgs(args, 2, "resize W H")) return error;
    auto w = ParseInt(args[0]);
    auto h = ParseInt(args[1]);
    // Both values are checked for presence before they are read, and the host is not called with a
    // size outside the limits.
    if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192)
      return std::string("W and H must be whole numbers from 64 to 8192");
    host_.resize(*w, *h);
    RunFrames(1);
    return std::nullopt;
  });
  AddCommand("screenshot", [this](const auto& args) -> std::optional<std::string> {
    if (auto error = ExpectArgs(args, 1, "screenshot PATH")) return error;
    // No frame is run here, so the picture shows the game as the previous command left it.
    if (!host_.saveScreenshot(args[0])) return "could not write screenshot '" + args[0] + "'";
    return std::nullopt;
  });
  // "memory LABEL...": one line on standard output with the resident memory now and at its peak.
  AddCommand("memory", [](const auto& args) -> std::optional<std::string> {
    auto memory = ProcessMemory::Read();
    if (!memory) return std::string("this system does not report the process's memory");
    std::string label;
    // The words only label the line: `memory after deal` prints "memory after deal: resident ...".
    // With no words the label stays empty.
    for (const std::string& word : args) label += " " + word;
    constexpr double kMiB = 1024.0 * 1024.0;
    std::printf("memory%s: resident %.1f MB, peak %.1f MB\n", label.c_str(), memory->residentBytes / kMiB,
                memory->peakResidentBytes / kMiB);
    // Flushed at once, so the line is not held in the buffer when standard output goes to a pipe
    // or a file.
    std::fflush(stdout);
    return std::nullopt;
  });
  // The game going to the background and coming back, as minimising the window does.
  for (const auto& entry : {std::pair{"pause", Type::Paused}, std::pair{"resume", Type::Resumed}}) {
    // The handler outlives this loop, so it takes copies of both values. The name points to a
    // string literal, which lasts as long as the program.
    const char* name = entry.first;
    const Type type = entry.second;
    AddCommand(name, [this, name, type](const auto& args) -> std::optional<std::string> {
      if (auto error = ExpectArgs(args, 0, name)) return error;
      PlatformEvent event;
      event.type = type;
      host_.pushEvent(event);
      RunFrames(1);
      return std::nullopt;
    });
  }
  AddCommand("swipe", [this](const auto& args) { return Swipe(args); });
  AddCommand("quit", [this](const auto& args) -> std::optional<std::string> {
    if (auto error = ExpectArgs(args, 0, "quit")) return error;
    PlatformEvent event;
    event.type = Type::Quit;
    host_.pushEvent(event);
    // The frame must come before quit_ is set, since RunFrames does nothing afterwards and the
    // game would not get its Quit event.
    host_.runFrame();
    quit_ = true;
    return std::nullopt;
  });
}

bool ScriptDriver::RunScript(const std::string& text, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  // quit_ is tested before the next line is read, so lines after a quit are neither run nor
  // checked for errors.
  while (!quit_ && std::getline(lines, line)) {
    ++lineNumber;
    StripComment(line);
    auto split = SplitWords(line);
    if (!split) {
      error = "line " + std::to_string(lineNumber) + ": a quote is not closed";
      return false;
    }
    const std::vector<std::string>& words = *split;
    // Blank and comment-only lines are skipped but have been counted, so the numbers in errors
    // match the script's text.
    if (words.empty()) continue;
    auto command = commands_.find(words[0]);
    if (command == commands_.end()) {
      error = "line " + std::to_string(lineNumber) + ": unknown command '" + words[0] + "'";
      return false;
    }
    std::vector<std::string> args(words.begin() + 1, words.end());
    if (auto failure = command->second(args)) {
      error = "line " + std::to_string(lineNumber) + ": " + words[0] + ": " + *failure;
      return false;
    }
  }
  // A script cut short by a quit also counts as a success.
  return true;
}

bool ScriptDriver::RunFile(const std::string& path, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    // This error carries no line number, as no line has been read yet.
    error = "cannot read script '" + path + "'";
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  return RunScript(text.str(), error);
}

}  // namespace tessaly
