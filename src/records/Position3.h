#pragma once
// A card's drawing position in table units, as saved with a game in progress.

#include "records/XmlFieldTable.h"

namespace tessaly {

struct Position3 {
  static constexpr const char* XmlName = "Position3";
  float x = 0;
  float y = 0;
  float z = 0;

  bool operator==(const Position3&) const = default;
  static const XmlFieldTable<Position3>& XmlFields();
};

inline const XmlFieldTable<Position3>& Position3::XmlFields() {
  static const auto table = XmlFieldTable<Position3>()
                                .Element("x", &Position3::x)
                                .Element("y", &Position3::y)
                                .Element("z", &Position3::z);
  return table;
}

}  // namespace tessaly
