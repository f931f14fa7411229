#pragma once
// One player action: move the bottom `count` cards of a column onto another column, or deal a
// row from the stock. Suits completed by an action are collected by the rules, not by actions.

#include <cstdint>
#include <string>

namespace tessaly::solver {

struct Action {
  enum class Kind : std::uint8_t { Move, Deal };
  Kind kind = Kind::Move;
  std::uint8_t from = 0;
  std::uint8_t to = 0;
  std::uint8_t count = 0;

  static Action Move(int from, int to, int count) {
    return Action{Kind::Move, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
                  static_cast<std::uint8_t>(count)};
  }
  static Action Deal() { return Action{Kind::Deal, 0, 0, 0}; }
  // The solution-line form: "move FROM TO COUNT" or "deal".
  std::string ToText() const {
    if (kind == Kind::Deal) return "deal";
    return "move " + std::to_string(from) + " " + std::to_string(to) + " " +
           std::to_string(count);
  }
  bool operator==(const Action&) const = default;
};

}  // namespace tessaly::solver
