#pragma once
// The deals shipped with the game and the solutions stored beside the solver's tests, read
// the same way by every test that replays them.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "solver/Action.h"

namespace tessaly::solver {

struct BuiltIn {
  int mode;
  int number;
  // "CardData/Card{mode}/{number}", the name the game reads it by.
  std::string Name() const {
    return "CardData/Card" + std::to_string(mode) + "/" + std::to_string(number);
  }
  std::string DealPath() const { return std::string(TESSALY_SOURCE_DIR) + "/assets/" + Name(); }
  std::string SolutionPath() const {
    return std::string(TESSALY_SOURCE_DIR) + "/tools/solver/testdata/" + Name() + ".solution";
  }
};

inline std::vector<BuiltIn> AllBuiltIns() {
  std::vector<BuiltIn> all;
  for (int n = 0; n <= 5; ++n) all.push_back({1, n});
  for (int n = 0; n <= 9; ++n) all.push_back({2, n});
  all.push_back({4, 0});
  return all;
}

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// "move FROM TO COUNT" and "deal" lines, as the solve command writes them; `error` names
// the first line that is neither.
inline std::vector<Action> ReadSolution(const std::string& path, std::string& error) {
  std::vector<Action> actions;
  std::ifstream in(path);
  if (!in) error = "cannot read " + path;
  std::string line;
  for (int number = 1; error.empty() && std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string word;
    int from = -1, to = -1, count = -1;
    if (!(words >> word)) continue;
    if (word == "deal") {
      actions.push_back(Action::Deal());
    } else if (word == "move" && words >> from >> to >> count && from >= 0 && from < 10 &&
               to >= 0 && to < 10 && count >= 1 && count <= 13) {
      actions.push_back(Action::Move(from, to, count));
    } else {
      error = path + ":" + std::to_string(number) + ": not an action: " + line;
    }
  }
  return actions;
}

}  // namespace tessaly::solver
