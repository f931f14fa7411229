#pragma once
// Builds a mailto: address. The subject and body are percent-encoded so no text in them can
// add recipients or headers to the mail.

#include <string>

namespace tessaly {

// "mailto:ADDRESS?subject=...&body=..."; an empty body is still written, as mail programs expect.
std::string MailtoUrl(const std::string& address, const std::string& subject, const std::string& body);

// Every byte outside the unreserved set (letters, digits, "-._~") as %XX.
std::string PercentEncode(const std::string& text);

}  // namespace tessaly
