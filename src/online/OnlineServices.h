#pragma once
// What the online parts share to reach the content server: the web client, the server's base
// address and the cache-defeating "?t=" query.

#include <cstdint>
#include <functional>
#include <string>

namespace tessaly {

class WebClient;

struct ContentServerLink {
  WebClient* web = nullptr;
  // Base address ending in "/".
  std::string baseUrl;
  // The local time as a tick count (100 ns since 0001-01-01), for the "?t=" query.
  std::function<std::int64_t()> localTicks;

  // base + path, without a query.
  std::string Url(const std::string& path) const { return baseUrl + path; }
  // base + path + "?t=" + ticks, so that no cache answers.
  std::string UncachedUrl(const std::string& path) const {
    return baseUrl + path + "?t=" + std::to_string(localTicks ? localTicks() : 0);
  }
};

}  // namespace tessaly
