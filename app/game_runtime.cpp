#include "app/game_runtime.h"

#include <algorithm>
#include <iostream>
#include <random>

#include "app/sdl_url_opener.h"
#include "content/files/game_texts.h"
#include "content/scenes.h"
#include "content/scenes/race_player.h"
#include "content/scenes/scene_warmup.h"
#include "engine/host/desktop_host.h"
#include "engine/store/save_location.h"
#include "game/autopilot/autopilot.h"
#include "game/craft/bike_control.h"
#include "game/flow/race_setup.h"
#include "game/host/call_android_util.h"
#include "game/second_autopilot/second_autopilot.h"

namespace app {
namespace {

// On desktop there is no host activity: calls are written to stderr. An automation run
// keeps them instead, for the tester to read, and keeps stdout for its answers.
std::unique_ptr<engine::Host> makeHost(const Options& options) {
  if (options.automation) return std::make_unique<engine::RecordingHost>();
  return std::make_unique<engine::DesktopHost>(
      [](std::string_view line) { std::cerr << line << "\n"; });
}

std::filesystem::path saveDirOf(const Options& options) {
  return options.saveDir ? *options.saveDir : engine::defaultSaveDir();
}

// The store's notices (a file moved aside, damaged values, progress not being saved) are
// warnings: in the log for testers, echoed to stderr for the player.
std::unique_ptr<engine::SaveStore> openStore(const Options& options, engine::Log& log) {
  return engine::SaveStore::open(engine::saveFileIn(saveDirOf(options)),
                                 [&log](const std::string& line) { log.warning(line); });
}

// What went wrong reaches the person running the game, on stderr whatever the runner
// (an automation session keeps stdout for its answers). The game's debug lines stay in
// the log for tests and testers.
void echoProblem(engine::LogLevel level, std::string_view line) {
  if (level == engine::LogLevel::kDebug) return;
  std::cerr << "spindrift: " << (level == engine::LogLevel::kError ? "error: " : "warning: ")
            << line << "\n";
}

engine::InputDevice deviceNamed(const std::string& name) {
  if (name == "keys") return engine::InputDevice::Keys;
  if (name == "gamepad") return engine::InputDevice::Gamepad;
  return engine::InputDevice::Touch;
}

const char* deviceName(engine::InputDevice d) {
  switch (d) {
    case engine::InputDevice::Keys:
      return "keys";
    case engine::InputDevice::Gamepad:
      return "gamepad";
    case engine::InputDevice::Touch:
      break;
  }
  return "touch";
}

std::unique_ptr<engine::UrlOpener> makeUrlOpener(const Options& options) {
  if (options.headless) return std::make_unique<engine::RecordingUrlOpener>();
  return std::make_unique<SdlUrlOpener>();
}

}  // namespace

GameRuntime::GameRuntime(const Options& options)
    : options_(options), host_(makeHost(options)), urlOpener_(makeUrlOpener(options)) {
  if (options.automation) recordingHost_ = static_cast<engine::RecordingHost*>(host_.get());
  engine_.log().setEcho(echoProblem);
  game::CallAndroidUtil::GetInstance().setHost(host_.get());
  engine_.services().provide<engine::Host>(host_.get());
  engine_.services().provide<engine::AudioOutput>(&audio_);
  engine_.services().provide<engine::Screen>(&screen_);
  engine_.services().provide<engine::UrlOpener>(urlOpener_.get());
  engine_.random().seed(options.seed != 0 ? options.seed : std::random_device{}());
  engine_.services().provide<engine::Input>(&input_);
  loadTheSettings();
  engine_.onFrameBegin([this](engine::Engine& e) {
    input_.beginFrame(e.time().unscaledDeltaTime());
    // The host's messages go to the named object's public step, like any message by name.
    for (const auto& m : host_->takeMessages()) e.sendMessage(m.object, m.step, m.text);
  });
  if (options.autopilot) {
    // The autopilot sets this frame's input after the devices have been read, as a
    // player's hands would.
    autopilot_ = std::make_unique<game::Autopilot>(input_, game::Autopilot::Controls::kKeys);
    // In a scene of the second rider the main craft's autopilot finds nothing to ride,
    // and this one rides it; elsewhere it finds nothing.
    secondAutopilot_ = std::make_unique<game::SecondAutopilot>(input_);
    engine_.onFrameBegin([this](engine::Engine& e) {
      if (const game::BikeControl* bike = game::BikeControl::instance.get())
        autopilot_->setControls(bike->controlMode == game::ControlMode::simple
                                    ? game::Autopilot::Controls::kKeys
                                    : game::Autopilot::Controls::kTouch);
      // One autopilot has the controls: the second rider's where there is one.
      if (e.scene() && !secondAutopilot_->drive(*e.scene())) autopilot_->drive(*e.scene());
    });
  }
  // Whatever crosses a scene load passes through the store: put it on disk there too.
  engine_.onSceneLoaded([this](engine::Engine&) {
    if (store_) store_->flush();
  });
  content::registerScenes(engine_.scenes());
}

// The file's values go to the services the game reads: the bindings, the display
// settings and the UI's scale; the device last used decides which controls show first.
void GameRuntime::loadTheSettings() {
  settingsFile_ = settingsFileIn(options_.configDir ? *options_.configDir : defaultConfigDir());
  content::defineDriveBindings(settings_.bindings);
  loadSettings(settingsFile_, settings_,
               [this](std::string_view line) { engine_.log().warning(line); });
  display_.fullscreen = options_.fullscreenGiven ? options_.fullscreen : settings_.fullscreen;
  display_.vsync = settings_.vsync;
  display_.uiScalePercent = settings_.uiScale;
  display_.colourBlindMarkers = settings_.colourBlindMarkers;
  screen_.uiScale = float(settings_.uiScale) / 100.f;
  input_.noteDevice(deviceNamed(settings_.lastDevice));
  displaySeen_ = display_.revision;
  bindingsSeen_ = settings_.bindings.revision();
  engine_.services().provide<engine::Bindings>(&settings_.bindings);
  engine_.services().provide<engine::DisplaySettings>(&display_);
  // The texts in the settings' language, over English.
  for (const std::string& problem :
       {content::gameTextsProblem(), content::chooseLanguage(settings_.language)})
    if (!problem.empty()) engine_.log().warning(problem);
  content::provideGameTexts(engine_);
  engine_.onFrameEnd([this](engine::Engine&) { applySettingsChanges(); });
}

// A change made in the game reaches the file at the end of its frame, so a crash later
// keeps it; the UI takes its new scale from the next frame on.
void GameRuntime::applySettingsChanges() {
  if (display_.revision == displaySeen_ && settings_.bindings.revision() == bindingsSeen_) return;
  displaySeen_ = display_.revision;
  bindingsSeen_ = settings_.bindings.revision();
  display_.uiScalePercent = std::clamp(display_.uiScalePercent, kMinUiScale, kMaxUiScale);
  settings_.fullscreen = display_.fullscreen;
  settings_.vsync = display_.vsync;
  settings_.uiScale = display_.uiScalePercent;
  settings_.colourBlindMarkers = display_.colourBlindMarkers;
  screen_.uiScale = float(settings_.uiScale) / 100.f;
  writeSettings();
}

std::filesystem::path GameRuntime::dataDir() const {
  return saveDirOf(options_);
}

bool GameRuntime::writeSettings() {
  settings_.lastDevice = deviceName(input_.lastDevice());
  return saveSettings(settingsFile_, settings_,
                      [this](std::string_view line) { engine_.log().warning(line); });
}

void GameRuntime::openSavedGame() {
  if (store_) return;
  store_ = openStore(options_, engine_.log());
  game::flow::storeRaceSetup(options_.race, *store_);
  engine_.services().provide<engine::SaveStore>(store_.get());
}

GameRuntime::~GameRuntime() {
  // The scene ends first: its last hooks may still write to the store or call the host.
  engine_.unloadScene();
  content::finishBackgroundWork();
  if (store_) store_->flush();
  if (game::CallAndroidUtil::GetInstance().host() == host_.get())
    game::CallAndroidUtil::GetInstance().setHost(nullptr);
}

std::string GameRuntime::startScene() const {
  if (!options_.scene.empty()) return options_.scene;
  const auto names = engine_.scenes().names();
  return names.empty() ? std::string() : names.front();
}

std::string GameRuntime::knownScenes() const {
  std::string out;
  for (const auto& name : engine_.scenes().names()) {
    if (!out.empty()) out += ", ";
    out += "\"" + name + "\"";
  }
  return out;
}

}  // namespace app
