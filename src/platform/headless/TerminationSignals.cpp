/*
 * Counts SIGINT and SIGTERM in a handler that does nothing else, leaving the quit itself to
 * whoever polls TakeRequest.
 */
#include "platform/headless/TerminationSignals.h"

#include <atomic>

namespace tessaly {
namespace {
volatile std::sig_atomic_t requests = 0;

void OnSignal(int) { requests = requests + 1; }
}  // namespace

TerminationSignals::TerminationSignals() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &previousInt_);
  sigaction(SIGTERM, &action, &previousTerm_);
}

TerminationSignals::~TerminationSignals() {
  sigaction(SIGINT, &previousInt_, nullptr);
  sigaction(SIGTERM, &previousTerm_, nullptr);
}

bool TerminationSignals::TakeRequest() {
  if (requests == 0) return false;
  // Clears the whole count, so several signals between two calls yield one true.
  requests = 0;
  return true;
}

}  // namespace tessaly
