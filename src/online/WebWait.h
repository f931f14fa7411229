#pragma once
// Waiting for a web request inside a routine: `co_await WaitForRequest(request);`.

#include <memory>

#include "platform/WebRequest.h"
#include "scene/RoutineWaits.h"

namespace tessaly {

inline WaitUntil WaitForRequest(std::shared_ptr<WebRequest> request) {
  return WaitUntil([request = std::move(request)] { return request->IsDone(); });
}

}  // namespace tessaly
