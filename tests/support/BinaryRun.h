#pragma once
// Runs the game binary headless on a data folder of a test's own, with a script and game
// options, its log kept in a file; and reads back what the script dumped.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/FileText.h"

namespace tessaly::test {

class BinaryRun {
 public:
  // A fresh folder under the system's temp folder, named by the process and the test.
  explicit BinaryRun(const std::string& name)
      : folder_(std::filesystem::temp_directory_path() /
                ("tessaly-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~BinaryRun() {
    if (!std::getenv("TESSALY_KEEP_E2E")) std::filesystem::remove_all(folder_);
  }

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path Path(const std::string& name) const { return folder_ / name; }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name)) << text;
  }
  std::string Read(const std::string& name) const { return testing::ReadText(Path(name)); }
  nlohmann::json Json(const std::string& name) const {
    return nlohmann::json::parse(Read(name), nullptr, false);
  }

  // Starts `program args...` with standard output and error into the file `log`.
  pid_t Launch(const std::vector<std::string>& command, const std::string& log) const {
    const pid_t pid = fork();
    if (pid == 0) {
      std::vector<std::string> args = command;
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      // One open file for both, as a shell's 2>&1 gives: neither writes over the other's lines.
      std::freopen(Path(log).c_str(), "w", stdout);
      dup2(fileno(stdout), STDERR_FILENO);
      execv(argv[0], argv.data());
      _exit(127);
    }
    return pid;
  }
  // The exit status of a launched program, or 128 + the signal that ended it.
  static int Wait(pid_t pid) {
    int raw = 0;
    waitpid(pid, &raw, 0);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }
  // Runs `program args...` to its end (as Launch); its exit status as Wait gives it.
  int Spawn(const std::vector<std::string>& command, const std::string& log) const {
    return Wait(Launch(command, log));
  }

  // The game on the data folder "data" with the script text; options as on the command line.
  int Game(const std::string& script, std::vector<std::string> options = {},
           const std::string& log = "game.log") const {
    return Wait(StartGame(script, std::move(options), log));
  }
  // The same, left running (for a test that stops it).
  pid_t StartGame(const std::string& script, std::vector<std::string> options = {},
                  const std::string& log = "game.log") const {
    static int count = 0;
    const std::string name = "script" + std::to_string(++count) + ".txt";
    Write(name, script);
    std::vector<std::string> command = {TESSALY_BINARY,        "--headless", "--data-dir",
                                        Path("data").string(), "--script",   Path(name).string()};
    command.insert(command.end(), options.begin(), options.end());
    return Launch(command, log);
  }
  // Waits up to 30 s for a file the running game writes.
  bool AwaitFile(const std::string& name) const {
    for (int i = 0; i < 600; ++i) {
      if (std::filesystem::exists(Path(name))) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace tessaly::test
