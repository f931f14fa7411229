/*
 * Writes a hint as text, with the destination ahead of the start index.
 */
#include "game/engine/HintCardObj.h"

namespace tessaly {

std::string HintCardObj::ToString() const {
  return std::to_string(From) + "-" + std::to_string(To) + "-" + std::to_string(Start);
}

}  // namespace tessaly
