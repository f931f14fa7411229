#pragma once
// One hint: a run to move (From column, Start index, To column), an empty column that can
// be used (From -1, To the column) or a row to deal (From -2, To -1).

#include <cstdint>
#include <string>

namespace tessaly {

struct HintCardObj {
  std::int32_t From = 0;
  std::int32_t Start = -1;
  std::int32_t To = 0;

  HintCardObj() = default;
  HintCardObj(std::int32_t from, std::int32_t to, std::int32_t start)
      : From(from), Start(start), To(to) {}

  // "From-To-Start".
  std::string ToString() const;

  bool operator==(const HintCardObj&) const = default;
};

}  // namespace tessaly
