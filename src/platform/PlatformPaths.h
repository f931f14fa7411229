#pragma once
// Where the game keeps its own files and where it finds its built resources. The choice is
// made from the environment once at start-up; both backends use the same rules.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tessaly {

// Looks up an environment variable; nullopt when it is unset.
using EnvLookup = std::function<std::optional<std::string>(const std::string&)>;

// The process environment.
EnvLookup ProcessEnvironment();

// The data folder: the override when given, else $XDG_DATA_HOME/tessaly, else
// ~/.local/share/tessaly. Does not touch the disk.
std::filesystem::path ChooseDataFolder(const std::optional<std::filesystem::path>& override,
                                       const EnvLookup& env);

// Creates the folder (and its parents) when missing. False, with a log line, when it cannot.
bool EnsureFolder(const std::filesystem::path& folder);

// The built resources: the override when given, else the `resources` folder beside the
// folder of the running binary (build/bin/../resources). Logs when the folder is missing.
std::filesystem::path FindResourceFolder(const std::optional<std::filesystem::path>& override);

}  // namespace tessaly
