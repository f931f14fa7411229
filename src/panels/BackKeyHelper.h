#pragma once
// The dispatcher of the back key (Escape): panels register a handler under their name when
// they show and unregister it when they hide, and a released back key goes to the topmost
// registration once per frame. Each registration also carries the game-wide time scale that
// holds while it is on top. The game table's "NewGamePage" registration stays at the bottom,
// so the back key on the bare table quits.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "scene/Component.h"
#include "scene/Signal.h"

namespace tessaly {

// Takes the registration's key; true passes the back key on to the registration below.
using BackKeyReleased = std::function<bool(const std::string& key)>;

struct BackKeyReleaseDelegate {
  BackKeyReleased Func;
  bool IsPop = false;
  std::string Key;
  float TimeScale = 1;
};

// Registering a name that is already on the stack; what() is the name.
class DuplicateBackKeyError : public std::logic_error {
 public:
  explicit DuplicateBackKeyError(const std::string& name) : std::logic_error(name) {}
};

class BackKeyHelper : public Component {
 public:
  static BackKeyHelper* Init;

  bool BackKeyEnable = true;
  int emptyPanelName = 0;
  int index = -1;
  // Oldest registration first; the last is the top.
  std::vector<BackKeyReleaseDelegate> PanelStack;

  // The advertising layer: whether a full-screen advertisement covers the screen, and what
  // it does with a back key that arrives meanwhile. Empty: no advertisement ever shows.
  std::function<bool()> FullScreenAdVisible;
  std::function<void(int)> RefreshFullAd;
  // A panel registered (true) or unregistered (false): the banner follows the panels.
  Signal<const std::string&, bool> onPanelChange;

  // Puts a handler on top and applies its time scale; returns the name used ("DefaultName"
  // and a number for an empty one). Throws DuplicateBackKeyError when the name is taken.
  std::string Register(const std::string& panelName, BackKeyReleased func, bool ispop = false,
                       float timeScale = 1);
  // Removes the topmost registration of that name (an empty name does nothing at all), then
  // re-applies the top registration's time scale.
  void UnRegister(const std::string& panelName);
  void SetGameScale();
  // The first registration of that name from the bottom, or nothing.
  std::optional<BackKeyReleaseDelegate> GetDelegateFromKey(const std::string& panelName);
  bool IsRegistered(const std::string& panelName) const;
  // The names on the stack, oldest first.
  std::vector<std::string> Keys() const;

  // The back key was released; it is dispatched in this frame's update.
  void BackKeyReleasedThisFrame() { released_ = true; }

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void Dispatch();

  bool released_ = false;
  int backConnection_ = 0;
};

}  // namespace tessaly
