/*
 * Builds a windowless game and plays it past the opening deal, so that a benchmark can time single
 * frames from there. The constructor works upwards from the platform through resources and
 * language to the scene and its page, then lets the caller register panels. Frame takes the scene
 * through its phases, and the destructor clears the shared state the constructor and the game
 * leave behind.
 */
#include "PanelTable.h"

#include "game/table/DeviceChange.h"
#include "game/table/NewGamePage.h"
#include "language/FontFallbacks.h"
#include "language/LanguageService.h"
#include "panels/PanelLayer.h"
#include "panels/PanelStyle.h"
#include "platform/Log.h"
#include "platform/PlatformFactory.h"
#include "platform/headless/HeadlessPlatform.h"
#include "records/APPGlobalSetting.h"
#include "records/AppGameData.h"
#include "records/AppStatisticsData.h"
#include "resources/ResourceLoader.h"
#include "resources/ResourcesHelper.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace tessaly {

PanelTable::PanelTable(const std::string& language, const std::string& dataFolder, const Templates& templates,
                       Drawing drawing)
    : language(language) {
  namespace fs = std::filesystem;
  SetLogSink([](std::string_view) {});
  PlatformOptions options;
  options.dataDir = fs::temp_directory_path() / dataFolder;
  options.resourceDir = TESSALY_BUILT_RESOURCES;
  options.windowSize = {720, 1280};
  std::string error;
  platform_ = CreateHeadlessPlatform(options, error);
  renderer_ = std::make_unique<CountingRenderer>(platform_->GetRenderer());
  drawWith_ = drawing == Drawing::AsTheGame ? &platform_->GetRenderer() : renderer_.get();
  loader_ = std::make_unique<ResourceLoader>(*platform_);
  ResourcesHelper::Bind(loader_.get());
  service_ = std::make_unique<LanguageService>(TESSALY_BUILT_RESOURCES, language);
  LanguageService::Bind(service_.get());
  FontFallbacks::Apply(*loader_, platform_->GetRenderer(), service_->Language().Name);
  scene_ = std::make_unique<Scene>();
  scene_->SetScreenSize(platform_->ScreenSize());
  PanelLayer::Create(*scene_);
  scene_->CreateRoot("DeviceChange")->AddComponent<DeviceChange>();
  NewGamePage::Services services;
  services.renderer = drawWith_;
  page_ = NewGamePage::Create(*scene_, services);
  // The style takes its artwork and fonts from the page, so the page has to exist before the
  // panels are registered.
  templates(*PanelLayer::Instance, PanelStyle{page_->SharedArtwork(), page_->TextFont(), page_->TitleFont()});
  Frame();
  page_->StartNewRandomGame(2);
  Frames(240);  // past the opening deal
}

// The scene goes first, while the loader, the language service and the records its nodes may use
// still exist. The shared pointers are cleared before their objects are freed; the service and the
// platform follow with the members.
PanelTable::~PanelTable() {
  scene_.reset();
  LanguageService::Bind(nullptr);
  ResourcesHelper::Bind(nullptr);
  loader_.reset();
  APPGlobalSetting::ResetInstance();
  AppGameData::ResetInstance();
  AppStatisticsData::ResetInstance();
  SetLogSink(nullptr);
}

void PanelTable::Frame() {
  scene_->BeginFrame(1.0 / 60);
  scene_->UpdatePhase();
  scene_->Render(*drawWith_);
  scene_->EndOfFramePhase();
}

void PanelTable::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

}  // namespace tessaly
