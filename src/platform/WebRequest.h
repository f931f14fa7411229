#pragma once
// One web GET as the game sees it: pending until the platform's per-frame poll finishes it,
// then an error text (empty on success) and the body as text or bytes. Dropping the last
// reference releases it: a transfer still running is abandoned.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

struct WebRequestOptions {
  static constexpr std::size_t kDefaultMaxBodyBytes = std::size_t{16} << 20;
  // Whole-transfer limit in seconds; the request ends with an error when it passes.
  double timeoutSeconds = 20.0;
  // A longer body ends the request with an error instead of filling memory.
  std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
};

class WebRequest {
 public:
  explicit WebRequest(std::string url) : url_(std::move(url)) {}

  const std::string& Url() const { return url_; }
  bool IsDone() const { return done_; }
  // Empty when the request succeeded (an answer with a 2xx status, within the limits).
  const std::string& Error() const { return error_; }
  bool Succeeded() const { return done_ && error_.empty(); }
  // HTTP status of the answer, 0 when none arrived.
  long Status() const { return status_; }
  std::string Text() const { return std::string(body_.begin(), body_.end()); }
  const std::vector<std::uint8_t>& Bytes() const { return body_; }

 private:
  friend class CurlWebClient;
  std::string url_;
  bool done_ = false;
  std::string error_;
  long status_ = 0;
  std::vector<std::uint8_t> body_;
};

}  // namespace tessaly
