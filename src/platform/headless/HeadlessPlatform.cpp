/*
 * Runs the game's platform services without a window, with time driven by a frame counter. Create
 * builds the parts in dependency order: drawing libraries, screen, renderer, then the other
 * services. Each EndFrame adds a frame, from which the UTC, local and elapsed clocks are all
 * computed. PollEvent serves termination signals first, then the queue that Push and Resize fill.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/CurlWebClient.h"
#include "platform/DeviceLanguage.h"
#include "platform/LocalTime.h"
#include "platform/Log.h"
#include "platform/PlatformPaths.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/UrlPolicy.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/TerminationSignals.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

namespace tessaly {
namespace {
constexpr int kMaxScreenSide = 16384;
constexpr SizeI kFullScreen{1920, 1080};
}  // namespace

// The offscreen picture: a software renderer drawing into a surface of the screen's size.
struct HeadlessPlatform::Screen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  // The software renderer draws into the surface, so it has to go first. Either pointer may be
  // null when MakeScreen gave up halfway.
  ~Screen() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

HeadlessPlatform::HeadlessPlatform() {
  Device().onCall = [this](const std::string& call, const std::string& argument) {
    // A call without an argument is recorded as its bare name, with no trailing space.
    deviceCalls_.push_back(argument.empty() ? call : call + " " + argument);
  };
}

HeadlessPlatform::~HeadlessPlatform() {
  renderer_.reset();  // its textures live on the screen's renderer
  screen_.reset();
}

std::unique_ptr<HeadlessPlatform> HeadlessPlatform::Create(const PlatformOptions& options, std::string& error) {
  std::unique_ptr<HeadlessPlatform> platform(new HeadlessPlatform());
  // Fonts, images and a software renderer need no video driver, so this runs with no display.
  platform->libraries_ = std::make_unique<SdlLibraries>(0);
  // On this path, or when no screen can be made, the half-built platform is destroyed and the
  // caller gets null with the reason in error.
  if (!platform->libraries_->Ok()) {
    error = "cannot start the drawing libraries: " + platform->libraries_->Error();
    return nullptr;
  }
  // Both sides must be positive for the requested size to count: 640x0 gives the default 450x800,
  // not a mix of the two.
  const SizeI size = options.windowSize.width > 0 && options.windowSize.height > 0 ? options.windowSize
                                                                                     : SizeI{450, 800};
  platform->screen_ = platform->MakeScreen(size, error);
  if (!platform->screen_) return nullptr;
  platform->screenSize_ = size;
  platform->renderer_ = std::make_unique<SdlRenderer>(platform->screen_->renderer, SdlRenderer::Options{true, true},
                                                     platform->screen_->surface);
  platform->audio_ = std::make_unique<HeadlessAudio>();
  platform->dataFolder_ = ChooseDataFolder(options.dataDir, ProcessEnvironment());
  platform->preferences_ = SqlitePreferenceStore::OpenInFolder(platform->dataFolder_);
  platform->resourceFolder_ = FindResourceFolder(options.resourceDir);
  platform->signals_ = std::make_unique<TerminationSignals>();
  // The web client's clock reads the frame counter through a plain pointer, which moving the
  // unique_ptr out to the caller does not change.
  HeadlessPlatform* self = platform.get();
  platform->web_ = std::make_unique<CurlWebClient>([self] { return self->RealTimeSinceStart(); });
  platform->language_ = DesktopLanguage(ProcessEnvironment());
  // The UTC clock starts at the machine's time and from here on moves only with frames, or when a
  // start time is set.
  platform->clockBase_ = std::chrono::system_clock::now();
  return platform;
}

std::unique_ptr<HeadlessPlatform::Screen> HeadlessPlatform::MakeScreen(SizeI size, std::string& error) const {
  auto screen = std::make_unique<Screen>();
  screen->surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
  // When the surface fails, renderer stays null as well, so the single test below covers both
  // failures. Returning null then lets Screen's destructor free whatever was made.
  if (screen->surface) screen->renderer = SDL_CreateSoftwareRenderer(screen->surface);
  if (!screen->renderer) {
    error = "cannot make a " + std::to_string(size.width) + "x" + std::to_string(size.height) +
            " offscreen screen: " + SDL_GetError();
    return nullptr;
  }
  return screen;
}

bool HeadlessPlatform::PollEvent(PlatformEvent& event) {
  // A signal overtakes queued events, which stay in the queue for later calls.
  if (signals_->TakeRequest()) {
    // Clears what the caller's event still holds from an earlier poll.
    event = PlatformEvent{};
    event.type = PlatformEvent::Type::Quit;
    return true;
  }
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

void HeadlessPlatform::EndFrame() {
  ++frames_;
  // A render request lasts for one frame; the next frame needs its own.
  renderRequested_ = false;
}

Renderer& HeadlessPlatform::GetRenderer() { return *renderer_; }
Audio& HeadlessPlatform::GetAudio() { return *audio_; }
PreferenceStore& HeadlessPlatform::Preferences() { return *preferences_; }

WebClient& HeadlessPlatform::Web() { return *web_; }

Platform::TimePoint HeadlessPlatform::UtcNow() const {
  // Counted from whole frames so the clock never drifts from frames / 60.
  const std::uint64_t frames = frames_ - framesAtBase_;
  // Multiplies before dividing to keep the fraction: 90 frames give 90,000,000,000 / 60 =
  // 1,500,000,000 ns, or 1.5 s.
  const auto elapsed = std::chrono::nanoseconds(static_cast<std::int64_t>(frames * 1'000'000'000ull / 60));
  return clockBase_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

Platform::TimePoint HeadlessPlatform::LocalNow() const {
  const TimePoint utc = UtcNow();
  return utc + (utcOffset_ ? *utcOffset_ : LocalUtcOffset(utc));
}

// Counts from frame 0 whatever SetStartTime does, so moving the calendar clock does not disturb
// elapsed time.
double HeadlessPlatform::RealTimeSinceStart() const { return static_cast<double>(frames_) / 60.0; }

void HeadlessPlatform::SetStartTime(TimePoint utc) {
  clockBase_ = utc;
  // Frames already ended must not count towards the new base, or the clock would start ahead of
  // the time just set.
  framesAtBase_ = frames_;
}

void HeadlessPlatform::SetLocalWallClock(TimePoint localWall) {
  const std::chrono::seconds offset = utcOffset_ ? *utcOffset_ : LocalUtcOffset(localWall);
  // Keeping the offset makes LocalNow add back exactly what is subtracted below. With an offset of
  // +2 h, a wall time of 09:00 sets the UTC base to 07:00, and LocalNow reads 09:00.
  utcOffset_ = offset;
  SetStartTime(localWall - offset);
}

void HeadlessPlatform::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) Log("refusing to open address \"" + url.substr(0, 200) + "\"");
  openedUrls_.push_back(url);
}

void HeadlessPlatform::SetClipboard(const std::string& text) { clipboard_ = text; }

void HeadlessPlatform::Push(const PlatformEvent& event) { events_.push_back(event); }

bool HeadlessPlatform::Resize(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxScreenSide || height > kMaxScreenSide) {
    Log("cannot resize the screen to " + std::to_string(width) + "x" + std::to_string(height));
    return false;
  }
  std::string error;
  // The new screen is complete before the current one is touched, so a failure leaves the old
  // picture and size in use.
  std::unique_ptr<Screen> screen = MakeScreen({width, height}, error);
  if (!screen) {
    Log(error);
    return false;
  }
  // The renderer must move to the new screen while the old one still exists; the assignment below
  // destroys the old SDL renderer and surface.
  renderer_->Rebind(screen->renderer, screen->surface);
  screen_ = std::move(screen);
  screenSize_ = {width, height};
  PlatformEvent resized;
  resized.type = PlatformEvent::Type::Resized;
  resized.size = screenSize_;
  events_.push_back(resized);
  return true;
}

void HeadlessPlatform::SetFullScreen(bool on) {
  if (on == FullScreen()) return;
  if (on) {
    const SizeI windowed = screenSize_;
    // windowedSize_ doubles as the full-screen flag, so it is set only after the resize succeeded;
    // a failed one leaves the platform windowed.
    if (Resize(kFullScreen.width, kFullScreen.height)) windowedSize_ = windowed;
    return;
  }
  // Holds a value here: on is false and differs from FullScreen(), which is true only while this
  // size is stored.
  const SizeI windowed = *windowedSize_;
  windowedSize_.reset();
  Resize(windowed.width, windowed.height);
}

}  // namespace tessaly
