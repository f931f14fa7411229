/*
 * Runs real servers on free loopback ports over a small temporary tree and checks what comes back
 * to raw requests. The fixture builds the tree before each server test and removes it afterwards,
 * while RunningServer keeps a server going on its own thread for one scope. The last test needs
 * neither, as it only maps paths to content types.
 */
#include "content/ContentServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "RawHttp.h"
#include "content/ContentPath.h"

namespace tessaly::content {
namespace {
namespace fs = std::filesystem;
using test::HeaderValue;
using test::Request;

fs::path MakeTree() {
  std::string pattern = (fs::temp_directory_path() / "tessaly-content-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable string.
  const fs::path root = mkdtemp(pattern.data());
  fs::create_directories(root / "WinData2" / "data1");
  fs::create_directories(root / "Android" / "Theme");
  std::ofstream(root / "WinData2" / "data1" / "0") << "1|Spade_2|Spade";
  std::ofstream(root / "Android" / "config") << "<ServerConfigData />";
  std::ofstream(root / "Android" / "Theme" / "themeitem2", std::ios::binary)
      << std::string(300000, 'z');
  // Lies beside the tree and its name begins with the tree's own name, so a check that merely
  // compares the start of the path text would let it through.
  std::ofstream(root.parent_path() / (root.filename().string() + "-secret")) << "outside";
  // A link inside the tree that leads out of it; NoPathReachesOutsideTheTree expects it to be
  // refused.
  fs::create_symlink("/etc/hostname", root / "Android" / "link");
  return root;
}

class RunningServer {
 public:
  explicit RunningServer(ServeOptions options) : server_(std::move(options)) {
    std::string error;
    EXPECT_TRUE(server_.Bind(error)) << error;
    // Started after Bind, so Port is known as soon as the constructor returns.
    thread_ = std::thread([this] { server_.Run(); });
  }
  ~RunningServer() {
    // Stop waits until the loop is going, so even a test that ends at once shuts down properly.
    // The join must follow before server_ is destroyed, as the thread still uses it.
    server_.Stop();
    thread_.join();
  }
  int Port() const { return server_.Port(); }

 private:
  ContentServer server_;
  std::thread thread_;
};

class ContentServerTest : public ::testing::Test {
 protected:
  void SetUp() override { root = MakeTree(); }
  void TearDown() override {
    // This file is outside root, so remove_all doesn't reach it.
    fs::remove(root.parent_path() / (root.filename().string() + "-secret"));
    fs::remove_all(root);
  }
  ServeOptions Options() const {
    ServeOptions options;
    options.root = root;
    // A free port lets several test runs share one machine.
    options.port = 0;
    return options;
  }
  fs::path root;
};

TEST_F(ContentServerTest, ServesFilesWithTheirTypesAndLengths) {
  RunningServer server(Options());
  struct Case {
    std::string method, target;
    int status;
    std::string type, body;
  } cases[] = {
      {"GET", "/WinData2/data1/0", 200, "text/plain; charset=utf-8", "1|Spade_2|Spade"},
      {"GET", "/WinData2/data1/0?t=638000000000000000", 200, "text/plain; charset=utf-8",
       "1|Spade_2|Spade"},
      {"GET", "/Android/config?t=1", 200, "application/xml", "<ServerConfigData />"},
      {"HEAD", "/Android/config", 200, "application/xml", ""},
      {"GET", "/WinData2/data1/1", 404, "", "not found\n"},
      {"GET", "/WinData2/data1/", 404, "", "not found\n"},
      {"POST", "/Android/config", 405, "", "only GET and HEAD\n"},
      {"DELETE", "/Android/config", 405, "", "only GET and HEAD\n"},
  };
  for (const Case& c : cases) {
    const auto answer = Request(server.Port(), c.target, c.method);
    EXPECT_EQ(answer.status, c.status) << c.method << " " << c.target;
    EXPECT_EQ(answer.body, c.body) << c.method << " " << c.target;
    // An empty type in the table means that the header isn't checked for that case.
    if (!c.type.empty()) {
      EXPECT_EQ(test::HeaderValue(answer, "Content-Type"), c.type) << c.target;
    }
  }
  // HEAD has to give the length of the full file, 300000 bytes, although no body follows.
  const auto head = Request(server.Port(), "/Android/Theme/themeitem2", "HEAD");
  EXPECT_EQ(test::HeaderValue(head, "Content-Length"), "300000");
  EXPECT_EQ(test::HeaderValue(head, "Content-Type"), "application/zip");
  EXPECT_EQ(Request(server.Port(), "/Android/config", "POST").head.find("Allow: GET, HEAD") !=
                std::string::npos,
            true);
}

TEST_F(ContentServerTest, NoPathReachesOutsideTheTree) {
  RunningServer server(Options());
  const std::string secret = "/" + root.filename().string() + "-secret";
  // Tries parent steps in plain and percent-encoded form, encoded slashes, backslashes, a zero
  // byte, empty and "." segments, absolute paths, the link and a full URL as target. Some of them
  // would name a file inside the tree if they were tidied up, and these must be refused too.
  for (const std::string& target : std::vector<std::string>{
           "/../" + secret.substr(1), "/WinData2/../../" + secret.substr(1),
           "/%2e%2e/" + secret.substr(1), "/%2E%2E%2F" + secret.substr(1),
           "/WinData2%2F..%2F..%2F" + secret.substr(1), "/..%5c" + secret.substr(1),
           "/WinData2\\..\\data1\\0", "/WinData2/data1/0%00", "/WinData2//data1/0",
           "/./WinData2/data1/0", "//etc/passwd", "/etc/passwd", "/Android/link",
           "/%2Fetc%2Fpasswd", "http://127.0.0.1/../etc/passwd"}) {
    const auto answer = Request(server.Port(), target);
    // Either code will do, since what matters is that no file is handed out.
    EXPECT_TRUE(answer.status == 400 || answer.status == 404)
        << target << " gave " << answer.status;
    EXPECT_EQ(answer.body.find("outside"), std::string::npos) << target;
    // Lines of /etc/passwd typically begin with a name and a colon, so "root:" would give that
    // file away.
    EXPECT_EQ(answer.body.find("root:"), std::string::npos) << target;
  }
}

TEST_F(ContentServerTest, TimeIsSecondsSince1970) {
  RunningServer server(Options());
  const auto answer = Request(server.Port(), "/time?t=5");
  ASSERT_EQ(answer.status, 200);
  const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
  EXPECT_EQ(answer.body.find_first_not_of("0123456789"), std::string::npos) << answer.body;
  // Five seconds leave room for a slow machine between the server's reading of the clock and the
  // test's.
  EXPECT_NEAR(std::stoll(answer.body), now, 5);
}

TEST_F(ContentServerTest, TestOptionsDelayMarkAndFailTheFirstRequestsOfEachPath) {
  ServeOptions options = Options();
  options.delays.push_back({"/WinData2/", 0.3});
  options.latencies.push_back({"/time", 2.9});
  options.failures.push_back({"/Android/", 2});
  RunningServer server(options);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(Request(server.Port(), "/WinData2/data1/0").status, 200);
  // Only a lower bound is checked, because a busy machine may take longer but must never answer
  // sooner.
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
  EXPECT_EQ(std::stod(HeaderValue(Request(server.Port(), "/time"), "Tessaly-Test-Latency")), 2.9);
  // The header belongs to "/time" alone; a path that is merely delayed must not carry it.
  EXPECT_EQ(HeaderValue(Request(server.Port(), "/WinData2/data1/0"), "Tessaly-Test-Latency"), "");
  // Each path gives 503, 503, 200. The second request adds a query and still counts for the same
  // path, and the second path starts again from zero.
  for (const char* path : {"/Android/config", "/Android/Theme/themeitem2"}) {
    EXPECT_EQ(Request(server.Port(), path).status, 503) << path;
    EXPECT_EQ(Request(server.Port(), std::string(path) + "?t=2").status, 503) << path;
    EXPECT_EQ(Request(server.Port(), path).status, 200) << path;
  }
}

TEST_F(ContentServerTest, SurvivesManyClientsAndClientsThatHangUp) {
  RunningServer server(Options());
  // Clients that ask for a large file and hang up before reading it, or send half a request.
  for (int i = 0; i < 50; ++i) {
    const int fd = test::ConnectLoopback(server.Port());
    // Odd rounds send a complete request for the large file, even ones stop in the middle of the
    // request line.
    const std::string request =
        i % 2 ? "GET /Android/Theme/themeitem2 HTTP/1.1\r\nHost: x\r\n\r\n" : "GET /Andr";
    // MSG_NOSIGNAL keeps a connection closed by the server from ending the test process with
    // SIGPIPE.
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    close(fd);
  }
  std::atomic<int> good{0};
  std::vector<std::thread> clients;
  for (int c = 0; c < 16; ++c) {
    clients.emplace_back([&] {
      for (int i = 0; i < 25; ++i) {
        if (Request(server.Port(), "/WinData2/data1/0").body == "1|Spade_2|Spade") ++good;
      }
    });
  }
  for (auto& client : clients) client.join();
  // All 400 answers must be right, which shows that the clients that hung up did not use up the
  // server's threads.
  EXPECT_EQ(good, 16 * 25);
}

// The type comes from the path text alone, so no such files have to exist. Theme packages have no
// extension and are known by their place, and an unknown name falls back to plain bytes.
TEST(ContentPathTest, TypesFollowThePlaceInTheTree) {
  EXPECT_EQ(ContentTypeFor("/WinData2/data3/403"), "text/plain; charset=utf-8");
  EXPECT_EQ(ContentTypeFor("/Android/themethumbnail"), "application/zip");
  EXPECT_EQ(ContentTypeFor("/Android/Theme/themeitem9"), "application/zip");
  EXPECT_EQ(ContentTypeFor("/index.html"), "text/html; charset=utf-8");
  EXPECT_EQ(ContentTypeFor("/blob"), "application/octet-stream");
}

}  // namespace
}  // namespace tessaly::content
