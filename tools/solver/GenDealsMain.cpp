// tessaly-gen-deals: makes proven-winnable deal texts from uniform random shuffles. See
// README.md for the options.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "solver/CommandLine.h"
#include "solver/DealText.h"
#include "solver/SolverPool.h"

using namespace tessaly::solver;
namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: tessaly-gen-deals --mode 1|2|4 --count N (--out FILE | --dir DIR [--first K])\n"
    "                         [--time SECONDS] [--threads N] [--seed S] [--memory MIB]\n"
    "                         [--expose COLUMN:NUMBER,...]\n"
    "--out appends one deal text per line to FILE; --dir writes files DIR/K to DIR/K+N-1.\n"
    "Deals already there count, so an interrupted run carries on where it stopped.\n";

struct Exposed {
  int column;
  int number;
};

// Turns a list such as "0:12,2:13" into {0, 12} and {2, 13}. Columns run from 0 to 9 and numbers
// from 1 to 13. One malformed item rejects the whole text, though pairs read before it stay in
// `out`. An empty text gives false too, because nothing was read.
bool ReadExposed(const std::string& text, std::vector<Exposed>& out) {
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ',')) {
    int column = -1;
    int number = -1;
    char colon = 0;
    std::stringstream one(item);
    // The eof test catches leftovers: after "0:12" the number has consumed the item to its end,
    // while "0:12x" leaves an x unread and is refused.
    if (!(one >> column >> colon >> number) || colon != ':' || !one.eof() || column < 0 ||
        column > 9 || number < 1 || number > 13) {
      return false;
    }
    out.push_back({column, number});
  }
  return !out.empty();
}

// An empty list accepts any deal. The entry follows from the layout of the opening deal: column 0
// shows entry 53 and column 9 shows entry 54.
bool ShowsExposed(const DealList& deal, const std::vector<Exposed>& wanted) {
  for (const Exposed& e : wanted) {
    if (deal[Position::ExposedEntry(e.column)].Number() != e.number) return false;
  }
  return true;
}

bool IsDeal(const std::string& text, int mode, const std::vector<Exposed>& wanted) {
  ParsedDeal deal = DealText::Parse(text, mode);
  return deal.ok && ShowsExposed(deal.cards, wanted);
}

// Keeps only the complete, valid lines of a corpus file (a run cut off mid-line leaves a
// broken last line) and returns how many there are.
long TidyCorpus(const std::string& path, int mode) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::stringstream lines(content);
  std::string line;
  std::string kept;
  long count = 0;
  long dropped = 0;
  while (std::getline(lines, line)) {
    // getline reaches the end of the stream here only when the last line has no newline. Such a
    // line is dropped even if it would parse, since the next append would otherwise continue on
    // it.
    if (lines.eof() && content.back() != '\n') {
      ++dropped;  // cut off while being written
      break;
    }
    if (IsDeal(line, mode, {})) {
      kept += line + "\n";
      ++count;
    } else if (line.find_first_not_of(" \t\r") != std::string::npos) {
      ++dropped;
    }
  }
  if (dropped > 0) {
    tessaly::Log("tessaly-gen-deals: dropping " + std::to_string(dropped) +
                 " broken line(s) from " + path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << kept;
  }
  return count;
}

// Writes beside the target and then renames, so that an interrupted run leaves no half-written
// deal under the final name. A leftover .part file is overwritten the next time that name is
// written. Returns false if the write or the rename fails.
bool WriteFileAtomically(const fs::path& path, const std::string& text) {
  fs::path temporary = path;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  return !error;
}

class Progress {
 public:
  // `done` counts deals found from earlier runs. Keeping it in start_ as well leaves them out of
  // the rate, so the remaining time rests on this run's pace alone.
  Progress(long done, long target) : done_(done), target_(target), start_(done) {}

  void Show(long tried, bool final) {
    auto now = std::chrono::steady_clock::now();
    if (!final && now - shown_ < std::chrono::milliseconds(200)) return;
    shown_ = now;
    double seconds = std::chrono::duration<double>(now - began_).count();
    double rate = seconds > 0 ? (done_ - start_) / seconds : 0;
    double eta = rate > 0 ? (target_ - done_) / rate : 0;
    // With 25 of 100 deals done this is 7.5, cut to 7: seven # signs, then dots up to 30 places.
    int filled = target_ > 0 ? static_cast<int>(30.0 * done_ / target_) : 30;
    std::string bar(filled, '#');
    bar.resize(30, '.');
    std::fprintf(stderr, "\r[%s] %ld/%ld kept, %ld tried, %.2f/s, %.0f s left   ", bar.c_str(),
                 done_, target_, tried, rate, eta);
    if (final) std::fputc('\n', stderr);
    std::fflush(stderr);
  }
  void Add() { ++done_; }
  long Done() const { return done_; }

 private:
  long done_;
  long target_;
  long start_;
  std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point shown_{};
};

}  // namespace

