// The content server's rate for small files with 16 clients, beside a plain static server
// (python3's http.server, when python3 is installed) serving the same files in the same run;
// and the game's frame with three downloads running, beside an idle frame.
//
//   build/bin/online_bench [--seconds S]

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "content/ContentServer.h"
#include "game/table/NewGamePage.h"
#include "platform/CurlWebClient.h"
#include "platform/PlatformFactory.h"
#include "scene/Scene.h"
#include "support/ContentServerProcess.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kClients = 16;
constexpr int kFiles = 200;

// Fills a fresh folder with files named 0 to 199, each 860 bytes of one letter; file 27 holds only
// 'b', since 27 % 26 is 1. mkdtemp writes the final name over the X's, so the pattern must be a
// writable string. The caller removes the folder.
fs::path MakeSmallFiles() {
  std::string pattern = (fs::temp_directory_path() / "tessaly-online-bench-XXXXXX").string();
  const fs::path root = mkdtemp(pattern.data());
  fs::create_directories(root / "WinData2" / "data1");
  for (int n = 0; n < kFiles; ++n) {
    std::ofstream(root / "WinData2" / "data1" / std::to_string(n))
        << std::string(860, 'a' + n % 26);
  }
  return root;
}

// Requests per second from kClients keep-alive clients over `seconds` (each request checked).
double MeasureRate(const std::string& host, int port, double seconds, long& failures) {
  std::atomic<long> done{0};
  std::atomic<long> failed{0};
  // The deadline is set before the threads start, so starting them counts as measured time. A
  // request under way at the deadline still finishes and is counted, while the rate divides by the
  // nominal time: 15000 good requests over 3 s give 5000.
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&, c] {
      httplib::Client client(host, port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      client.set_read_timeout(2, 0);
      // Seeding with the client's number repeats the same sequence of files in each run, so both
      // servers are asked for the same mix.
      std::mt19937 random(static_cast<unsigned>(c));
      while (Clock::now() < end) {
        const auto result = client.Get("/WinData2/data1/" + std::to_string(random() % kFiles));
        // The size must match what MakeSmallFiles writes, or every request counts as failed.
        if (result && result->status == 200 && result->body.size() == 860) {
          ++done;
        } else {
          ++failed;
        }
      }
    });
  }
  for (auto& client : clients) client.join();
  failures = failed;
  return static_cast<double>(done) / seconds;
}

// A port that was free a moment ago: bound to 0, read back, closed.
int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // Port 0, left by the zeroed address, lets the system pick a free one; getsockname then reads
  // which it was.
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

