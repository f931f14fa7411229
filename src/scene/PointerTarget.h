#pragma once
// Receives pointer events for its node's graphics and those of its children. A touch goes to
// the topmost raycast-target graphic; each kind of event then goes to the nearest node from
// there upwards that has an enabled PointerTarget with a callback for it (all such targets on
// that node are called). Game input components (press, release, drag, double click) set the
// callbacks or derive from this.

#include <functional>

#include "scene/Component.h"
#include "scene/PointerEvent.h"

namespace tessaly {

class PointerTarget : public Component {
 public:
  using Callback = std::function<void(const PointerEvent&)>;

  Callback onPointerDown;
  // The pointer that went down here went up, dragged or not, wherever it is.
  Callback onPointerUp;
  // The pointer moved at least the drag threshold from the press point.
  Callback onBeginDrag;
  Callback onDrag;
  Callback onEndDrag;
  // Up without a drag, over the same click target as the press.
  Callback onClick;
};

}  // namespace tessaly
