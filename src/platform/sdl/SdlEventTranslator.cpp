/*
 * Turns SDL events into the game's own, returning nothing for those the game should not see.
 * Translate sorts by kind; Mouse and Finger share one pointer, with finger_ and mouseDown_
 * recording which device holds it. Window and the app background events update minimised_ and
 * focused_, from which PauseChange reports only real changes. Positions come out in pixels, using
 * the metrics passed with each event.
 */
#include "platform/sdl/SdlEventTranslator.h"

namespace tessaly {
namespace {
PlatformEvent Pointer(PlatformEvent::Type type, float x, float y) {
  PlatformEvent event;
  event.type = type;
  event.position = {x, y};
  return event;
}

PlatformEvent Simple(PlatformEvent::Type type) {
  PlatformEvent event;
  event.type = type;
  return event;
}

// Pixels per window unit: 900 pixels across a 450-unit window give 2.0. A window side of 0 gives
// 1.0 instead of dividing by zero.
float Scale(int pixels, int window) { return window > 0 ? static_cast<float>(pixels) / window : 1.0f; }

// Our names for the keys the game reads; letters and digits as capitals; others by SDL's name.
std::string KeyName(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "Enter";
    case SDLK_SPACE: return "Space";
    case SDLK_TAB: return "Tab";
    case SDLK_BACKSPACE: return "Backspace";
    default: break;
  }
  // SDL's letter codes run in order from a to z, so SDLK_c is 2 past SDLK_a and becomes 'C'.
  if (code >= SDLK_a && code <= SDLK_z) return std::string(1, static_cast<char>('A' + (code - SDLK_a)));
  return SDL_GetKeyName(code);
}

std::optional<PlatformEvent> Key(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  // Only arrows and Tab repeat while held; holding Enter or a letter must not trigger its action
  // again and again.
  const bool repeats = code == SDLK_LEFT || code == SDLK_RIGHT || code == SDLK_UP ||
                       code == SDLK_DOWN || code == SDLK_TAB;
  if (key.repeat && !repeats) return std::nullopt;
  PlatformEvent event;
  event.type = PlatformEvent::Type::Key;
  event.key = KeyName(code);
  // SDL gives an empty name for a key it does not know, and such a key is dropped.
  if (event.key.empty()) return std::nullopt;
  event.ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  event.shift = (key.keysym.mod & KMOD_SHIFT) != 0;
  return event;
}
}  // namespace

std::optional<PlatformEvent> SdlEventTranslator::Translate(const SDL_Event& event, const Metrics& metrics) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      return Mouse(event, metrics);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return Finger(event, metrics);
    case SDL_KEYDOWN:
      // A held Escape or Back key sends one Back event. Its repeats fall through to Key, which
      // drops them because neither is among the repeating keys.
      if (!event.key.repeat &&
          (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
        return Simple(PlatformEvent::Type::Back);
      }
      return Key(event.key);
    case SDL_TEXTINPUT: {
      PlatformEvent text = Simple(PlatformEvent::Type::Text);
      text.text = event.text.text;
      return text;
    }
    case SDL_WINDOWEVENT:
      return Window(event, metrics);
    case SDL_APP_DIDENTERBACKGROUND:
      minimised_ = true;
      return PauseChange();
    case SDL_APP_DIDENTERFOREGROUND:
      minimised_ = false;
      return PauseChange();
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return Simple(PlatformEvent::Type::Quit);
    default:
      return std::nullopt;
  }
}

std::optional<PlatformEvent> SdlEventTranslator::Mouse(const SDL_Event& event, const Metrics& metrics) {
  // SDL copies every touch into a mouse event as well; the finger event is the one we use.
  const Uint32 device = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
  // The finger_ test also keeps a real mouse from interfering while a touch is in progress.
  if (device == SDL_TOUCH_MOUSEID || finger_) return std::nullopt;
  // Mouse positions arrive in window units, which on a high-density display are larger than
  // pixels.
  const float sx = Scale(metrics.pixels.width, metrics.window.width);
  const float sy = Scale(metrics.pixels.height, metrics.window.height);
  if (event.type == SDL_MOUSEMOTION) {
    // Movement matters only during a press; plain hovering is not reported.
    if (!mouseDown_) return std::nullopt;
    return Pointer(PlatformEvent::Type::PointerMove, event.motion.x * sx, event.motion.y * sy);
  }
  if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
  const float x = event.button.x * sx;
  const float y = event.button.y * sy;
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    if (mouseDown_) return std::nullopt;
    mouseDown_ = true;
    return Pointer(PlatformEvent::Type::PointerDown, x, y);
  }
  // A release without a press we reported, such as one begun during a touch, is dropped, so each
  // PointerUp follows a PointerDown.
  if (!mouseDown_) return std::nullopt;
  mouseDown_ = false;
  return Pointer(PlatformEvent::Type::PointerUp, x, y);
}

std::optional<PlatformEvent> SdlEventTranslator::Finger(const SDL_Event& event, const Metrics& metrics) {
  // SDL gives finger positions as fractions of the window: 0.5 across 1080 pixels is 540. They are
  // scaled by the pixel size directly, without Scale.
  const float x = event.tfinger.x * metrics.pixels.width;
  const float y = event.tfinger.y * metrics.pixels.height;
  if (event.type == SDL_FINGERDOWN) {
    // Later fingers are ignored while one is down: the game has a single pointer.
    if (finger_ || mouseDown_) return std::nullopt;
    finger_ = event.tfinger.fingerId;
    return Pointer(PlatformEvent::Type::PointerDown, x, y);
  }
  // Only the finger that began the press may move or end it. A second finger's events are ignored
  // even if it stays down after the first lifts, until it touches anew.
  if (!finger_ || *finger_ != event.tfinger.fingerId) return std::nullopt;
  if (event.type == SDL_FINGERMOTION) return Pointer(PlatformEvent::Type::PointerMove, x, y);
  finger_.reset();
  return Pointer(PlatformEvent::Type::PointerUp, x, y);
}

std::optional<PlatformEvent> SdlEventTranslator::Window(const SDL_Event& event, const Metrics& metrics) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: {
      const SizeI size = metrics.pixels;
      // An empty size is skipped without being stored, so coming back at the old size is not
      // reported as a change.
      if (size.width <= 0 || size.height <= 0) return std::nullopt;
      // A window event can arrive with the pixel size unchanged, for instance on a move to a
      // similar display; only a new size is passed on.
      if (size.width == lastPixels_.width && size.height == lastPixels_.height) return std::nullopt;
      lastPixels_ = size;
      PlatformEvent resized = Simple(PlatformEvent::Type::Resized);
      resized.size = size;
      return resized;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimised_ = true;
      return PauseChange();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      // Showing the window clears only this half of the pause; without focus the game stays
      // paused.
      minimised_ = false;
      return PauseChange();
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      return PauseChange();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      return PauseChange();
    default:
      return std::nullopt;
  }
}

std::optional<PlatformEvent> SdlEventTranslator::PauseChange() {
  // Either reason is enough to pause, and both must be gone to resume. Losing focus and then
  // minimising gives one Paused; restoring alone gives nothing, and regaining focus then gives
  // Resumed.
  const bool paused = minimised_ || !focused_;
  if (paused == paused_) return std::nullopt;
  paused_ = paused;
  return Simple(paused ? PlatformEvent::Type::Paused : PlatformEvent::Type::Resumed);
}

}  // namespace tessaly
