// Resident memory of the real game through a session of play: the figure right after start is
// the baseline, then one after each style change in portrait and landscape and one after a won
// game's animation, and the process's peak. Budget: under 150 MB all the way.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Dressing {
  int face, back, background;
};
// Every face style with a few backs and backgrounds (1000 and 1001 are theme pictures).
constexpr Dressing kDressings[] = {{1, 0, 0}, {2, 5, 3}, {3, 9, 1000}, {4, 13, 5}, {5, 16, 1001}};

std::string StyleSteps(const char* orientation) {
  std::string steps;
  for (const Dressing& d : kDressings) {
    steps += "style face " + std::to_string(d.face) + "\nstyle back " + std::to_string(d.back) +
             "\nstyle background " + std::to_string(d.background) + "\nwait 2\nmemory " + orientation +
             " face " + std::to_string(d.face) + "\n";
  }
  return steps;
}

// The won game's moves, without its dumps and screenshots.
std::string WinMoves() {
  std::ifstream in(std::string(TESSALY_E2E_DIR) + "/win.script");
  std::string moves, line;
  while (std::getline(in, line)) {
    if (line.rfind("dump", 0) == 0 || line.rfind("screenshot", 0) == 0) continue;
    moves += line + "\n";
  }
  return moves;
}

// Runs the game on a script and prints its memory lines; false when it fails.
bool RunSession(const std::filesystem::path& folder, const std::string& name, const std::string& script,
                const std::string& dealOptions) {
  const auto data = folder / (name + "-data");
  std::filesystem::create_directories(data);
  std::ofstream(folder / (name + ".script")) << script;
  const std::string command = std::string("'") + TESSALY_BINARY + "' --headless --data-dir '" + data.string() +
                              "' --script '" + (folder / (name + ".script")).string() + "' " + dealOptions + " 2>'" +
                              (folder / (name + ".log")).string() + "'";
  FILE* game = popen(command.c_str(), "r");
  if (!game) {
    std::fprintf(stderr, "cannot start %s\n", TESSALY_BINARY);
    return false;
  }
  char line[512];
  while (std::fgets(line, sizeof line, game)) {
    if (std::string(line).rfind("memory", 0) == 0) std::fputs(line, stdout);
  }
  const int status = pclose(game);
  if (status != 0) {
    std::fprintf(stderr, "the game ended with status %d; its log is in %s\n", status,
                 (folder / (name + ".log")).c_str());
    return false;
  }
  return true;
}

}  // namespace

int main() {
  const auto folder = std::filesystem::temp_directory_path() / ("tessaly-memory-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string won = "wait 3s\nmemory after start (baseline)\n" + StyleSteps("portrait") +
                          "resize 800 450\nwait 0.5s\n" + StyleSteps("landscape") + WinMoves() +
                          "wait 8s\nmemory after the win animation\n" + StyleSteps("landscape, after the win");
  std::printf("one suit, the won game:\n");
  if (!RunSession(folder, "won", won, "--deal '" + std::string(TESSALY_E2E_DIR) + "/deals/win.txt' --mode 1")) return 1;
  // Four suits show every face of a style: the most pictures a style change replaces.
  const std::string fourSuits = "wait 3s\nmemory after start (baseline)\n" + StyleSteps("portrait") +
                                "resize 800 450\nwait 0.5s\n" + StyleSteps("landscape") + "resize 450 800\nwait 0.5s\n" +
                                StyleSteps("portrait again");
  std::printf("four suits, a random deal:\n");
  if (!RunSession(folder, "four-suits", fourSuits, "--mode 4")) return 1;
  std::printf("budget: resident memory under 150 MB all the way (each session's last peak)\n");
  std::filesystem::remove_all(folder);
  return 0;
}
