/*
 * Keeps the hook calls in step with the enabled flag, the node's activity and destruction, which
 * RefreshLive compares with what has already been called.
 */
#include "scene/Component.h"

#include "scene/Node.h"

namespace tessaly {

Scene& Component::GetScene() const { return node_->GetScene(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshLive();
}

bool Component::IsLive() const { return enabled_ && !destroyed_ && node_->ActiveInHierarchy(); }

void Component::RefreshLive() {
  if (destroyed_) return;
  bool active = node_->ActiveInHierarchy();
  if (active && !awoken_) {
    awoken_ = true;
    Awake();
    active = node_->ActiveInHierarchy();  // Awake may have switched the node off
  }
  bool live = active && enabled_ && !destroyed_;
  if (live && !enabledCalled_) {
    // Set before the hook runs, so an OnEnable that calls SetEnabled(false) gets its OnDisable at
    // once and is not entered twice.
    enabledCalled_ = true;
    OnEnable();
  } else if (!live && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

}  // namespace tessaly