// A plain static server on a free port, or nothing when python3 is not installed.
struct PythonServer {
  explicit PythonServer(const fs::path& root) {
    // Leaves pid at 0, which ServerBench reports as python3 not being installed.
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) return;
    port = FreePort();
    // With exec the background shell becomes python3 itself, so the pid that echo prints is the
    // server's and the destructor's signal reaches it. The redirects keep the server's output out
    // of the pipe that carries the pid.
    const std::string command = "cd '" + root.string() + "' && exec python3 -m http.server " +
                                std::to_string(port) +
                                " --bind 127.0.0.1 >/dev/null 2>&1 & echo $!";
    FILE* out = popen(command.c_str(), "r");
    if (out && std::fscanf(out, "%d", &pid) != 1) pid = 0;
    if (out) pclose(out);
    // The server needs a moment before it listens, so file 0 is requested until it arrives, with
    // 50 ms between up to 100 tries.
    for (int i = 0; i < 100 && pid > 0; ++i) {
      httplib::Client client("127.0.0.1", port);
      client.set_read_timeout(1, 0);
      if (auto result = client.Get("/WinData2/data1/0"); result && result->status == 200) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~PythonServer() {
    // The test matters: kill with pid 0 would signal the benchmark's own process group.
    if (pid > 0) kill(pid, SIGTERM);
  }
  int port = 0;
  pid_t pid = 0;
};

// Measures the content server first and python3 second, over the same files and with the same
// clients. The first is stopped before the second starts, so they don't compete for the processor.
void ServerBench(double seconds) {
  const fs::path root = MakeSmallFiles();
  tessaly::content::ServeOptions options;
  options.root = root;
  options.port = 0;
  tessaly::content::ContentServer server(options);
  std::string error;
  if (!server.Bind(error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return;
  }
  // Run holds its thread while requests are served, so Stop must come before the join below. Bind
  // has already succeeded here, so Port gives the port really chosen.
  std::thread serving([&] { server.Run(); });
  long failures = 0;
  const double ours = MeasureRate("127.0.0.1", server.Port(), seconds, failures);
  std::printf("tessaly-content: %8.0f requests/s (%d clients, %ld failed)   target >= 5000\n", ours,
              kClients, failures);
  server.Stop();
  serving.join();
  {
    // The inner scope ends this server before the folder it serves is removed.
    PythonServer python(root);
    if (python.pid > 0) {
      const double plain = MeasureRate("127.0.0.1", python.port, seconds, failures);
      // A ratio of 6.0 means six times the baseline's rate; it prints 0.0 when the baseline
      // answered nothing, to avoid dividing by zero.
      std::printf("python3 http.server: %8.0f requests/s (%ld failed)   ratio %.1f x\n", plain,
                  failures, plain > 0 ? ours / plain : 0.0);
    } else {
      std::printf("python3 http.server: not installed, no baseline\n");
    }
  }
  fs::remove_all(root);
}

// Mean and worst milliseconds of a frame's work (the web poll, then the table's update), over
// `frames` frames paced at 60 a second so that downloads run between them as in the game.
std::pair<double, double> FrameMs(tessaly::CurlWebClient& web, tessaly::Scene& scene, int frames,
                                  const std::function<void()>& keepDownloading) {
  double total = 0;
  double worst = 0;
  auto next = Clock::now();
  for (int i = 0; i < frames; ++i) {
    const auto start = Clock::now();
    keepDownloading();
    web.Poll();
    scene.Step(1.0 / 60.0);
    // Taken before the sleep, so only the work counts, including the starting of new downloads.
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    total += ms;
    worst = std::max(worst, ms);
    // Advances from the planned time, not from now, so small delays don't add up. After a frame
    // that overruns, sleep_until returns at once until the schedule is caught up.
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
  }
  return {total / frames, worst};
}

void FrameBench() {
  // Three theme-sized packages (2 MiB each) fetched again as soon as each arrives.
  std::string pattern = (fs::temp_directory_path() / "tessaly-frame-bench-XXXXXX").string();
  const fs::path root = mkdtemp(pattern.data());
  fs::create_directories(root / "Android" / "Theme");
  // Writes themeitem2 to themeitem4, the names that keep below asks for as 2 + i.
  for (int location = 2; location <= 4; ++location) {
    std::ofstream(root / "Android" / "Theme" / ("themeitem" + std::to_string(location)),
                  std::ios::binary)
        << std::string(2 << 20, static_cast<char>('a' + location));
  }
  tessaly::testing::ContentServerProcess server(TESSALY_CONTENT_BINARY, root.string());

  tessaly::PlatformOptions options;
  options.dataDir = root / "data";
  std::string error;
  auto platform = tessaly::CreateHeadlessPlatform(options, error);
  auto scene = std::make_unique<tessaly::Scene>();
  scene->SetScreenSize({450, 800});
  tessaly::NewGamePage::Services services;
  services.renderer = &platform->GetRenderer();
  auto* page = tessaly::NewGamePage::Create(*scene, services);
  page->StartNewRandomGame(4);
  // 300 steps are five seconds of game time, run without pauses, so the start of the new game
  // stays out of the idle figure.
  for (int i = 0; i < 300; ++i) scene->Step(1.0 / 60.0);

  tessaly::CurlWebClient web;  // the real clock, as the window's backend polls it
  std::vector<std::shared_ptr<tessaly::WebRequest>> downloads(3);
  long finished = 0;
  // Slots start empty, so the first call starts all three downloads. Later calls leave a running
  // one alone and replace a finished one; a failed one is fetched again too but not counted.
  auto keep = [&] {
    for (std::size_t i = 0; i < downloads.size(); ++i) {
      if (downloads[i] && !downloads[i]->IsDone()) continue;
      if (downloads[i] && downloads[i]->Succeeded()) ++finished;
      downloads[i] = web.Get(server.BaseUrl() + "Android/Theme/themeitem" + std::to_string(2 + i));
    }
  };
  // Both runs poll the same client and step the same scene for 180 frames, about 3 s, so the
  // difference between the means is the cost of downloading.
  const auto idle = FrameMs(web, *scene, 180, [] {});
  const auto busy = FrameMs(web, *scene, 180, keep);
  std::printf("frame work, idle:                 mean %.3f ms, worst %.3f ms\n", idle.first,
              idle.second);
  std::printf(
      "frame work, 3 downloads running:  mean %.3f ms, worst %.3f ms (mean +%.3f ms; %ld packages "
      "of 2 MiB arrived)   target within 1 ms\n",
      busy.first, busy.second, busy.first - idle.first, finished);
  // The scene goes before the platform, because its page was given a pointer to the platform's
  // renderer.
  downloads.clear();
  scene.reset();
  platform.reset();
  fs::remove_all(root);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 3;
  // Sets only the length of each server run; the frame benchmark has a fixed number of frames.
  if (argc == 3 && std::string(argv[1]) == "--seconds") seconds = std::atof(argv[2]);
  ServerBench(seconds);
  FrameBench();
  return 0;
}