int main(int argc, char** argv) {
  CommandLine args(argc, argv);
  if (args.Flag("--help") || args.Flag("-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  int mode = static_cast<int>(args.Number("--mode", 0, 0, 4));
  long count = static_cast<long>(args.Number("--count", 0, 0, 1e8));
  auto outFile = args.Text("--out");
  auto outDir = args.Text("--dir");
  long first = static_cast<long>(args.Number("--first", 0, 0, 1e8));
  // Set once enough deals are kept, so that solves still running stop at once.
  std::atomic<bool> enough{false};
  Budget budget{args.Number("--time", 10.0, 0.001, 1e6), 0, &enough};
  unsigned cores = std::thread::hardware_concurrency();
  int threads = static_cast<int>(args.Number("--threads", cores ? cores : 1, 1, 1024));
  double memoryMiB = args.Number("--memory", Solver::kDefaultMemoryBytes >> 20, 8, 65536);
  std::uint64_t seed = static_cast<std::uint64_t>(args.Number("--seed", 0, 0, 9e15));
  // A seed of 0 stands for a random one, built from two 32-bit draws, so 0 cannot serve as a fixed
  // seed.
  if (seed == 0) seed = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
  std::vector<Exposed> exposed;
  auto exposeText = args.Text("--expose");
  args.Rest();
  std::string error = args.Error();
  if (error.empty() && !Deck::IsMode(mode)) error = "--mode must be 1, 2 or 4";
  if (error.empty() && count < 1) error = "--count must be at least 1";
  if (error.empty() && outFile.has_value() == outDir.has_value()) error = "give one of --out and --dir";
  if (error.empty() && exposeText && !ReadExposed(*exposeText, exposed)) {
    error = "--expose wants COLUMN:NUMBER pairs such as 0:12,2:13";
  }
  if (!error.empty()) {
    std::fprintf(stderr, "tessaly-gen-deals: %s\n%s", error.c_str(), kUsage);
    return 2;
  }

  // What is still missing: a number of corpus lines, or the names of deal files.
  std::vector<fs::path> missing;
  long have = 0;
  if (outFile) {
    have = std::min(count, TidyCorpus(*outFile, mode));
  } else {
    std::error_code made;
    fs::create_directories(*outDir, made);
    for (long n = first; n < first + count; ++n) {
      fs::path path = fs::path(*outDir) / std::to_string(n);
      std::ifstream in(path, std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // Iterating over the buffer leaves the stream's state alone, so `in` still tells whether the
      // file opened. A file that exists but does not hold a fitting deal is listed as missing and
      // gets overwritten.
      if (in && IsDeal(text, mode, exposed)) {
        ++have;
      } else {
        missing.push_back(path);
      }
    }
  }
  FILE* corpus = nullptr;
  if (outFile) {
    // Opened only after TidyCorpus has cut off a broken last line, so that new text starts on a
    // line of its own.
    corpus = std::fopen(outFile->c_str(), "ab");
    if (!corpus) {
      tessaly::Log("tessaly-gen-deals: cannot open " + *outFile + " for appending");
      return 1;
    }
  }

  std::mutex mutex;
  Progress progress(have, count);
  std::atomic<long> tried{0};
  std::atomic<bool> failed{false};
  SolverPool pool(threads, static_cast<std::size_t>(memoryMiB * 1048576.0));
  pool.RunUntil([&] { return progress.Done() < count && !failed; },
                [&](std::size_t job, Solver& solver) {
                  // Each job seeds its own generator from the seed and the job number, so the
                  // deals drawn do not depend on which thread runs the job.
                  std::mt19937_64 random(seed + job * 0x9e3779b97f4a7c15ULL);
                  DealList deal;
                  // Whole shuffles are redrawn until the wanted cards show, which keeps the
                  // accepted ones uniform among the deals that fit.
                  do {
                    deal = Deck::Shuffled(mode, random);
                  } while (!ShowsExposed(deal, exposed));
                  SolveResult result = solver.Solve(Position::FromDeal(deal), budget);
                  std::lock_guard<std::mutex> lock(mutex);
                  ++tried;
                  // Other jobs may finish with a win after the last needed deal was kept. The
                  // second test, made under the lock, drops theirs; without it the index into
                  // `missing` would run past its end.
                  if (result.verdict == Verdict::Winnable && progress.Done() < count) {
                    std::string text = DealText::Format(deal);
                    bool written;
                    if (corpus) {
                      text += "\n";
                      // Flushing after each deal lets an interrupted run keep the ones already
                      // counted.
                      written = std::fwrite(text.data(), 1, text.size(), corpus) == text.size() &&
                                std::fflush(corpus) == 0;
                    } else {
                      // Done() starts at `have` and grows by one for each deal kept, so this walks
                      // `missing` in order: with 7 of 10 files present, the indexes are 0, 1 and
                      // 2.
                      written = WriteFileAtomically(missing[progress.Done() - have], text);
                    }
                    if (!written) {
                      tessaly::Log("tessaly-gen-deals: writing a deal failed");
                      failed = true;
                      return;
                    }
                    progress.Add();
                    if (progress.Done() >= count) enough = true;
                  }
                  progress.Show(tried, false);
                });
  progress.Show(tried, true);
  if (corpus) std::fclose(corpus);
  return failed ? 1 : 0;
}
