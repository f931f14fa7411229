#pragma once
// The player's language as the desktop's locale settings give it, in the form the
// localisation uses ("en", "pt_BR").

#include <string>
#include <string_view>

#include "platform/PlatformPaths.h"

namespace tessaly {

// "pt_BR.UTF-8" -> "pt_BR", "de_DE@euro" -> "de_DE"; "C", "POSIX", empty or anything that is
// not a plain language tag -> "en".
std::string LanguageFromLocale(std::string_view locale);

// The first non-empty of LC_ALL, LC_MESSAGES and LANG, read as above.
std::string DesktopLanguage(const EnvLookup& env);

}  // namespace tessaly
