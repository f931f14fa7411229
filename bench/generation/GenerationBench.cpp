// The build-time generation of the whole resource set: the artwork (artgen with two threads)
// and the sounds (soundgen), both kept to two cores, into a fresh folder, three times. For each
// run it prints the wall time and the processor time the generators took. Baseline, in the same
// run and on the same two cores: copying the files they made into another fresh folder (the
// bytes written with no drawing). Budget: the whole set in under 30 s on two cores.
//
//   generation_bench [--cpus A,B]   (default: the first two cores this process may use)

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 3;
constexpr double kBudgetSeconds = 30.0;

struct Cost {
  double wall = 0;  // seconds
  double cpu = 0;   // user and system seconds of the processes run
};

double CpuOfChildren() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs a program on the given cores and waits for it; false when it did not end with 0.
bool RunOn(const cpu_set_t& cpus, const std::vector<std::string>& command) {
  std::fflush(stdout);  // the child must not print what this process has not printed yet
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    sched_setaffinity(0, sizeof(cpus), &cpus);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(126);
    std::vector<char*> args;
    for (const std::string& word : command) args.push_back(const_cast<char*>(word.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The copy is made by a child on the same cores, so the two are counted alike.
bool CopyOn(const cpu_set_t& cpus, const fs::path& from, const fs::path& to) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    sched_setaffinity(0, sizeof(cpus), &cpus);
    std::error_code error;
    fs::copy(from, to, fs::copy_options::recursive, error);
    _exit(error ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename Work>
Cost Measure(Work&& work, bool& ok) {
  const double cpuBefore = CpuOfChildren();
  const Clock::time_point start = Clock::now();
  ok = work();
  return {std::chrono::duration<double>(Clock::now() - start).count(), CpuOfChildren() - cpuBefore};
}

bool TwoCores(const char* wanted, cpu_set_t& cpus) {
  CPU_ZERO(&cpus);
  if (wanted) {
    int a = -1, b = -1;
    if (std::sscanf(wanted, "%d,%d", &a, &b) != 2 || a < 0 || b < 0 || a == b) return false;
    CPU_SET(a, &cpus);
    CPU_SET(b, &cpus);
    return true;
  }
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return false;
  int found = 0;
  for (int cpu = 0; cpu < CPU_SETSIZE && found < 2; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) {
      CPU_SET(cpu, &cpus);
      ++found;
    }
  }
  return found == 2;
}

std::string CoreList(const cpu_set_t& cpus) {
  std::string list;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &cpus)) list += (list.empty() ? "" : ",") + std::to_string(cpu);
  }
  return list;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const char* wanted = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--cpus" && i + 1 < argc) {
      wanted = argv[++i];
    } else {
      std::fprintf(stderr, "usage: generation_bench [--cpus A,B]\n");
      return 2;
    }
  }
  cpu_set_t cpus;
  if (!TwoCores(wanted, cpus)) {
    std::fprintf(stderr, "generation_bench: no two cores to run on\n");
    return 2;
  }
  const fs::path root = fs::temp_directory_path() / ("tessaly-generation-bench-" + std::to_string(getpid()));
  double load[3] = {};
  getloadavg(load, 3);
  std::printf("cores %s, load average %.2f %.2f %.2f\n", CoreList(cpus).c_str(), load[0], load[1], load[2]);
  std::printf("%-4s %28s %28s\n", "run", "generation wall / cpu (s)", "copy of its files wall / cpu (s)");
  std::vector<double> generation, copies;
  bool allOk = true;
  for (int run = 0; run < kRuns; ++run) {
    std::error_code ignored;
    fs::remove_all(root, ignored);
    const fs::path out = root / "generated", copy = root / "copied";
    fs::create_directories(out);
    bool ok = false;
    const Cost made = Measure([&] {
      return RunOn(cpus, {ARTGEN_BINARY, "--out", out.string(), "--threads", "2"}) &&
             RunOn(cpus, {SOUNDGEN_BINARY, (out / "Sounds").string()});
    }, ok);
    bool copied = false;
    const Cost plain = Measure([&] { return CopyOn(cpus, out, copy); }, copied);
    if (!ok || !copied) {
      std::fprintf(stderr, "generation_bench: run %d failed (%s)\n", run + 1, ok ? "copy" : "generators");
      allOk = false;
      break;
    }
    generation.push_back(made.wall);
    copies.push_back(plain.wall);
    std::printf("%-4d %18.2f / %6.2f %21.2f / %6.2f\n", run + 1, made.wall, made.cpu, plain.wall, plain.cpu);
  }
  std::error_code ignored;
  fs::remove_all(root, ignored);
  if (!allOk) return 1;
  getloadavg(load, 3);
  std::printf("median: generation %.2f s, copy %.2f s (budget: generation < %.0f s); load average after %.2f %.2f %.2f\n",
              Median(generation), Median(copies), kBudgetSeconds, load[0], load[1], load[2]);
  return 0;
}
