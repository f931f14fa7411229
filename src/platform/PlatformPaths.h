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

// The built resources for a program in `binaryFolder`: `resources` beside it in a build tree
// (build/bin/../resources), else the installed data folder (PREFIX/bin/../share/tessaly).
// Logs when neither is there and answers the build-tree one.
std::filesystem::path ResourceFolderFor(const std::filesystem::path& binaryFolder);

// Where an installed program in `binaryFolder` keeps its data (PREFIX/share/tessaly).
std::filesystem::path InstalledDataFolderFor(const std::filesystem::path& binaryFolder);

// The built resources: the override when given, else ResourceFolderFor the running binary.
// Logs when the folder is missing.
std::filesystem::path FindResourceFolder(const std::optional<std::filesystem::path>& override);

}  // namespace tessaly
