// tessaly-content: builds the content tree the game downloads from and serves it. See
// docs/content.md.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content/ContentServer.h"
#include "content/DealShelf.h"
#include "content/ThemeShelf.h"
#include "platform/PlatformPaths.h"

namespace fs = std::filesystem;
using namespace tessaly::content;

namespace {

// Shown on standard output when asked for with --help, and on standard error after a mistake in
// the arguments.
constexpr const char* kUsage =
    "usage: tessaly-content build DIR [--small N] [--threads N] [--first K] [--count N]\n"
    "                                 [--time SECONDS] [--seed S] [--art FOLDER]\n"
    "       tessaly-content serve DIR [--port P] [--bind ADDR]\n"
    "                                 [--test-delay PATH=SECONDS] [--test-latency PATH=SECONDS]\n"
    "                                 [--test-fail-first PATH=N]\n";

// The arguments after the command and its folder, as option/value pairs.
class Options {
 public:
  // Each option takes exactly one value, so "--port" as the last argument is refused. Reading
  // stops at the first mistake, which main picks up through Error before it starts a command.
  Options(int argc, char** argv, int from) {
    for (int i = from; i < argc; ++i) {
      std::string name = argv[i];
      if (!name.starts_with("--") || i + 1 >= argc) {
        error_ = "unexpected argument " + name;
        return;
      }
      pairs_.emplace_back(name, argv[++i]);
    }
  }
  const std::string& Error() const { return error_; }

  // Takes the matching pairs out of the list and returns their values in the order given. What
  // remains after all known options were taken is unknown, which is what RejectRest relies on.
  std::vector<std::string> All(const std::string& name) {
    std::vector<std::string> values;
    std::erase_if(pairs_, [&](const auto& pair) {
      if (pair.first != name) return false;
      values.push_back(pair.second);
      return true;
    });
    return values;
  }
  std::optional<std::string> Text(const std::string& name) {
    auto values = All(name);
    // A repeated option sets the error but still returns its last value, so callers have to look
    // at Error before they act.
    if (values.size() > 1) error_ = name + " given twice";
    if (values.empty()) return std::nullopt;
    return values.back();
  }
  // The fallback is not held to the range, which lets callers use a value outside it to mean "not
  // given", such as -1 for --count. A value with anything after the number, such as "12x", sets
  // the error and yields the fallback.
  double Number(const std::string& name, double fallback, double low, double high) {
    auto text = Text(name);
    if (!text) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    if (end == text->c_str() || *end != '\0' || value < low || value > high) {
      error_ = name + " wants a number from " + std::to_string(low) + " to " + std::to_string(high);
      return fallback;
    }
    return value;
  }
  // Call after every known option was taken.
  void RejectRest() {
    // An earlier error is kept, as it says more about what went wrong.
    if (error_.empty() && !pairs_.empty()) error_ = "unknown option " + pairs_.front().first;
  }

