#pragma once
// A list of callbacks for one kind of notification (back key, resize, pause). Subscribers
// may connect or disconnect from inside a callback; a callback disconnected during an
// emission is not called afterwards.

#include <functional>
#include <utility>
#include <vector>

namespace tessaly {

template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  // Adds a callback; the id disconnects it.
  int Connect(Callback callback) {
    slots_.push_back({nextId_, std::move(callback)});
    return nextId_++;
  }
  void Disconnect(int id) {
    std::erase_if(slots_, [id](const Slot& s) { return s.id == id; });
  }
  // Calls every callback connected when the emission starts and still connected.
  void Emit(Args... args) {
    std::vector<Slot> snapshot = slots_;
    for (Slot& slot : snapshot) {
      if (IsConnected(slot.id)) slot.callback(args...);
    }
  }
  bool IsConnected(int id) const {
    for (const Slot& s : slots_) {
      if (s.id == id) return true;
    }
    return false;
  }
  bool Empty() const { return slots_.empty(); }

 private:
  struct Slot {
    int id;
    Callback callback;
  };
  std::vector<Slot> slots_;
  int nextId_ = 1;
};

}  // namespace tessaly
