#pragma once
// Scrambles stored record texts: AES-128-CBC under a random 16-character key that travels
// inside the stored string itself. It keeps casual readers from editing records by hand; the
// key is in the string, so it hides nothing from anyone who knows the format.

#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

class SecurityHelper {
 public:
  // The scrambled form of `info`, under a new key each call. Empty only if the cipher failed.
  static std::string EncryptString(std::string_view info);
  // The text back from its scrambled form, or nothing (with the reason in `error`) when the
  // string is too short, not Base64, or does not decrypt to well-padded blocks.
  static std::optional<std::string> DecryptString(std::string_view info,
                                                  std::string* error = nullptr);
  // 16 characters drawn uniformly from the Base64 alphabet by a secure random source.
  static std::string RandomKey();
};

}  // namespace tessaly
