#pragma once
// Serves a content tree as static files, plus "/time" (seconds since 1970 as decimal text).
// GET and HEAD only; the query string plays no part in finding a file. For tests it can hold
// answers back, mark them as slow for clients on a simulated clock, or fail the first
// requests of chosen paths.

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace tessaly::content {

struct ServeOptions {
  std::filesystem::path root;
  std::string bind = "127.0.0.1";
  int port = 8765;  // 0: any free port
  // Test-only: paths starting with prefix answer after seconds (delays), answer at once
  // with the header "Tessaly-Test-Latency: seconds" (latencies: a client on a simulated
  // clock hands the answer over that long after its request, whatever the machine's load),
  // or fail their first count requests (each path counted on its own) with 503.
  struct Delay {
    std::string prefix;
    double seconds = 0;
  };
  struct FailFirst {
    std::string prefix;
    int count = 0;
  };
  std::vector<Delay> delays;
  std::vector<Delay> latencies;
  std::vector<FailFirst> failures;
  int threads = 32;
};

class ContentServer {
 public:
  explicit ContentServer(ServeOptions options);
  ~ContentServer();
  ContentServer(const ContentServer&) = delete;
  ContentServer& operator=(const ContentServer&) = delete;

  // Binds; false with the reason in error. Port() is known afterwards.
  bool Bind(std::string& error);
  // Serves until Stop (from another thread or a signal); call it after a successful Bind.
  void Run();
  void Stop();
  int Port() const { return port_; }
  // The base address clients use, such as "http://127.0.0.1:8765/".
  std::string BaseUrl() const;

 private:
  void Route();
  static double SecondsFor(const std::vector<ServeOptions::Delay>& list, const std::string& path);
  bool FailsNow(const std::string& path);

  ServeOptions options_;
  std::filesystem::path root_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::atomic<bool> running_{false};
  std::mutex mutex_;
  std::map<std::string, int> seen_;  // requests per path, for the failures
};

}  // namespace tessaly::content
