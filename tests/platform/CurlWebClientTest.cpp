#include "platform/CurlWebClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

namespace tessaly {
namespace {

// A loopback server on a free port with a few fixed answers.
class LoopbackServer {
 public:
  LoopbackServer() {
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello there", "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'x'), "application/octet-stream");
    });
    server_.Get("/slow", [](const httplib::Request& req, httplib::Response& res) {
      const int ms = std::stoi(req.get_param_value("ms"));
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      res.set_content("late", "text/plain");
    });
    // Answers at once, saying it stands for a slow network.
    server_.Get("/latency", [](const httplib::Request& req, httplib::Response& res) {
      res.set_header("Tessaly-Test-Latency", req.get_param_value("s"));
      res.set_content("declared", "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Bound and listening already: connections wait in the backlog until the loop runs.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~LoopbackServer() {
    // stop() does nothing to a loop that has not started yet.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// Polls on the real clock until the request is done (or 10 s passed).
void PollUntilDone(CurlWebClient& client, const WebRequest& request) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!request.IsDone() && std::chrono::steady_clock::now() < limit) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

TEST(CurlWebClientTest, AnswersAndFailuresReadAsTheCallerNeedsThem) {
  LoopbackServer server;
  CurlWebClient client;
  struct Case {
    std::string path;
    WebRequestOptions options;
    std::string error;  // empty: success; else the start of the error text
    std::string body;
  } cases[] = {
      {"/hello", {}, "", "hello there"},
      {"/missing", {}, "HTTP 404", ""},
      {"/big", {20.0, 4096}, "answer larger than 4096 bytes", ""},
      {"/slow?ms=600", {0.2, WebRequestOptions::kDefaultMaxBodyBytes}, "Operation timed out", ""},
  };
  for (const Case& c : cases) {
    auto request = client.Get(server.Url(c.path), c.options);
    EXPECT_FALSE(request->IsDone()) << c.path;
    PollUntilDone(client, *request);
    ASSERT_TRUE(request->IsDone()) << c.path;
    EXPECT_TRUE(request->Error().starts_with(c.error) &&
                (c.error.empty() == request->Error().empty()))
        << c.path << ": " << request->Error();
    EXPECT_EQ(request->Text(), c.body) << c.path;
  }
  EXPECT_EQ(client.InFlight(), 0);
}

TEST(CurlWebClientTest, AddressesThatAreNotWebAddressesFailAtTheNextPoll) {
  CurlWebClient client;
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", ""}) {
    auto request = client.Get(url);
    EXPECT_FALSE(request->IsDone());
    client.Poll();
    EXPECT_TRUE(request->IsDone()) << url;
    EXPECT_FALSE(request->Error().empty()) << url;
  }
}

TEST(CurlWebClientTest, AClosedPortFailsWithoutAStatus) {
  std::string url;
  {
    LoopbackServer gone;  // a port that was free a moment ago and is closed again
    url = gone.Url("/hello");
  }
  CurlWebClient client;
  auto request = client.Get(url);
  PollUntilDone(client, *request);
  EXPECT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Error().empty());
  EXPECT_EQ(request->Status(), 0);
}

TEST(CurlWebClientTest, ARequestReleasedOnItsWayIsAbandoned) {
  LoopbackServer server;
  CurlWebClient client;
  auto request = client.Get(server.Url("/slow?ms=300"));
  EXPECT_EQ(client.InFlight(), 1);
  request.reset();
  client.Poll();
  EXPECT_EQ(client.InFlight(), 0);
}

// On a simulated clock an answer arrives after the simulated time its real trip took, and
// never before, however fast frames run.
TEST(CurlWebClientTest, SimulatedClockHandsAnswersOverAfterTheirRealTime) {
  LoopbackServer server;
  double simulated = 0;
  CurlWebClient client([&] { return simulated; });
  const double frame = 1.0 / 60.0;
  for (int delayMs : {0, 250}) {
    const double sent = simulated;
    const auto realStart = std::chrono::steady_clock::now();
    auto request = client.Get(server.Url("/slow?ms=" + std::to_string(delayMs)));
    while (!request->IsDone() && simulated - sent < 5) {
      simulated += frame;
      client.Poll();
    }
    const double real =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_GE(simulated - sent, delayMs / 1000.0);
    // Handed over within a frame of the real time it took (plus the poll's own slack).
    EXPECT_LE(simulated - sent, real + frame + 0.05);
  }
}

// An answer that declares its latency arrives on the simulated clock at the first frame that
// long after its request, however quickly it really came; the real clock ignores it.
TEST(CurlWebClientTest, ADeclaredLatencyHoldsTheAnswerBackOnTheSimulatedClockOnly) {
  LoopbackServer server;
  double simulated = 0;
  CurlWebClient onSimulated([&] { return simulated; });
  auto request = onSimulated.Get(server.Url("/latency?s=2.9"));
  int frames = 0;
  while (!request->IsDone() && frames < 600) {
    simulated = ++frames / 60.0;
    onSimulated.Poll();
  }
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(frames, 174);  // 2.9 s

  CurlWebClient onReal;
  request = onReal.Get(server.Url("/latency?s=1000"));
  PollUntilDone(onReal, *request);
  EXPECT_TRUE(request->Succeeded()) << request->Error();
}

}  // namespace
}  // namespace tessaly
