#pragma once
// Runs the game binary headless on a data folder of a test's own, with a script and game
// options, its log kept in a file; and reads back what the script dumped.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  nlohmann::json Json(const std::string& name) const {
    return nlohmann::json::parse(Read(name), nullptr, false);
  }

  // Runs `program args...` with standard output and error into the file `log`; the exit
  // status, or 128 + the signal that ended it.
  int Spawn(const std::vector<std::string>& command, const std::string& log) const {
    const pid_t pid = fork();
    if (pid == 0) {
      std::vector<std::string> args = command;
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      std::freopen(Path(log).c_str(), "w", stdout);
      std::freopen(Path(log).c_str(), "a", stderr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    int raw = 0;
    waitpid(pid, &raw, 0);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }

  // The game on the data folder "data" with the script text; options as on the command line.
  int Game(const std::string& script, std::vector<std::string> options = {},
           const std::string& log = "game.log") const {
    static int count = 0;
    const std::string name = "script" + std::to_string(++count) + ".txt";
    Write(name, script);
    std::vector<std::string> command = {TESSALY_BINARY,        "--headless", "--data-dir",
                                        Path("data").string(), "--script",   Path(name).string()};
    command.insert(command.end(), options.begin(), options.end());
    return Spawn(command, log);
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace tessaly::test
