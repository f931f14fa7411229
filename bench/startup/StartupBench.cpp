// Start-up of the real game binary, headless and in a window on the software renderer (the
// offscreen video driver when there is no display), each started several times: with a fresh
// data folder (the home panel over the table) and with a saved game to resume. For each it
// prints the median time from starting the process to its first frame presented (the binary's
// "first frame presented" time stamp, TESSALY_STARTUP_TRACE) and to its exit after a scripted
// quit. Baseline: this program started with --bare, which only opens an SDL window and presents
// one frame. Budgets (to the first frame): headless < 200 ms, window < 300 ms.

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 9;
constexpr const char* kFirstFrameMark = "startup: first frame presented at ";

double MonotonicMs(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}

// gl: SDL's default, the window's pixels on an OpenGL texture; else the video driver's own
// framebuffer, as the game asks for with the software renderer.
int PresentOneFrame(bool gl) {
  if (!gl) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 450, 800, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 20, 90, 50, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::fprintf(stderr, "%s%.3f ms\n", kFirstFrameMark, MonotonicMs(Clock::now()));
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

std::optional<double> FirstFrameStamp(const fs::path& log) {
  std::ifstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    if (auto at = line.find(kFirstFrameMark); at != std::string::npos) {
      return std::strtod(line.c_str() + at + std::strlen(kFirstFrameMark), nullptr);
    }
  }
  return std::nullopt;
}

struct Timing {
  double firstFrame = 0;  // ms from fork to the first frame presented
  double whole = 0;       // ms from fork to exit
};

// Times the command from fork; nothing when it failed or logged no first frame.
std::optional<Timing> TimeProcess(const std::vector<std::string>& command, const fs::path& log) {
  std::fflush(stdout);  // or the child writes this program's pending lines again
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<std::string> args = command;
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::freopen(log.c_str(), "w", stdout);
    std::freopen(log.c_str(), "a", stderr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  const auto end = Clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  const auto stamp = FirstFrameStamp(log);
  if (!stamp) return std::nullopt;
  return Timing{*stamp - MonotonicMs(start), std::chrono::duration<double, std::milli>(end - start).count()};
}

std::string Spread(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  char text[80];
  std::snprintf(text, sizeof text, "%6.1f ms (%5.1f-%5.1f)", ms[ms.size() / 2], ms.front(), ms.back());
  return text;
}

// savedData: copied afresh for each run; empty for an empty data folder.
void Report(const char* what, const std::vector<std::string>& command, const fs::path& folder,
            std::optional<fs::path> savedData) {
  std::vector<double> firstFrames, wholes;
  for (int run = 0; run < kRuns; ++run) {
    std::vector<std::string> line = command;
    if (savedData) {
      const fs::path data = folder / ("data" + std::to_string(run));
      fs::remove_all(data);
      fs::create_directories(data);
      if (!savedData->empty()) fs::copy(*savedData, data, fs::copy_options::recursive);
      line.insert(line.end(), {"--data-dir", data.string()});
    }
    const fs::path log = folder / "log.txt";
    const auto timing = TimeProcess(line, log);
    if (!timing) {
      std::printf("%-40s failed:\n", what);
      std::ifstream in(log);
      std::printf("%s\n", std::string(std::istreambuf_iterator<char>(in), {}).c_str());
      return;
    }
    firstFrames.push_back(timing->firstFrame);
    wholes.push_back(timing->whole);
  }
  std::printf("%-40s first frame %s   whole process %s\n", what, Spread(firstFrames).c_str(),
              Spread(wholes).c_str());
}

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--bare") return PresentOneFrame(false);
  if (argc == 2 && std::string(argv[1]) == "--bare-gl") return PresentOneFrame(true);
  // Another build of the game may be named, to compare it with this one in the same conditions.
  const std::string game = argc == 2 ? fs::absolute(argv[1]).string() : TESSALY_BINARY;
  // A window needs a display; the offscreen driver stands in for one where there is none.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("TESSALY_STARTUP_TRACE", "1", 1);
  const fs::path folder = fs::temp_directory_path() / ("tessaly-startup-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path script = folder / "quit.script";
  std::ofstream(script) << "quit\n";
  std::printf("%s\nload average at start: %s; %s video driver\n", game.c_str(), LoadAverage().c_str(),
              std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "default");

  // A data folder holding a game in progress: a new two-suit game, dealt, then quit.
  const fs::path saved = folder / "saved";
  fs::create_directories(saved);
  const fs::path dealScript = folder / "deal.script";
  std::ofstream(dealScript) << "wait 3s\nquit\n";
  const std::vector<std::string> startGame{game, "--headless", "--mode", "2", "--data-dir", saved.string(),
                                           "--script", dealScript.string()};
  if (!TimeProcess(startGame, folder / "log.txt")) {
    std::printf("could not prepare a saved game (see %s)\n", (folder / "log.txt").c_str());
    return 1;
  }

  const std::string self = fs::canonical("/proc/self/exe").string();
  const std::vector<std::string> headless{game, "--headless", "--script", script.string()};
  const std::vector<std::string> window{game, "--script", script.string()};
  Report("bare SDL window, one frame (baseline)", {self, "--bare"}, folder, std::nullopt);
  Report("bare, SDL's OpenGL framebuffer", {self, "--bare-gl"}, folder, std::nullopt);
  Report("headless, home panel", headless, folder, fs::path());
  Report("headless, saved game resumed", headless, folder, saved);
  Report("window, home panel", window, folder, fs::path());
  Report("window, saved game resumed", window, folder, saved);
  std::printf("load average at end: %s\n", LoadAverage().c_str());
  std::printf("budgets to the first frame: headless < 200 ms, window < 300 ms (software renderer)\n");
  fs::remove_all(folder);
  return 0;
}
