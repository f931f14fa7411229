/*
 * Hands out arguments by name and marks each one taken in used_, so Rest can tell leftovers from
 * options already read. Callers read their flags and options first, then Rest, and check Error
 * last, since Rest can also set it.
 */
#include "solver/CommandLine.h"

#include <cstdio>
#include <cstdlib>

namespace tessaly::solver {

CommandLine::CommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) args_.emplace_back(argv[i]);
  used_.assign(args_.size(), false);
}

// Each call uses up one occurrence, so a flag given twice answers true twice.
bool CommandLine::Flag(const std::string& name) {
  for (size_t i = 0; i < args_.size(); ++i) {
    if (!used_[i] && args_[i] == name) {
      used_[i] = true;
      return true;
    }
  }
  return false;
}

std::optional<std::string> CommandLine::Text(const std::string& name) {
  for (size_t i = 0; i < args_.size(); ++i) {
    if (used_[i] || args_[i] != name) continue;
    used_[i] = true;
    if (i + 1 >= args_.size()) {
      error_ = name + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken as the value even when it starts with dashes.
    used_[i + 1] = true;
    return args_[i + 1];
  }
  return std::nullopt;
}

double CommandLine::Number(const std::string& name, double fallback, double low, double high) {
  auto text = Text(name);
  if (!text) return fallback;
  char* end = nullptr;
  double value = std::strtod(text->c_str(), &end);
  // The end check rejects "12x", and the negated range test also rejects NaN, for which both
  // comparisons are false.
  if (text->empty() || *end != '\0' || !(value >= low && value <= high)) {
    char range[96];
    std::snprintf(range, sizeof range, " wants a number from %g to %g", low, high);
    error_ = name + range + ", not \"" + *text + "\"";
    return fallback;
  }
  return value;
}

std::vector<std::string> CommandLine::Rest() {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args_.size(); ++i) {
    if (used_[i]) continue;
    // A bare "--" and single-dash arguments pass through as ordinary ones.
    if (args_[i].size() > 2 && args_[i].rfind("--", 0) == 0) {
      error_ = "unknown option " + args_[i];
      continue;
    }
    rest.push_back(args_[i]);
  }
  return rest;
}

}  // namespace tessaly::solver
