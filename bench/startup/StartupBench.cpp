// Whole-process start-up: the game binary from exec to its first frame and a quit, headless
// and in a window on the software renderer, each started several times on a fresh data folder
// (the median is printed), beside this program started with --bare, which only opens an SDL
// window, presents one frame and quits. Budgets: headless < 200 ms, window < 300 ms.

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 9;

int PresentOneFrame() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 720, 1280, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 20, 90, 50, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// Milliseconds from fork to exit of the command, or a negative number when it failed.
double TimeProcess(const std::vector<std::string>& command, const std::filesystem::path& log) {
  std::fflush(stdout);  // or the child writes this program's pending lines again
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<std::string> args = command;
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::freopen(log.c_str(), "a", stdout);
    std::freopen(log.c_str(), "a", stderr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

void Report(const char* what, const std::vector<std::string>& command, const std::filesystem::path& folder,
            bool freshData) {
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    std::vector<std::string> line = command;
    if (freshData) {
      const auto data = folder / ("data" + std::to_string(run));
      std::filesystem::create_directories(data);
      line.insert(line.end(), {"--data-dir", data.string()});
    }
    const double ms = TimeProcess(line, folder / "log.txt");
    if (ms < 0) {
      std::printf("%-44s failed (see %s)\n", what, (folder / "log.txt").c_str());
      return;
    }
    times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  std::printf("%-44s median %6.1f ms   (min %6.1f, max %6.1f, %d runs)\n", what, times[kRuns / 2], times.front(),
              times.back(), kRuns);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--bare") return PresentOneFrame();
  // A window needs a display; the offscreen driver stands in for one where there is none.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  const auto folder = std::filesystem::temp_directory_path() / ("tessaly-startup-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto script = folder / "quit.script";
  std::ofstream(script) << "quit\n";

  const std::string self = std::filesystem::canonical("/proc/self/exe").string();
  Report("bare SDL window, one frame (baseline)", {self, "--bare"}, folder, false);
  Report("tessaly --headless, first frame and quit", {TESSALY_BINARY, "--headless", "--script", script.string()},
         folder, true);
  Report("tessaly in a window, first frame and quit", {TESSALY_BINARY, "--script", script.string()}, folder, true);
  std::printf("budgets: headless < 200 ms, window < 300 ms (software renderer)\n");
  std::filesystem::remove_all(folder);
  return 0;
}
