/*
 * Carries one run from construction to quit. The constructor binds the shared resource and
 * language services, then creates the root and the script driver, whose callbacks lead back into
 * the private methods here. Interactive and scripted runs both begin with StartUp, which presents
 * the first frame, and then advance through RunFrame. An injected event goes to the headless
 * platform when there is one, else into a queue that RunFrame empties into the scene before the
 * frame itself.
 */
#include "app/GameSession.h"

#include <cstdio>
#include <utility>

#include "app/AppGameRoot.h"
#include "app/FirstFramePictures.h"
#include "language/FontFallbacks.h"
#include "language/LanguageService.h"
#include "language/PhoneLanguage.h"
#include "platform/Log.h"
#include "platform/StartupTrace.h"
#include "platform/headless/HeadlessPlatform.h"
#include "resources/ResourceLoader.h"
#include "resources/ResourcesHelper.h"

namespace tessaly {

GameSession::GameSession(Platform& platform, HeadlessPlatform* headless, CommandLine options,
                         FirstScreen firstScreen)
    : platform_(platform),
      headless_(headless),
      options_(std::move(options)),
      resources_(std::make_unique<ResourceLoader>(platform)),
      scene_(std::make_unique<Scene>()),
      firstScreen_(std::move(firstScreen)) {
  ResourcesHelper::Bind(resources_.get());
  scene_->SetScreenSize(platform_.ScreenSize());
  // The root first: it reads the records, which say which pictures the first frame needs,
  // and those start decoding while the texts and fonts load.
  AppGameRoot::Options rootOptions;
  rootOptions.showGameTable = [this]() -> GameTableLink* {
    // With no firstScreen_ given, the root is told there is no game table to save.
    return firstScreen_ ? firstScreen_(*this) : nullptr;
  };
  root_ = AppGameRoot::Create(*scene_, platform_, std::move(rootOptions));
  const PhoneLanguage phone(platform_.DeviceLanguage());
  // A language named on the command line wins; the phone's language only fills in when that option
  // is absent.
  language_ = std::make_unique<LanguageService>(
      platform_.ResourceFolder(), options_.language.value_or(phone.PhoneCurrentLanguage()));
  LanguageService::Bind(language_.get());
  // Needs language_ already built, because the fallback fonts are chosen by the language's name.
  FontFallbacks::Apply(*resources_, platform_.GetRenderer(), language_->Language().Name);
  driver_ = std::make_unique<ScriptDriver>(DriverHost{
      .pushEvent = [this](const PlatformEvent& e) { Inject(e); },
      .runFrame = [this] { RunFrame(); },
      .resize = [this](int w, int h) { Resize(w, h); },
      .saveScreenshot = [this](const std::string& path) { return SaveScreenshot(path); },
      .quitRequested = [this] { return scene_->QuitRequested(); },
  });
  // "clipboard TEXT...": puts the words, joined by single spaces, on the clipboard.
  driver_->AddCommand("clipboard", [this](const std::vector<std::string>& args) -> std::optional<std::string> {
    std::string text;
    // The space goes in front of a word once there is text before it, so "a" and "b" give "a b"
    // with no trailing space; no arguments put an empty text on the clipboard.
    for (const std::string& word : args) text += (text.empty() ? "" : " ") + word;
    platform_.SetClipboard(text);
    return std::nullopt;
  });
}

// The scene goes first: its texts give their pictures back to the platform's renderer; the
// loader's textures go next, before the platform.
GameSession::~GameSession() {
  StartupTrace::Mark("closing");
  scene_.reset();
  // Both bindings are cleared while their objects still exist: resources_ goes just below, and
  // language_ only with the members after this body. The scene is torn down before that, with both
  // services still bound.
  LanguageService::Bind(nullptr);
  ResourcesHelper::Bind(nullptr);
  resources_.reset();
}

void GameSession::RunFrame() {
  // Emptiness is tested afresh on each turn, so an event injected by a handler is delivered in
  // this same frame. The deque keeps the front element in place while others are pushed behind it.
  while (!injected_.empty()) {
    scene_->HandleEvent(injected_.front());
    injected_.pop_front();
  }
  scene_->RunFrame(platform_);
}

void GameSession::StartUp() {
  // A second call does nothing, so the first-frame work happens once per session.
  if (started_) return;
  started_ = true;
  StartupTrace::Mark("session ready");
  RunFrame();
  StartupTrace::Mark("first frame presented");
  // Must follow the first frame, since that frame decides which of the early pictures get used.
  FirstFramePictures::DropUnused();
}

void GameSession::Inject(const PlatformEvent& event) {
  if (headless_) {
    headless_->Push(event);
  } else {
    injected_.push_back(event);
  }
}

void GameSession::Resize(int width, int height) {
  if (headless_) {
    headless_->Resize(width, height);
  } else {
    Log("resize: the window keeps the size the player gives it; only headless runs resize");
  }
}

bool GameSession::SaveScreenshot(const std::string& path) {
  if (headless_) headless_->RequestRender();
  Renderer& renderer = platform_.GetRenderer();
  // Draws directly instead of through RunFrame, so the picture shows the current state and no
  // queued event is delivered for it.
  scene_->Render(renderer);
  return renderer.SaveScreenshot(path);
}

void GameSession::QuitAsThePlayerWould() {
  // A script may already have quit; then no second Quit is sent. Otherwise the extra frame below
  // is what delivers the event.
  if (scene_->QuitRequested()) return;
  PlatformEvent quit;
  quit.type = PlatformEvent::Type::Quit;
  Inject(quit);
  RunFrame();
}

int GameSession::RunInteractive() {
  StartUp();
  while (!scene_->QuitRequested()) RunFrame();
  return 0;
}

int GameSession::RunScript(const std::filesystem::path& script) {
  StartUp();
  std::string error;
  const bool ok = driver_->RunFile(script.string(), error);
  // Runs for a failed script too, so the ordinary quit happens before the error is reported.
  QuitAsThePlayerWould();
  if (!ok) {
    std::fprintf(stderr, "tessaly: %s: %s\n", script.string().c_str(), error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace tessaly
