#pragma once
// Which addresses the game may hand to the desktop to open. Addresses can come from server
// data, so only web, e-mail and store links pass; anything that could start a local program
// or open a local file does not.

#include <string>

namespace tessaly {

// True for http:, https:, mailto: and market: addresses without control characters.
bool IsOpenableUrl(const std::string& url);

}  // namespace tessaly
