// tessaly-solve: decides deal texts. See README.md for the options and the output form.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "solver/CommandLine.h"
#include "solver/DealText.h"
#include "solver/SolverPool.h"

using namespace tessaly::solver;

namespace {

constexpr const char* kUsage =
    "usage: tessaly-solve [--time SECONDS] [--nodes N] [--threads N] [--solution] [--mode 1|2|4]\n"
    "                     [--memory MIB] [FILE...]\n"
    "Each non-blank line of each FILE (or of standard input) is one deal text.\n";

struct Input {
  std::string label;
  std::string text;
};

bool ReadLines(std::istream& in, const std::string& name, std::vector<Input>& inputs) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    inputs.push_back({name + ":" + std::to_string(number), line});
  }
  return !in.bad();
}

// Called by the pool's threads at once, each with its own solver, so it touches no shared state
// except the log and hands its text back instead of printing it. A deal that fails to parse never
// reaches the solver.
std::string Report(const Input& input, int mode, const Budget& budget, bool withSolution,
                   Solver& solver) {
  ParsedDeal deal = DealText::Parse(input.text, mode);
  if (!deal.ok) {
    tessaly::Log("tessaly-solve: " + input.label + ": invalid deal text: " + deal.error.Describe());
    return input.label + ": invalid " + deal.error.Describe() + "\n";
  }
  SolveResult result = solver.Solve(Position::FromDeal(deal.cards), budget);
  // Only the verdict and the numbers go through the fixed buffer; the label, whose length depends
  // on the file name, is joined on as a string.
  char line[160];
  std::snprintf(line, sizeof line, ": %s time=%.3f nodes=%llu", VerdictText(result.verdict),
                result.seconds, static_cast<unsigned long long>(result.nodes));
  std::string out = input.label + line;
  if (result.verdict == Verdict::Winnable) out += " actions=" + std::to_string(result.solution.size());
  out += "\n";
  if (withSolution && result.verdict == Verdict::Winnable) {
    for (const Action& action : result.solution) out += action.ToText() + "\n";
    out += "end\n";
  }
  return out;
}

}  // namespace

// Exits with 2 for bad arguments before any input is read, and with 1 when an input could not be
// read or a deal text was invalid. An undecided deal leaves the code at 0.
int main(int argc, char** argv) {
  CommandLine args(argc, argv);
  if (args.Flag("--help") || args.Flag("-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  Budget budget;
  budget.seconds = args.Number("--time", 10.0, 0.0, 1e7);
  budget.nodes = static_cast<std::uint64_t>(args.Number("--nodes", 0, 0, 1e15));
  // May be 0 when the count cannot be determined; one thread is then the default.
  unsigned cores = std::thread::hardware_concurrency();
  int threads = static_cast<int>(args.Number("--threads", cores ? cores : 1, 1, 1024));
  int mode = static_cast<int>(args.Number("--mode", 0, 0, 4));
  // Applies to each thread's solver, not to the whole process: the default 128 MiB with 8 threads
  // allows about 1 GiB.
  double tableMiB = args.Number("--memory", Solver::kDefaultMemoryBytes >> 20, 8, 65536);
  bool withSolution = args.Flag("--solution");
  std::vector<std::string> files = args.Rest();
  // The range above lets 3 through, so the mode needs this second check. An argument error takes
  // precedence and is reported below.
  if (args.Error().empty() && mode != 0 && !Deck::IsMode(mode)) {
    std::fprintf(stderr, "tessaly-solve: --mode must be 1, 2 or 4\n%s", kUsage);
    return 2;
  }
  if (!args.Error().empty()) {
    std::fprintf(stderr, "tessaly-solve: %s\n%s", args.Error().c_str(), kUsage);
    return 2;
  }

  std::vector<Input> inputs;
  bool readFailed = false;
  if (files.empty()) files.push_back("-");
  for (const std::string& file : files) {
    if (file == "-") {
      readFailed |= !ReadLines(std::cin, "stdin", inputs);
      continue;
    }
    std::ifstream in(file);
    // An unreadable file does not end the run: the other files are still solved, and the failure
    // shows in the exit code.
    if (!in || !ReadLines(in, file, inputs)) {
      tessaly::Log("tessaly-solve: cannot read " + file);
      readFailed = true;
    }
  }

  // One slot per input, sized before the threads start; an empty slot means that job's report is
  // not ready.
  std::vector<std::optional<std::string>> reports(inputs.size());
  std::size_t printed = 0;
  bool invalid = false;
  std::mutex mutex;
  SolverPool pool(threads, static_cast<std::size_t>(tableMiB * 1048576.0));
  pool.Run(inputs.size(), [&](std::size_t i, Solver& solver) {
    std::string report = Report(inputs[i], mode, budget, withSolution, solver);
    // Taken only after the solve, so threads wait for each other just to hand in and print
    // reports.
    std::lock_guard<std::mutex> lock(mutex);
    // Matches the wording Report gives an invalid deal, so the two must change together.
    invalid |= report.find(": invalid ") != std::string::npos;
    // If jobs 1 and 2 finish before job 0, their reports wait here, and the thread that brings job
    // 0 prints all three.
    reports[i] = std::move(report);
    // Results come out in input order whatever order the threads finish in.
    while (printed < reports.size() && reports[printed]) {
      std::fputs(reports[printed]->c_str(), stdout);
      reports[printed].reset();
      ++printed;
    }
    std::fflush(stdout);
  });
  return readFailed || invalid ? 1 : 0;
}
