#pragma once
// Runs a headless script: one command a line, `#` starts a comment. The driver knows the
// base commands (pointer, back key, waits, resize, screenshot, pause, resume, quit); game
// layers register more with AddCommand. An unknown command or a bad argument stops the
// script with the line number.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/PlatformEvent.h"

namespace tessaly {

// What the driver needs from the running game.
struct DriverHost {
  std::function<void(const PlatformEvent&)> pushEvent;          // queued for the next frame
  std::function<void()> runFrame;                               // one frame of 1/60 s
  std::function<void(int width, int height)> resize;            // the screen changes size
  std::function<bool(const std::string& path)> saveScreenshot;  // renders, then writes a PNG
  std::function<bool()> quitRequested;                          // the game has ended itself
};

class ScriptDriver {
 public:
  // A command handler gets the words after the command name; it returns an error text, or
  // nothing on success.
  using Handler = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;

  explicit ScriptDriver(DriverHost host);

  // Adds (or replaces) a command; later game layers use this for their own commands.
  void AddCommand(const std::string& name, Handler handler);

  // Runs the script text; returns false and fills error ("line N: ...") on the first failure.
  bool RunScript(const std::string& text, std::string& error);
  bool RunFile(const std::string& path, std::string& error);

  // Runs frames, stopping early when the game quits. Handlers use it to let time pass.
  void RunFrames(int frames);
  bool Quit() const { return quit_; }

  // Parsing helpers for handlers.
  static std::optional<float> ParseNumber(const std::string& word);
  static std::optional<int> ParseInt(const std::string& word);
  // "12" → 12 frames, "1.5s" → 90 frames, at most a day (see ParseScriptDuration).
  static std::optional<int> ParseDuration(const std::string& word);

  // Splits a line into words; words may be quoted with "..." to hold spaces. Nothing when a
  // quote is left open.
  static std::optional<std::vector<std::string>> SplitWords(const std::string& line);

  DriverHost& Host() { return host_; }

 private:
  void AddBaseCommands();
  std::optional<std::string> Pointer(PlatformEvent::Type type,
                                     const std::vector<std::string>& args);
  // Pointer down at the first point, moved in a straight line a frame at a time for the
  // duration, up at the second point.
  std::optional<std::string> Swipe(const std::vector<std::string>& args);

  DriverHost host_;
  std::map<std::string, Handler> commands_;
  bool quit_ = false;
};

}  // namespace tessaly
