/*
 * Turns argv into a CommandLine in one pass from left to right, then checks the combinations that
 * only make sense once every word has been read. The first problem ends parsing: the reason goes
 * into error and the caller gets nullopt, so a half-filled line never gets out. Options for the
 * game itself are gathered by name in gameOptions, apart from the typed fields. The wall-clock
 * parser serves both --now here and the driver's `now` command.
 */
#include "app/CommandLine.h"

#include "app/DeviceDescription.h"
#include "game/engine/DealCode.h"
#include "language/PhoneLanguage.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string_view>

namespace tessaly {
namespace {
// The names stand without their dashes. The transparent comparison lets contains take a
// string_view without building a string.
const std::set<std::string, std::less<>> kGameOptions = {"deal", "deal-code", "mode"};
}  // namespace

// Error is written just before a nullopt return and is left as it was on success. An option given
// twice keeps its last value.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const argv[],
                                            std::string& error) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Takes the next word as the value and moves i past it, so the loop does not read that word as
    // an option. The word is taken whatever it looks like, even with leading dashes.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--version") {
      line.version = true;
    } else if (arg == "--headless") {
      line.headless = true;
    } else if (arg == "--data-dir") {
      auto dir = value();
      if (!dir) return std::nullopt;
      line.dataDir = *dir;
    } else if (arg == "--script") {
      auto file = value();
      if (!file) return std::nullopt;
      line.script = *file;
    } else if (arg == "--language") {
      auto name = value();
      if (!name) return std::nullopt;
      // The known names are searched for the reported form, and that form is what gets stored; the
      // message quotes the name as typed.
      const std::string reported = PhoneLanguage::Reported(*name);
      const auto& known = PhoneLanguage::KnownNames();
      if (std::find(known.begin(), known.end(), reported) == known.end()) {
        error = "--language takes an English language name such as French or Chinese, not '" +
                *name + "'";
        return std::nullopt;
      }
      line.language = reported;
    } else if (arg == "--now") {
      auto text = value();
      if (!text) return std::nullopt;
      line.now = ParseWallClock(*text);
      if (!line.now) {
        error = "--now takes a local time as \"YYYY-MM-DD HH:MM\", not '" + *text + "'";
        return std::nullopt;
      }
    } else if (arg.starts_with("--") && kGameOptions.contains(arg.substr(2))) {
      // The prefix test has to come before substr(2), which throws on a word shorter than two
      // characters. A bare "--" gives an empty name and ends as an unknown option.
      auto v = value();
      if (!v) return std::nullopt;
      // The value is compared as text, so "02" is refused.
      if (arg == "--mode" && *v != "1" && *v != "2" && *v != "4") {
        error = "--mode takes 1, 2 or 4, not '" + *v + "'";
        return std::nullopt;
      }
      if (arg == "--deal-code") {
        // A mistyped code is said at once, before anything is changed: the saved game stays.
        const DealCodeReading reading = DealCode::Read(*v);
        if (!reading.game) {
          error = "--deal-code: " + reading.Describe();
          return std::nullopt;
        }
        *v = reading.game->code;
      }
      // "--mode 2" is stored as {"mode": "2"}; a deal code is stored in the form its reading
      // returned, not as typed.
      line.gameOptions[std::string(arg.substr(2))] = *v;
    } else {
      error = "unknown option '" + std::string(arg) + "' (see --help)";
      return std::nullopt;
    }
  }
  // The checks on combinations wait until here so that the order of the options does not matter.
  if (line.now && !line.headless) {
    error = "--now needs --headless (a window plays on the desktop's own clock)";
    return std::nullopt;
  }
  if (line.gameOptions.contains("deal-code") &&
      (line.gameOptions.contains("deal") || line.gameOptions.contains("mode"))) {
    error = "--deal-code names the deal and its mode: it goes without --deal and --mode";
    return std::nullopt;
  }
  if (line.headless && !line.script && !line.help && !line.version) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  return line;
}

std::optional<std::chrono::system_clock::time_point> ParseWallClock(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  char tail = 0;
  // The trailing %c catches extra text: it would make sscanf return 6 instead of 5. The length and
  // the fixed separator positions refuse short fields such as "2024-3-1 9:30", which sscanf alone
  // would accept.
  if (text.size() != 16 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%c", &year, &month, &day, &hour, &minute, &tail) != 5 ||
      text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':') {
    return std::nullopt;
  }
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  // A sign fits into the two characters %2d reads, so negative hours and minutes are possible and
  // are tested too. The date check refuses days such as February 30.
  if (year < 1 || !date.ok() || hour > 23 || minute > 59 || hour < 0 || minute < 0) return std::nullopt;
  // No time zone is applied: "2024-03-01 09:30" becomes 9 hours 30 minutes after that day's
  // midnight in the system clock's own count.
  return sys_days(date) + hours(hour) + minutes(minute);
}

std::string CommandLineHelp() {
  return R"(Usage: tessaly [options]

Spider Solitaire with one, two or four suits.

Options:
  --help             show this text and exit
  --version          show the version and exit
  --headless         run without a window on a simulated clock (needs --script)
  --script FILE      run the commands of FILE (see docs/driver.md); works with a window too
  --data-dir DIR     keep preferences and downloads in DIR instead of the user's data folder
  --language NAME    play in this language (English name: French, Japanese, Chinese, Traditional,
                     Arabic ...) instead of the desktop's
  --deal FILE        start with the deal written in FILE (104 entries, "number|suit")
  --deal-code CODE   start the deal of a deal code (as the win panel shows it); a code that
                     does not read is reported and nothing starts
  --mode 1|2|4       the number of suits of a random deal
  --now "YYYY-MM-DD HH:MM"  headless: the simulated local clock starts at that time
Without --deal, --deal-code or --mode a game left in progress is resumed.
)";
}

std::string CommandLineVersion() { return "tessaly " + DeviceDescription::AppVersion() + "\n"; }

}  // namespace tessaly
