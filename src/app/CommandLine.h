#pragma once
// The options of the game binary. Options the game layers understand (such as --deal and
// --mode) are collected as name/value pairs and handed to them.

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tessaly {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> script;
  // --language: the English name of a language, in place of the desktop's.
  std::optional<std::string> language;
  // --now "YYYY-MM-DD HH:MM": the simulated local wall clock at start (headless only).
  std::optional<std::chrono::system_clock::time_point> now;
  // Game options with a value, by name without the dashes: {"deal": "FILE", "mode": "2"}.
  std::map<std::string, std::string> gameOptions;
};

// Parses argv; on a bad option returns nullopt with the reason in error.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const argv[], std::string& error);

// "YYYY-MM-DD HH:MM" as a local wall-clock reading (held in a system clock time point, as
// the platforms' LocalNow is); nothing for any other text or an impossible date.
std::optional<std::chrono::system_clock::time_point> ParseWallClock(const std::string& text);

// The text of --help.
std::string CommandLineHelp();

// The line of --version: the program's name and version.
std::string CommandLineVersion();

}  // namespace tessaly
