/*
 * Lets scene code run without a window, sound device or stored settings. Tests change the public
 * fields and queue events, the code under test reads them back through the Platform interface, and
 * finished frames are counted to drive the clock.
 */
#pragma once
// Platform on a fixed 1/60 s clock with a queue of events, drawing into a FakeRenderer.

#include <deque>
#include <optional>
#include <vector>

#include "FakeRenderer.h"
#include "platform/CurlWebClient.h"
#include "platform/Platform.h"

namespace tessaly::testing {

class FakePlatform : public Platform {
 public:
  FakeRenderer renderer;
  std::deque<PlatformEvent> events;
  SizeI screen{720, 1280};
  float dpi = 420;
  double delta = 1.0 / 60.0;
  bool wantsRender = true;
  int frames = 0;

  void Push(PlatformEvent::Type type, Vec2 position = {}, SizeI size = {}) {
    PlatformEvent e;
    e.type = type;
    e.position = position;
    e.size = size;
    events.push_back(e);
  }

  // Events come out in the order they were pushed, one a call. On an empty queue the caller's
  // event is left untouched.
  bool PollEvent(PlatformEvent& event) override {
    if (events.empty()) return false;
    event = events.front();
    events.pop_front();
    return true;
  }
  double FrameDeltaSeconds() const override { return delta; }
  void EndFrame() override { ++frames; }
  bool WantsRender() const override { return wantsRender; }
  Renderer& GetRenderer() override { return renderer; }
  Audio& GetAudio() override { return audio_; }
  PreferenceStore& Preferences() override { return prefs_; }
  WebClient& Web() override { return web_; }
  const std::filesystem::path& DataFolder() const override { return path_; }
  const std::filesystem::path& ResourceFolder() const override { return path_; }
  SizeI ScreenSize() const override { return screen; }
  float ScreenDpi() const override { return dpi; }
  TimePoint UtcNow() const override { return {}; }
  TimePoint LocalNow() const override { return {}; }
  // Time moves when EndFrame is called: 60 frames at the default step make one second. Changing
  // delta midway rescales the frames already counted too.
  double RealTimeSinceStart() const override { return frames * delta; }
  std::string DeviceLanguage() const override { return "en"; }
  void OpenUrl(const std::string&) override {}
  void SetClipboard(const std::string&) override {}

 private:
  // Each load returns id 0 and Play records nothing, so PlayedLog stays empty whatever the code
  // plays.
  struct SilentAudio : Audio {
    std::vector<std::string> log;
    SoundId LoadSound(const std::string&) override { return 0; }
    void Play(SoundId) override {}
    void StopAll() override {}
    const std::vector<std::string>& PlayedLog() const override { return log; }
  } audio_;
  // Writes are dropped, so a value just set still reads as absent, while Flush reports success.
  struct MemoryPrefs : PreferenceStore {
    std::optional<std::string> GetString(const std::string&) const override { return {}; }
    void SetString(const std::string&, const std::string&) override {}
    bool HasKey(const std::string&) const override { return false; }
    void DeleteKey(const std::string&) override {}
    bool Flush() override { return true; }
  } prefs_;
  // This is the platform's own client rather than a stub like the two above.
  CurlWebClient web_;
  // Serves as both the data and the resource folder, and stays an empty path because nothing in
  // this class sets it.
  std::filesystem::path path_;
};

}  // namespace tessaly::testing