 private:
  std::vector<std::pair<std::string, std::string>> pairs_;
  std::string error_;
};

bool SplitPathValue(const std::string& text, std::string& path, double& value) {
  // Splits at the last equals sign, so the path may contain some itself: "/a=b=2" gives the path
  // "/a=b" and the value 2. The value must lie between 0 and 3600, for seconds and request counts
  // alike.
  const auto equals = text.rfind('=');
  if (equals == std::string::npos || equals == 0 || text[0] != '/') return false;
  path = text.substr(0, equals);
  char* end = nullptr;
  value = std::strtod(text.c_str() + equals + 1, &end);
  return end != text.c_str() + equals + 1 && *end == '\0' && value >= 0 && value <= 3600;
}

// Exit code 2 stands for a mistake in the arguments; Build and Serve return 1 when the work itself
// fails.
int Fail(const std::string& message) {
  std::fprintf(stderr, "tessaly-content: %s\n%s", message.c_str(), kUsage);
  return 2;
}

// Counts what is on disk instead of trusting the options. A tree that holds only a later share,
// say numbers from 100 up, therefore gets 0, as the count starts at deal 0.
bool WriteCounts(const fs::path& root) {
  std::string line = "TESSALY_WIN_DATA_COUNT=";
  for (int suitIndex = 1; suitIndex <= 3; ++suitIndex) {
    line += std::to_string(CountDealsHeld(root, suitIndex)) + (suitIndex < 3 ? "," : "\n");
  }
  std::ofstream out(root / "deployment.env", std::ios::binary | std::ios::trunc);
  out << "# How many winnable deals this tree holds per suit index, for the game's settings.\n"
      << line;
  return static_cast<bool>(out.flush());
}

int Build(const fs::path& root, Options& options) {
  DealShelfOptions deals;
  deals.root = root;
  // 0 means the option was not given. With --small 40 all three suit indices get 40 deals, and the
  // default solver time drops from 10 seconds to 2.
  const double small = options.Number("--small", 0, 1, 1e6);
  if (small > 0)
    deals.counts = {static_cast<long>(small), static_cast<long>(small), static_cast<long>(small)};
  const unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the number of cores is unknown, hence the 1.
  deals.threads = static_cast<int>(options.Number("--threads", cores ? cores : 1, 1, 1024));
  deals.first = static_cast<long>(options.Number("--first", 0, 0, 1e8));
  deals.count = static_cast<long>(options.Number("--count", -1, 1, 1e8));
  deals.secondsPerDeal = options.Number("--time", small > 0 ? 2 : 10, 0.01, 3600);
  // The limit stays below 2^53, so a whole-number seed passes through double without rounding.
  deals.seed = static_cast<std::uint64_t>(options.Number("--seed", 0, 0, 9e15));
  const auto art = options.Text("--art");
  options.RejectRest();
  // Nothing has been written up to here, so a mistyped option leaves the folder untouched.
  if (!options.Error().empty()) return Fail(options.Error());

  std::error_code made;
  fs::create_directories(root, made);
  std::string error;
  // Themes come before deals, so missing art shows up at once and not after a long run of the
  // solver.
  if (!WriteThemeShelf(art ? fs::path(*art) : tessaly::FindResourceFolder(std::nullopt), root,
                       error)) {
    std::fprintf(stderr, "tessaly-content: %s\n", error.c_str());
    return 1;
  }
  // The counts are taken after the shelf is filled, so they include the new deals.
  if (!FillDealShelf(deals) || !WriteCounts(root)) {
    std::fprintf(stderr, "tessaly-content: building the deals failed\n");
    return 1;
  }
  return 0;
}

int Serve(const fs::path& root, Options& options) {
  ServeOptions serve;
  serve.root = root;
  serve.port = static_cast<int>(options.Number("--port", 8765, 0, 65535));
  if (auto bind = options.Text("--bind")) serve.bind = *bind;
  // Both options have the same form, so one loop fills either list through its pointer.
  for (const auto& [name, list] : {std::pair{"--test-delay", &serve.delays},
                                    std::pair{"--test-latency", &serve.latencies}}) {
    for (const std::string& text : options.All(name)) {
      ServeOptions::Delay delay;
      if (!SplitPathValue(text, delay.prefix, delay.seconds))
        return Fail(std::string(name) + " wants PATH=SECONDS");
      list->push_back(delay);
    }
  }
  for (const std::string& text : options.All("--test-fail-first")) {
    ServeOptions::FailFirst failure;
    double count = 0;
    if (!SplitPathValue(text, failure.prefix, count)) return Fail("--test-fail-first wants PATH=N");
    // A fraction is cut off: 2.9 fails two requests.
    failure.count = static_cast<int>(count);
    serve.failures.push_back(failure);
  }
  options.RejectRest();
  if (!options.Error().empty()) return Fail(options.Error());

  // Signals are taken by a waiting thread, never by whatever thread happens to serve.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Has to come before any thread is started, because new threads inherit the mask. A thread
  // without it could take the signal and end the process before sigwait sees it.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a client that has hung up would otherwise end the whole process.
  std::signal(SIGPIPE, SIG_IGN);

  ContentServer server(serve);
  std::string error;
  if (!server.Bind(error)) {
    std::fprintf(stderr, "tessaly-content: %s\n", error.c_str());
    return 1;
  }
  std::printf("listening on %s\n", server.BaseUrl().c_str());
  // When standard output is a pipe, the line would stay in the buffer while the server runs. With
  // port 0 it is how a caller learns the port.
  std::fflush(stdout);
  std::thread waiter([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
  });
  server.Run();
  // Stopped by a signal: the waiter is done. Otherwise wake it so it can end.
  pthread_kill(waiter.native_handle(), SIGTERM);
  // The waiter uses server and stopSignals by reference, so it must end before they go out of
  // scope. If Run ended by itself, its Stop finds running_ false and doesn't wait.
  waiter.join();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc < 3) return Fail("give a command and a folder");
  const std::string command = argv[1];
  // Options start after the program name, the command and the folder.
  Options options(argc, argv, 3);
  if (!options.Error().empty()) return Fail(options.Error());
  if (command == "build") return Build(argv[2], options);
  if (command == "serve") return Serve(argv[2], options);
  return Fail("unknown command " + command);
}
