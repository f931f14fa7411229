/*
 * Answers HTTP requests from one folder. Bind resolves the folder, registers the handlers and
 * takes the port, then Run blocks in the accept loop until Stop ends it, so the calls must come in
 * that order. Handlers run on pool threads and share one changing piece of state, the request
 * counts per path, which a mutex guards.
 */
#include "content/ContentServer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "content/ContentPath.h"

namespace tessaly::content {
namespace fs = std::filesystem;

namespace {

bool ReadWholeFile(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

std::string SecondsSince1970() {
  using namespace std::chrono;
  return std::to_string(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

ContentServer::ContentServer(ServeOptions options)
    : options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {}

ContentServer::~ContentServer() = default;

bool ContentServer::Bind(std::string& error) {
  std::error_code fsError;
  // canonical makes the path absolute, resolves links and reports a missing folder through
  // fsError. The handlers look files up under this resolved root, whatever the working directory
  // is later.
  root_ = fs::canonical(options_.root, fsError);
  if (fsError || !fs::is_directory(root_)) {
    error = "not a folder: " + options_.root.string();
    return false;
  }
  Route();
  const int threads = options_.threads;
  // The factory runs when listening starts, after Bind has returned, so it captures the thread
  // count by value. httplib owns and deletes the pool it gets.
  server_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  // Small answers go out at once instead of waiting on the client's delayed acknowledgement,
  // and a client may keep its connection for many requests.
  server_->set_tcp_nodelay(true);
  server_->set_keep_alive_max_count(1000);
  server_->set_payload_max_length(64 * 1024);
  if (options_.port == 0) {
    port_ = server_->bind_to_any_port(options_.bind);
  } else {
    port_ = server_->bind_to_port(options_.bind, options_.port) ? options_.port : -1;
  }
  // Both ways of binding end in a port number or -1, so one test covers them.
  if (port_ <= 0) {
    error = "cannot listen on " + options_.bind + " port " + std::to_string(options_.port);
    return false;
  }
  // Set here and not in Run, so that a Stop arriving between the two waits for the loop instead of
  // being lost.
  running_ = true;  // until Run's loop ends
  return true;
}

void ContentServer::Run() {
  server_->listen_after_bind();
  // Releases a Stop still waiting in its loop when listening ended without ever getting going.
  running_ = false;
}

void ContentServer::Stop() {
  // The loop ignores a stop that comes before it got going.
  while (running_ && !server_->is_running())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  server_->stop();
}

std::string ContentServer::BaseUrl() const {
  const bool v6 = options_.bind.find(':') != std::string::npos;
  const std::string host = v6 ? "[" + options_.bind + "]" : options_.bind;
  return "http://" + host + ":" + std::to_string(port_) + "/";
}

double ContentServer::SecondsFor(const std::vector<ServeOptions::Delay>& list,
                                 const std::string& path) {
  // The first matching prefix wins, so a narrower prefix has to stand before a wider one in the
  // list.
  for (const auto& delay : list) {
    if (path.starts_with(delay.prefix)) return delay.seconds;
  }
  return 0;
}

bool ContentServer::FailsNow(const std::string& path) {
  for (const auto& failure : options_.failures) {
    if (!path.starts_with(failure.prefix)) continue;
    std::lock_guard<std::mutex> lock(mutex_);
    // The count goes up before the comparison: with count 2, requests 1 and 2 of a path fail and
    // the third passes. Pool threads get here at the same time, hence the lock.
    return ++seen_[path] <= failure.count;
  }
  return false;
}

void ContentServer::Route() {
  server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
    const double delay = SecondsFor(options_.delays, req.path);
    // The sleep holds a pool thread, so as many delayed requests as there are threads keep other
    // clients waiting.
    if (delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    if (const double latency = SecondsFor(options_.latencies, req.path); latency > 0)
      res.set_header("Tessaly-Test-Latency", std::to_string(latency));
    if (FailsNow(req.path)) {
      res.status = 503;
      res.set_content("failing on purpose\n", "text/plain; charset=utf-8");
      return;
    }
    if (req.path == "/time") {
      res.set_header("Cache-Control", "no-store");
      res.set_content(SecondsSince1970(), "text/plain; charset=utf-8");
      return;
    }
    const ContentLookup found = FindContentFile(root_, req.path);
    std::string body;
    // A file that was found but cannot be opened is answered with 404, like one that was never
    // there.
    if (found.status != 200 || !ReadWholeFile(found.file, body)) {
      res.status = found.status == 400 ? 400 : 404;
      res.set_content(res.status == 400 ? "bad path\n" : "not found\n",
                      "text/plain; charset=utf-8");
      return;
    }
    res.set_header("Cache-Control", "no-cache");
    res.set_content(body, ContentTypeFor(req.path));
  });
  const auto refuse = [](const httplib::Request&, httplib::Response& res) {
    res.status = 405;
    res.set_header("Allow", "GET, HEAD");
    res.set_content("only GET and HEAD\n", "text/plain; charset=utf-8");
  };
  server_->Post(".*", refuse);
  server_->Put(".*", refuse);
  server_->Patch(".*", refuse);
  server_->Delete(".*", refuse);
  server_->Options(".*", refuse);
}

}  // namespace tessaly::content
