// Chooses the solver's first win-finding attempts from solved random deals and prints them
// as the table in tools/solver/AttemptPlan.cpp.
//
//   solver_plan --mode 2|4 [--deals N] [--seed S] [--candidates N] [--kib 512,1024]
//               [--spread X] [--entries N] [--min-gain N] [--threads N]
//               [--matrix FILE | --join FILE,FILE...]
//
// Every deal first gets the mode's base weights at the first size. Each deal that resists
// them is tried once with every candidate (the base weights and `--candidates` − 1 random
// variations of them, each weight scaled by up to 2^spread either way) at every size; the nodes each try took and whether it won are kept,
// in `--matrix` when given (and read back from there when it exists). Then attempts are
// picked one at a time: each is the try that wins the most deals still open per node it
// costs them, until `--entries` are picked or none wins another deal. Only the picks that won
// at least `--min-gain` deals (default 2) are printed: the others fit single deals. `--join`
// plans over several stored matrices at once (deals of several seeds).

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "solver/Deck.h"
#include "solver/SolverPool.h"

using namespace tessaly::solver;

namespace {

// Candidate weights are drawn from here on, away from the variations the solver makes
// after its plan.
constexpr std::uint64_t kCandidateSeeds = std::uint64_t{1} << 20;
// No single try runs longer than this.
constexpr std::uint64_t kMostNodes = 50'000'000;

struct Options {
  int mode = 2;
  int deals = 1000;
  std::uint64_t seed = 20240601;
  int candidates = 128;
  std::vector<int> kib{512, 1024};
  int entries = 48;
  int minGain = 2;
  double spread = 1.0;
  int threads = 4;
  std::string matrix;
  std::vector<std::string> join;
};

std::vector<int> NumberList(const char* text) {
  std::vector<int> numbers;
  for (const char* p = text; *p;) {
    char* end = nullptr;
    long n = std::strtol(p, &end, 10);
    if (end == p) break;
    if (n > 0) numbers.push_back(static_cast<int>(n));
    p = *end == ',' ? end + 1 : end;
  }
  return numbers;
}

Options ReadOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--mode") {
      o.mode = std::atoi(value);
    } else if (name == "--deals") {
      o.deals = std::max(1, std::atoi(value));
    } else if (name == "--seed") {
      o.seed = std::strtoull(value, nullptr, 10);
    } else if (name == "--candidates") {
      o.candidates = std::max(1, std::atoi(value));
    } else if (name == "--kib") {
      o.kib = NumberList(value);
    } else if (name == "--spread") {
      o.spread = std::atof(value);
    } else if (name == "--entries") {
      o.entries = std::max(1, std::atoi(value));
    } else if (name == "--threads") {
      o.threads = std::max(1, std::atoi(value));
    } else if (name == "--min-gain") {
      o.minGain = std::max(1, std::atoi(value));
    } else if (name == "--matrix") {
      o.matrix = value;
    } else if (name == "--join") {
      for (const char* p = value; *p;) {
        const char* comma = std::strchr(p, ',');
        o.join.emplace_back(p, comma ? comma : p + std::strlen(p));
        p = comma ? comma + 1 : p + std::strlen(p);
      }
    } else {
      std::fprintf(stderr, "unknown option %s\n", name.c_str());
      std::exit(2);
    }
  }
  if ((o.mode != 2 && o.mode != 4) || o.kib.empty()) {
    std::fprintf(stderr, "solver_plan: --mode must be 2 or 4 and --kib list sizes\n");
    std::exit(2);
  }
  return o;
}

struct Try {
  std::uint64_t nodes = 0;
  bool won = false;
};

// tries[deal][config]; config = candidate * sizes + size index. Config 0 is the base at the
// first size, which every deal gets; a deal it wins keeps only that one.
using Matrix = std::vector<std::vector<Try>>;

ScoreWeights Candidate(const Options& o, int candidate) {
  ScoreWeights base = ScoreWeights::ForSuits(o.mode);
  base.spread = o.spread;
  return candidate == 0 ? base : ScoreWeights::Varied(base, kCandidateSeeds + candidate);
}

