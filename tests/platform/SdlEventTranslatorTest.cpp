/*
 * Feeds hand-made SDL events to the translator and compares the platform events that come out,
 * with no window or SDL start-up involved. The translator remembers things between events, such as
 * the held button, the finger it follows, the paused state and the last size, so whole sequences
 * go through one instance. Translated makes a new one for each sequence, which keeps the cases
 * apart.
 */
#include "platform/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaly {
namespace {
using Type = PlatformEvent::Type;

// A 450x800 window drawn at twice its size, as on a high-DPI screen.
const SdlEventTranslator::Metrics kHighDpi{{450, 800}, {900, 1600}};

// which tells a real mouse, 0 here, from the mouse events SDL makes out of touches, which carry
// SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in window units as for
// the mouse.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Fills in the scancode but no key code. That is enough for the back keys; a test of the other
// keys has to set keysym.sym itself.
SDL_Event Key(SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

// ExpectEvents compares positions for every event, so those without a pointer, such as Back and
// Quit, must come out at the default 0, 0.
struct Expected {
  Type type;
  float x = 0;
  float y = 0;
};

// Feeds events in order and returns the game events that came out.
std::vector<PlatformEvent> Translated(const std::vector<SDL_Event>& events,
                               const SdlEventTranslator::Metrics& metrics = kHighDpi) {
  SdlEventTranslator translator(metrics.pixels);
  std::vector<PlatformEvent> out;
  for (const SDL_Event& e : events) {
    // An SDL event with no counterpart gives an empty result and leaves no gap in the list.
    if (auto translated = translator.Translate(e, metrics)) out.push_back(*translated);
  }
  return out;
}

void ExpectEvents(const std::vector<PlatformEvent>& actual, const std::vector<Expected>& expected) {
  // Fatal, so that the loop below cannot index past a shorter list. It leaves only this helper,
  // not the calling test.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].type, expected[i].type) << "event " << i;
    EXPECT_FLOAT_EQ(actual[i].position.x, expected[i].x) << "event " << i;
    EXPECT_FLOAT_EQ(actual[i].position.y, expected[i].y) << "event " << i;
  }
}
}  // namespace

TEST(SdlEventTranslatorTest, MouseIsThePointerInPixels) {
  // Window positions are doubled to pixels, so 10, 20 becomes 20, 40. The right button neither
  // starts a second pointer nor disturbs the first, and once the left button is up, further moves
  // and releases give nothing.
  ExpectEvents(Translated({MouseMotion(5, 5),  // hovering is not a drag
                    MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), MouseMotion(11, 22),
                    MouseButton(SDL_MOUSEBUTTONDOWN, 11, 22, 0, SDL_BUTTON_RIGHT),
                    MouseButton(SDL_MOUSEBUTTONUP, 12, 24), MouseMotion(13, 25),
                    MouseButton(SDL_MOUSEBUTTONUP, 12, 24)}),
               {{Type::PointerDown, 20, 40}, {Type::PointerMove, 22, 44}, {Type::PointerUp, 24, 48}});
}

// The first finger down owns the pointer until it lifts, so finger 8 is ignored at first, even
// when it goes up. After finger 7 has gone, finger 8 can become the pointer. Fractions scale with
// the 900x1600 pixels: 0.5, 0.25 becomes 450, 400.
TEST(SdlEventTranslatorTest, OneTouchIsOnePointer) {
  // SDL reports each touch twice: first as a mouse event from SDL_TOUCH_MOUSEID (given odd
  // coordinates here so a leak shows), then as the finger event.
  ExpectEvents(Translated({MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID),
                           FingerEvent(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
                           FingerEvent(SDL_FINGERDOWN, 8, 0.1f, 0.1f),  // a second finger
                           FingerEvent(SDL_FINGERMOTION, 8, 0.2f, 0.2f),
                           MouseMotion(1, 1, SDL_TOUCH_MOUSEID),
                           FingerEvent(SDL_FINGERMOTION, 7, 0.5f, 0.5f),
                           FingerEvent(SDL_FINGERUP, 8, 0.2f, 0.2f),
                           MouseButton(SDL_MOUSEBUTTONUP, 1, 1, SDL_TOUCH_MOUSEID),
                           FingerEvent(SDL_FINGERUP, 7, 0.5f, 0.5f),
                           MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID),
                           FingerEvent(SDL_FINGERDOWN, 8, 0.0f, 1.0f)}),
               {{Type::PointerDown, 450, 400},
                {Type::PointerMove, 450, 800},
                {Type::PointerUp, 450, 800},
                {Type::PointerDown, 0, 1600}});
}

