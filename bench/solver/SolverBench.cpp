// Runs the solver over fixed seeded random deals of each mode and prints, per mode, the
// fraction decided within 0.1 s, 1 s, 3 s and 10 s, the median time and the peak memory.
// A second line counts the same by the processor time each deal's thread got: on a machine
// busy with other work a deal gets less than a core, so its wall time overstates what one
// core needs (run with a cap above the budget in question, as the solver hands the last
// tenth of its budget to the searches that can prove a loss).
//
//   solver_bench [--deals N] [--cap SECONDS] [--threads N] [--modes 1,2,4] [--seed S]
//                [--list 1]   (also one line per deal: index, verdict, seconds, nodes,
//                              processor seconds)
//                [--nodes N]  (a node budget per deal instead of the time cap: load-proof)
//                [--only I,J,...]  (just these deals of the seed, say the hard ones)

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "solver/Deck.h"
#include "solver/SolverPool.h"

using namespace tessaly::solver;

namespace {

struct Options {
  int deals = 20;
  double cap = 10.0;
  int threads = 4;
  std::vector<int> modes{1, 2, 4};
  std::uint64_t seed = 20240601;
  bool list = false;
  std::uint64_t nodes = 0;
  std::vector<std::size_t> only;
};

std::vector<std::size_t> IndexList(const char* text) {
  std::vector<std::size_t> indices;
  for (const char* p = text; *p;) {
    char* end = nullptr;
    unsigned long long n = std::strtoull(p, &end, 10);
    if (end == p) break;
    indices.push_back(static_cast<std::size_t>(n));
    p = *end == ',' ? end + 1 : end;
  }
  return indices;
}

Options ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--deals") {
      options.deals = std::max(1, std::atoi(value));
    } else if (name == "--cap") {
      options.cap = std::max(0.01, std::atof(value));
    } else if (name == "--threads") {
      options.threads = std::max(1, std::atoi(value));
    } else if (name == "--seed") {
      options.seed = std::strtoull(value, nullptr, 10);
    } else if (name == "--list") {
      options.list = std::atoi(value) != 0;
    } else if (name == "--nodes") {
      options.nodes = std::strtoull(value, nullptr, 10);
    } else if (name == "--only") {
      options.only = IndexList(value);
    } else if (name == "--modes") {
      options.modes.clear();
      for (const char* p = value; *p; ++p) {
        if (*p >= '1' && *p <= '4' && Deck::IsMode(*p - '0')) options.modes.push_back(*p - '0');
      }
    } else {
      std::fprintf(stderr, "unknown option %s\n", name.c_str());
      std::exit(2);
    }
  }
  if (!options.only.empty()) options.deals = static_cast<int>(options.only.size());
  return options;
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

// Share of the deals decided within `within` seconds of `seconds` (wall or processor time).
double Fraction(const std::vector<SolveResult>& results, const std::vector<double>& seconds,
                double within) {
  int decided = 0;
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (results[i].verdict != Verdict::Undecided && seconds[i] <= within) ++decided;
  }
  return results.empty() ? 0.0 : static_cast<double>(decided) / results.size();
}

void RunMode(int mode, const Options& options) {
  std::vector<SolveResult> results(options.deals);
  std::vector<double> cpu(options.deals);
  SolverPool pool(options.threads, Solver::kDefaultMemoryBytes);
  auto deal = [&](std::size_t i) { return options.only.empty() ? i : options.only[i]; };
  const Budget budget{options.nodes ? 0.0 : options.cap, options.nodes};
  pool.Run(results.size(), [&](std::size_t i, Solver& solver) {
    std::mt19937_64 random(options.seed * 31 + mode * 1000003 + deal(i));
    Position start = Position::FromDeal(Deck::Shuffled(mode, random));
    const double before = ThreadSeconds();
    results[i] = solver.Solve(start, budget);
    cpu[i] = ThreadSeconds() - before;
  });
  std::vector<double> wall;
  for (const SolveResult& r : results) wall.push_back(r.seconds);

  if (options.list) {
    for (std::size_t i = 0; i < results.size(); ++i) {
      std::printf("%d %zu %s %.3f %llu %.3f\n", mode, deal(i), VerdictText(results[i].verdict),
                  results[i].seconds, static_cast<unsigned long long>(results[i].nodes), cpu[i]);
    }
  }
  std::vector<double> times;
  int winnable = 0;
  int stuck = 0;
  for (const SolveResult& r : results) {
    // An undecided deal counts as taking the whole cap.
    times.push_back(r.verdict == Verdict::Undecided ? options.cap : r.seconds);
    winnable += r.verdict == Verdict::Winnable;
    stuck += r.verdict == Verdict::NotWinnable;
  }
  std::sort(times.begin(), times.end());
  double median = times[times.size() / 2];
  if (times.size() % 2 == 0) median = (median + times[times.size() / 2 - 1]) / 2;
  std::printf(
      "%d suit%s: %d deals, cap %.1f s: decided %.1f%% within 0.1 s, %.1f%% within 1 s, %.1f%% "
      "within 3 s, %.1f%% within 10 s; median %.3f s; winnable %d, not winnable %d, undecided "
      "%d\n",
      mode, mode == 1 ? "" : "s", options.deals, options.cap, 100 * Fraction(results, wall, 0.1),
      100 * Fraction(results, wall, 1.0), 100 * Fraction(results, wall, 3.0),
      100 * Fraction(results, wall, 10.0), median, winnable, stuck,
      options.deals - winnable - stuck);
  std::printf("  by processor time: %.1f%% within 0.1 s, %.1f%% within 1 s, %.1f%% within 3 s\n",
              100 * Fraction(results, cpu, 0.1), 100 * Fraction(results, cpu, 1.0),
              100 * Fraction(results, cpu, 3.0));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  Options options = ReadOptions(argc, argv);
  for (int mode : options.modes) RunMode(mode, options);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory %.1f MiB (%d threads, %.0f MiB each)\n",
              usage.ru_maxrss / 1024.0, options.threads,
              Solver::kDefaultMemoryBytes / 1048576.0);
  return 0;
}
