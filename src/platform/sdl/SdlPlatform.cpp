#include "platform/sdl/SdlPlatform.h"

#include "platform/DeviceLanguage.h"
#include "platform/LocalTime.h"
#include "platform/Log.h"
#include "platform/PlatformPaths.h"
#include "platform/StartupTrace.h"
#include "platform/UrlPolicy.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace tessaly {
namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
// A long stall (a debugger, a dragged window) must not turn into one giant step.
constexpr double kMaxFrameSeconds = 0.1;
constexpr double kVsyncSlackSeconds = 0.002;
// The table stays playable down to this many window units a side; a window dragged smaller,
// or a stored size smaller, opens this big.
constexpr int kMinimumSide = 240;
constexpr const char* kNoDisplay = "no display available: run under xvfb-run, or use --headless";

// SDL quietly falls back to an invisible driver when there is no display; the player would
// get a window nobody can see. Only honour such a driver when it was asked for by name.
bool IsInvisibleDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  std::string_view name(driver);
  if (name != "offscreen" && name != "dummy") return false;
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  return !requested || name != requested;
}
// A tall window on a short laptop screen would open with its bottom cut off; shrink it to
// the usable desktop, keeping its shape.
void FitToDesktop(int& width, int& height) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  const double scale = std::min({1.0, 0.95 * usable.w / width, 0.9 * usable.h / height});
  width = std::max(1, static_cast<int>(width * scale));
  height = std::max(1, static_cast<int>(height * scale));
}
// A place saved on a display that has since gone (a laptop off its dock) would open the window
// out of reach; the strip of its title bar has to be on some display.
bool TitleBarOnADisplay(int x, int y, int width) {
  const SDL_Rect titleBar{x, y, width, 32};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds{}, overlap{};
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_IntersectRect(&titleBar, &bounds, &overlap) &&
        overlap.w >= 64 && overlap.h >= 8) {
      return true;
    }
  }
  return false;
}
// The software renderer draws into the window's framebuffer, which SDL would otherwise keep
// on an OpenGL texture: that loads the whole GL stack before the first frame (about 100 ms)
// and uploads every frame. X11 and the offscreen driver show the pixels themselves.
void KeepSoftwareFramesOffOpenGl() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name(driver ? driver : "");
  if (name == "x11" || name == "offscreen") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}
bool SoftwareRendererAsked() {
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return hint && SDL_strcasecmp(hint, "software") == 0;
}
// The desktop matches a window to its menu entry by this name (X11 class, Wayland app id).
void NameTheApplication() {
  constexpr const char* kAppId = "org.tessaly.Tessaly";
  setenv("SDL_VIDEO_X11_WMCLASS", kAppId, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kAppId, 0);
  SDL_SetHint(SDL_HINT_APP_NAME, "Tessaly");
}
void SetIcon(SDL_Window* window, const std::filesystem::path& resources) {
  const std::filesystem::path icon = resources / "Icons/hicolor/64x64/apps/tessaly.png";
  SDL_Surface* picture = IMG_Load(icon.c_str());
  if (!picture) {
    Log("no window icon at " + icon.string());
    return;
  }
  SDL_SetWindowIcon(window, picture);
  SDL_FreeSurface(picture);
}
}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const PlatformOptions& options, std::string& error) {
  std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
  platform->dataFolder_ = ChooseDataFolder(options.dataDir, ProcessEnvironment());
  platform->resourceFolder_ = FindResourceFolder(options.resourceDir);
  if (!platform->OpenWindow(options, error)) return nullptr;
  platform->audio_ = std::make_unique<SdlAudio>();
  platform->preferences_ = SqlitePreferenceStore::OpenInFolder(platform->dataFolder_);
  platform->start_ = platform->frameEnd_ = Clock::now();
  return platform;
}

bool SdlPlatform::OpenWindow(const PlatformOptions& options, std::string& error) {
  NameTheApplication();
  libraries_ = std::make_unique<SdlLibraries>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!libraries_->Ok()) {
    error = std::string(kNoDisplay) + " (" + libraries_->Error() + ")";
    return false;
  }
  StartupTrace::Mark("video up");
  if (IsInvisibleDriver()) {
    error = kNoDisplay;
    return false;
  }
  const auto saved = WindowPlacement::Load(dataFolder_ / WindowPlacement::FileName);
  int width = options.windowSize.width > 0 ? options.windowSize.width : 450;
  int height = options.windowSize.height > 0 ? options.windowSize.height : 800;
  if (saved) {
    width = saved->size.width;
    height = saved->size.height;
  }
  FitToDesktop(width, height);
  width = std::max(width, kMinimumSide);
  height = std::max(height, kMinimumSide);
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  if (saved && saved->positioned && TitleBarOnADisplay(saved->x, saved->y, width)) {
    x = saved->x;
    y = saved->y;
  }
  const Uint32 maximised = saved && saved->maximised ? SDL_WINDOW_MAXIMIZED : 0;
  window_ = SDL_CreateWindow("Tessaly", x, y, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | maximised);
  if (!window_) {
    error = std::string(kNoDisplay) + " (" + SDL_GetError() + ")";
    return false;
  }
  StartupTrace::Mark("window open");
  SDL_SetWindowMinimumSize(window_, kMinimumSide, kMinimumSide);
  SetIcon(window_, resourceFolder_);
  SDL_StopTextInput();  // on only while a text field wants it
  windowed_.size = {width, height};
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  windowed_.positioned = true;
  if (saved && saved->fullScreen) SetFullScreen(true);
  if (SoftwareRendererAsked()) KeepSoftwareFramesOffOpenGl();
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  bool software = false;
  if (!sdlRenderer_) {
    Log(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    KeepSoftwareFramesOffOpenGl();
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    software = true;
  }
  if (!sdlRenderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  StartupTrace::Mark("renderer made");
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdlRenderer_, &info);
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  software = software || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  Log(std::string("drawing with the ") + info.name + " renderer, vsync " + (vsync_ ? "on" : "off"));
  // Smooth scaling costs about four times as much on the software renderer; there it would
  // cost the frame rate, so the fallback scales with nearest pixels.
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, SdlRenderer::Options{!software, false});
  translator_ = std::make_unique<SdlEventTranslator>(CurrentMetrics().pixels);
  return true;
}

