#pragma once
// Every text a panel shows comes through here, by the localisation file group and key, with
// the text to show when the key is missing. The start-up points it at the localisation
// service; until then the fallback is shown.

#include <functional>
#include <string>

namespace tessaly {

class PanelText {
 public:
  using Lookup = std::function<std::string(const std::string& group, const std::string& key,
                                           const std::string& fallback)>;

  static std::string Get(const std::string& group, const std::string& key,
                         const std::string& fallback);
  // Empty restores the fallback texts.
  static void SetLookup(Lookup lookup);
};

}  // namespace tessaly