Matrix Evaluate(const Options& o) {
  const int sizes = static_cast<int>(o.kib.size());
  const int configs = o.candidates * sizes;
  Matrix tries(o.deals);
  std::atomic<int> done{0};
  SolverPool pool(o.threads, Solver::kDefaultMemoryBytes);
  pool.Run(tries.size(), [&](std::size_t d, Solver& solver) {
    std::mt19937_64 random(o.seed * 31 + o.mode * 1000003 + d);
    Position start = Position::FromDeal(Deck::Shuffled(o.mode, random));
    std::vector<Action> solution;
    auto run = [&](int config) {
      SearchClock clock(Budget{0, kMostNodes});
      Solver::AttemptEnd end =
          solver.Attempt(start, o.mode >= 3, Candidate(o, config / sizes),
                         static_cast<std::size_t>(o.kib[config % sizes]) << 10, 1.0, clock,
                         solution);
      return Try{clock.Nodes(), end == Solver::AttemptEnd::Won && Solver::Replays(start, solution)};
    };
    tries[d].push_back(run(0));
    if (!tries[d][0].won) {
      for (int config = 1; config < configs; ++config) tries[d].push_back(run(config));
    }
    if (++done % 50 == 0) std::fprintf(stderr, "%d of %d deals tried\n", done.load(), o.deals);
  });
  return tries;
}

// Appends the stored matrix's deals to `tries`.
bool ReadMatrix(const std::string& path, Matrix& tries) {
  std::ifstream in(path);
  if (!in) return false;
  std::size_t deals = 0;
  in >> deals;
  const std::size_t first = tries.size();
  tries.resize(first + deals);
  for (std::size_t d = first; d < tries.size(); ++d) {
    auto& row = tries[d];
    std::size_t n = 0;
    in >> n;
    row.resize(n);
    for (Try& t : row) in >> t.nodes >> t.won;
  }
  return static_cast<bool>(in);
}

void WriteMatrix(const std::string& path, const Matrix& tries) {
  std::ofstream out(path);
  out << tries.size() << "\n";
  for (const auto& row : tries) {
    out << row.size();
    for (const Try& t : row) out << " " << t.nodes << " " << t.won;
    out << "\n";
  }
}

void PrintEntry(const Options& o, int config, int won, int open, std::uint64_t nodes) {
  const int sizes = static_cast<int>(o.kib.size());
  ScoreWeights w = Candidate(o, config / sizes);
  std::printf("    {%d, %d, %d, %d, %d, %d, %d, %d},  // +%d, %d open, %.0fk nodes a deal\n",
              w.faceDown, w.run, w.unsuited, w.broken, w.row, w.empty, w.suited,
              o.kib[config % sizes], won, open, nodes / 1000.0 / std::max(1, open + won));
}

void Plan(const Options& o, const Matrix& tries) {
  const int configs = o.candidates * static_cast<int>(o.kib.size());
  std::vector<bool> open(tries.size(), true);
  int left = static_cast<int>(tries.size());
  auto pick = [&](int config) {
    int won = 0;
    std::uint64_t nodes = 0;
    for (std::size_t d = 0; d < tries.size(); ++d) {
      if (!open[d]) continue;
      const Try& t = tries[d][config < static_cast<int>(tries[d].size()) ? config : 0];
      nodes += t.nodes;
      if (t.won) open[d] = false, ++won;
    }
    left -= won;
    if (won >= o.minGain || config == 0) PrintEntry(o, config, won, left, nodes);
  };
  pick(0);
  for (int entry = 1; entry < o.entries && left > 0; ++entry) {
    int best = -1;
    double bestRate = 0;
    for (int config = 1; config < configs; ++config) {
      int won = 0;
      std::uint64_t nodes = 0;
      for (std::size_t d = 0; d < tries.size(); ++d) {
        if (!open[d] || tries[d].size() <= static_cast<std::size_t>(config)) continue;
        nodes += tries[d][config].nodes;
        won += tries[d][config].won;
      }
      double rate = nodes ? won / static_cast<double>(nodes) : 0;
      if (won > 0 && rate > bestRate) best = config, bestRate = rate;
    }
    if (best < 0) break;
    pick(best);
  }
  std::printf("// %d of %zu training deals left open by the plan\n", left, tries.size());
}

}  // namespace

int main(int argc, char** argv) {
  Options o = ReadOptions(argc, argv);
  Matrix tries;
  for (const std::string& path : o.join) {
    if (!ReadMatrix(path, tries)) {
      std::fprintf(stderr, "solver_plan: cannot read %s\n", path.c_str());
      return 1;
    }
  }
  if (o.join.empty() && (o.matrix.empty() || !ReadMatrix(o.matrix, tries))) {
    tries.clear();
    tries = Evaluate(o);
    if (!o.matrix.empty()) WriteMatrix(o.matrix, tries);
  }
  Plan(o, tries);
  return 0;
}
