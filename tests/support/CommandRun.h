#pragma once
// Runs a shell command line to its end and keeps what it printed, standard error folded in.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace tessaly::testing {

struct CommandResult {
  int status = -1;  // the exit status; -1 when the command did not exit by itself
  std::string output;
};

inline CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

}  // namespace tessaly::testing
