#pragma once
// Catches SIGINT and SIGTERM while alive so the headless backend can report them as a quit
// (and the game saves) instead of dying mid-frame. Restores the previous handlers on exit.

#include <csignal>

namespace tessaly {

class TerminationSignals {
 public:
  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // True once for each signal that arrived since the last call.
  bool TakeRequest();

 private:
  struct sigaction previousInt_ {};
  struct sigaction previousTerm_ {};
};

}  // namespace tessaly