TEST(SdlEventTranslatorTest, BackKeys) {
  // The repeated Escape is dropped, so holding the key goes back only once. Space gives nothing
  // here because the event carries no key code.
  ExpectEvents(Translated({Key(SDL_SCANCODE_ESCAPE), Key(SDL_SCANCODE_ESCAPE, 1), Key(SDL_SCANCODE_AC_BACK),
                    Key(SDL_SCANCODE_SPACE)}),
               {{Type::Back}, {Type::Back}});
}

TEST(SdlEventTranslatorTest, KeysByTheirNamesWithModifiers) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    Uint8 repeat;
    const char* name;  // nullptr: no event
    bool ctrl;
    bool shift;
  };
  const Case cases[] = {
      {SDLK_LEFT, 0, 0, "Left", false, false},
      {SDLK_DOWN, 0, 1, "Down", false, false},  // arrows repeat while held
      {SDLK_RETURN, 0, 0, "Enter", false, false},
      {SDLK_KP_ENTER, 0, 0, "Enter", false, false},
      {SDLK_RETURN, 0, 1, nullptr, false, false},  // Enter does not repeat a drop
      {SDLK_SPACE, 0, 0, "Space", false, false},
      {SDLK_z, KMOD_LCTRL, 0, "Z", true, false},
      {SDLK_TAB, KMOD_RSHIFT, 0, "Tab", false, true},
      {SDLK_BACKSPACE, 0, 0, "Backspace", false, false},
      {SDLK_F11, 0, 0, "F11", false, false},
      {SDLK_d, 0, 1, nullptr, false, false},
  };
  for (const auto& c : cases) {
    // The unknown scancode rules out a match as a back key, so the name can only come from the key
    // code.
    SDL_Event e = Key(SDL_SCANCODE_UNKNOWN, c.repeat);
    e.key.keysym.sym = c.sym;
    // Left and right modifier keys both end up in the same flag, as the left Ctrl and right Shift
    // rows show.
    e.key.keysym.mod = c.mod;
    const auto out = Translated({e});
    if (!c.name) {
      EXPECT_TRUE(out.empty()) << c.sym;
      continue;
    }
    ASSERT_EQ(out.size(), 1u) << c.name;
    EXPECT_EQ(out[0].type, Type::Key);
    EXPECT_EQ(out[0].key, c.name);
    EXPECT_EQ(out[0].ctrl, c.ctrl) << c.name;
    EXPECT_EQ(out[0].shift, c.shift) << c.name;
  }
}

// Losing focus and being minimised both pause, but only the first of them is reported. A window
// that was never paused reports no resume, so focus gained at the start gives nothing.
TEST(SdlEventTranslatorTest, PauseAndResumeOnlyOnTransitions) {
  const std::vector<std::pair<std::vector<Uint8>, std::vector<Type>>> cases = {
      {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}, {Type::Paused}},
      {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
        SDL_WINDOWEVENT_FOCUS_GAINED},
       {Type::Paused, Type::Resumed}},
      // Restored but still without focus: not resumed until focus comes back.
      {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED},
       {Type::Paused}},
      {{SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED}, {}},
      {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST},
       {Type::Paused, Type::Resumed, Type::Paused}},
  };
  for (const auto& [windowEvents, expected] : cases) {
    std::vector<SDL_Event> events;
    for (Uint8 what : windowEvents) events.push_back(WindowEvent(what));
    std::vector<Type> types;
    // Compares types only, since the order of pauses and resumes is what matters here.
    for (const PlatformEvent& e : Translated(events)) types.push_back(e.type);
    EXPECT_EQ(types, expected) << "case with " << windowEvents.size() << " window events";
  }
}

TEST(SdlEventTranslatorTest, ResizeReportsNewPixelSizesOnce) {
  // The size at start is passed in, so a first change event that brings the same size stays
  // silent. One translator serves the whole test because each call is judged against the size
  // reported before.
  SdlEventTranslator translator({900, 1600});
  const SDL_Event changed = WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  EXPECT_FALSE(translator.Translate(changed, kHighDpi));  // same size as at start
  const SdlEventTranslator::Metrics landscape{{800, 450}, {1600, 900}};
  auto resized = translator.Translate(changed, landscape);
  ASSERT_TRUE(resized);
  EXPECT_EQ(resized->type, Type::Resized);
  // The event carries the pixel size, 1600x900, and not the window's own 800x450.
  EXPECT_EQ(resized->size.width, 1600);
  EXPECT_EQ(resized->size.height, 900);
  EXPECT_FALSE(translator.Translate(changed, landscape));
  EXPECT_FALSE(translator.Translate(changed, {{0, 0}, {0, 0}}));  // minimised to nothing
}

TEST(SdlEventTranslatorTest, QuitEvents) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_Event terminating{};
  terminating.type = SDL_APP_TERMINATING;
  // Two requests give two Quit events; they are not merged into one.
  ExpectEvents(Translated({quit, terminating}), {{Type::Quit}, {Type::Quit}});
}

}  // namespace tessaly
