#pragma once
// Base of everything attached to a node: game pages, effects, panels, images, texts and
// pointer targets. The scene calls the hooks: Awake once when the node first becomes
// active, OnEnable/OnDisable as the component becomes live or not, Start before the first
// Update, Update once per frame while live, OnDestroy when the node is destroyed.

namespace tessaly {

class Node;
class Scene;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *node_; }
  Scene& GetScene() const;

  // A disabled component gets no Update and no pointer events; its node still draws.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on a node that is active in the hierarchy.
  bool IsLive() const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // dt is game time (scaled); real time is in GetScene().Time().
  virtual void Update(float dt) { (void)dt; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Scene;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyed_ = false;

  void RefreshLive();  // calls Awake/OnEnable/OnDisable to match IsLive()
};

}  // namespace tessaly
