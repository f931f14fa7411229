#pragma once
// The tree's theme side, made from the generated art: one zip package per downloadable theme
// location ("Android/Theme/themeitem{L}" with the pictures "vertical" and "horizontal"), the
// thumbnail package ("Android/themethumbnail", one "themeindex{L}" picture per location) and
// the configuration document ("Android/config") whose tasks unlock locations 2 and up.

#include <filesystem>
#include <string>
#include <vector>

#include "online/ServerConfigData.h"

namespace tessaly::content {

// Downloadable locations found in the art folder (its "ServerThemes/theme{L}" folders).
std::vector<int> ThemeLocations(const std::filesystem::path& art);

// The configuration for those locations; versions follow the packages' bytes, so new art
// makes the game fetch the packages again.
ServerConfigData MakeServerConfig(const std::vector<int>& locations,
                                  const std::filesystem::path& root);

// Writes the packages and the configuration into root; false with the reason in error.
bool WriteThemeShelf(const std::filesystem::path& art, const std::filesystem::path& root,
                     std::string& error);

}  // namespace tessaly::content
