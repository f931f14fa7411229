#pragma once
// Small option reader shared by the solver's commands: "--name value" pairs and flags, with
// numbers checked so that a typo is an error and not a silent default.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::solver {

class CommandLine {
 public:
  CommandLine(int argc, char** argv);

  // True once for a flag that is present.
  bool Flag(const std::string& name);
  // The text after an option, if given.
  std::optional<std::string> Text(const std::string& name);
  // A number option within [low, high]; sets an error when it is malformed.
  double Number(const std::string& name, double fallback, double low, double high);
  // Arguments that are not options, in order; call after reading every option.
  std::vector<std::string> Rest();
  // Empty when everything was understood, otherwise what was wrong.
  const std::string& Error() const { return error_; }

 private:
  std::vector<std::string> args_;
  std::vector<bool> used_;
  std::string error_;
};

}  // namespace tessaly::solver
