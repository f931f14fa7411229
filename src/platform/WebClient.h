#pragma once
// Sends web GETs without ever blocking a frame. The frame loop polls it once per frame on the
// main thread; requests finish only inside that poll, so a routine awaiting one resumes on the
// main thread like any other wait.

#include <memory>
#include <string>

#include "platform/WebRequest.h"

namespace tessaly {

class WebClient {
 public:
  virtual ~WebClient() = default;
  // Starts a GET of url. An address that is not http(s) finishes with an error at the next poll.
  virtual std::shared_ptr<WebRequest> Get(const std::string& url,
                                          const WebRequestOptions& options = {}) = 0;
  // Moves every transfer on and finishes those that ended.
  virtual void Poll() = 0;
  // Requests started and not yet finished or released.
  virtual int InFlight() const = 0;
};

}  // namespace tessaly