// The window goes first, so it closes the moment the player asks: closing the sound device
// waits for the audio thread to play out its last buffers (tens of milliseconds).
SdlPlatform::~SdlPlatform() {
  if (window_) SavePlacement();
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  StartupTrace::Mark("window closed");
  audio_.reset();
}

SdlEventTranslator::Metrics SdlPlatform::CurrentMetrics() const {
  SdlEventTranslator::Metrics metrics;
  SDL_GetWindowSize(window_, &metrics.window.width, &metrics.window.height);
  SDL_GetRendererOutputSize(sdlRenderer_, &metrics.pixels.width, &metrics.pixels.height);
  return metrics;
}

bool SdlPlatform::PollEvent(PlatformEvent& out) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) minimised_ = false;
      TrackWindowedPlacement();
    }
    if (auto translated = translator_->Translate(event, CurrentMetrics())) {
      out = *translated;
      // Going to the background is when the game saves; the window's place goes with it.
      if (out.type == PlatformEvent::Type::Paused) SavePlacement();
      return true;
    }
  }
  return false;
}

bool SdlPlatform::WantsRender() const { return !minimised_; }

void SdlPlatform::EndFrame() {
  SDL_RenderPresent(sdlRenderer_);
  Pace();
  const Clock::time_point now = Clock::now();
  frameDelta_ = std::clamp(std::chrono::duration<double>(now - frameEnd_).count(), 0.0, kMaxFrameSeconds);
  frameEnd_ = now;
}

void SdlPlatform::Pace() {
  // Without vsync (software fallback) hold the frame rate at 60. With vsync the present has
  // already waited for the display, but some drivers (virtual displays) claim vsync and do
  // not wait; never run faster than the display's refresh, with a little slack so a real
  // vsync never loses a frame to the sleep.
  double interval = kFrameSeconds;
  if (vsync_) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 60) {
      interval = 1.0 / mode.refresh_rate;
    }
    interval -= kVsyncSlackSeconds;
  }
  std::this_thread::sleep_until(frameEnd_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval)));
}

SizeI SdlPlatform::ScreenSize() const { return CurrentMetrics().pixels; }

// The window is sized in window units, which differ from pixels on a high-density display.
void SdlPlatform::RequestScreenSize(SizeI pixels) {
  const SdlEventTranslator::Metrics metrics = CurrentMetrics();
  if (metrics.pixels.width <= 0 || metrics.pixels.height <= 0) return;
  const double scale = static_cast<double>(metrics.window.width) / metrics.pixels.width;
  SDL_SetWindowSize(window_, static_cast<int>(pixels.width * scale + 0.5),
                    static_cast<int>(pixels.height * scale + 0.5));
}

void SdlPlatform::SetFullScreen(bool on) {
  if (on == FullScreen()) return;
  if (on) TrackWindowedPlacement();
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log(std::string("cannot ") + (on ? "enter" : "leave") + " full screen: " + SDL_GetError());
    return;
  }
  // Not every window manager hands the window its old size back (nor does a bare X server).
  if (!on && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED)) {
    SDL_SetWindowSize(window_, windowed_.size.width, windowed_.size.height);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
}

bool SdlPlatform::FullScreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlPlatform::TrackWindowedPlacement() {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.size.width, &windowed_.size.height);
}

void SdlPlatform::SavePlacement() const {
  WindowPlacement placement = windowed_;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  placement.maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  placement.fullScreen = FullScreen();
  if (EnsureFolder(dataFolder_)) placement.Save(dataFolder_ / WindowPlacement::FileName);
}

float SdlPlatform::ScreenDpi() const {
  float dpi = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0)) return 96.0f;
  return dpi;
}

Platform::TimePoint SdlPlatform::UtcNow() const { return std::chrono::system_clock::now(); }

Platform::TimePoint SdlPlatform::LocalNow() const { return ShiftToLocal(UtcNow()); }

double SdlPlatform::RealTimeSinceStart() const {
  return std::chrono::duration<double>(Clock::now() - start_).count();
}

std::string SdlPlatform::DeviceLanguage() const { return DesktopLanguage(ProcessEnvironment()); }

void SdlPlatform::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Log("refusing to open address \"" + url.substr(0, 200) + "\"");
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) Log("cannot open " + url + ": " + SDL_GetError());
}

void SdlPlatform::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log(std::string("cannot set the clipboard: ") + SDL_GetError());
}

std::string SdlPlatform::ClipboardText() const {
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

void SdlPlatform::SetTextInput(bool on) {
  if (on) SDL_StartTextInput();
  else SDL_StopTextInput();
}

}  // namespace tessaly
