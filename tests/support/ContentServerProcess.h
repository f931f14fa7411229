#pragma once
// Runs the real tessaly-content server on a free loopback port for a test, with the test
// options it is given, and stops it when the test ends.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace tessaly::testing {

class ContentServerProcess {
 public:
  // tree: the folder to serve; options: extra arguments such as "--test-delay", "/time=12".
  ContentServerProcess(const std::string& binary, const std::string& tree,
                       const std::vector<std::string>& options = {}) {
    std::vector<std::string> args = {binary, "serve", tree, "--port", "0"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    if (posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    // The first line names the address: "listening on http://127.0.0.1:PORT/".
    FILE* out = fdopen(fds[0], "r");
    char line[256] = {};
    if (out && fgets(line, sizeof line, out)) {
      std::string text(line);
      const std::string prefix = "listening on ";
      if (text.starts_with(prefix))
        baseUrl_ = text.substr(prefix.size(), text.find('\n') - prefix.size());
    }
    if (out) fclose(out);
  }
  ~ContentServerProcess() { Stop(); }
  ContentServerProcess(const ContentServerProcess&) = delete;
  ContentServerProcess& operator=(const ContentServerProcess&) = delete;

  // "http://127.0.0.1:PORT/", empty when the server did not start.
  const std::string& BaseUrl() const { return baseUrl_; }
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string baseUrl_;
};

}  // namespace tessaly::testing
