#include "app/game_runtime.h"

#include <iostream>
#include <random>

#include "app/sdl_url_opener.h"
#include "content/scenes.h"
#include "engine/host/desktop_host.h"
#include "engine/store/save_location.h"
#include "game/autopilot/autopilot.h"
#include "game/craft/bike_control.h"
#include "game/flow/race_setup.h"
#include "game/host/call_android_util.h"

namespace app {
namespace {

// On desktop there is no host activity: calls are written to stderr. An automation run
// keeps them instead, for the tester to read, and keeps stdout for its answers.
std::unique_ptr<engine::Host> makeHost(const Options& options) {
  if (options.automation) return std::make_unique<engine::RecordingHost>();
  return std::make_unique<engine::DesktopHost>(
      [](std::string_view line) { std::cerr << line << "\n"; });
}

// The store's notices (a file moved aside, damaged values, progress not being saved) are
// warnings: in the log for testers, echoed to stderr for the player.
std::unique_ptr<engine::SaveStore> openStore(const Options& options, engine::Log& log) {
  const std::filesystem::path dir = options.saveDir ? *options.saveDir : engine::defaultSaveDir();
  return engine::SaveStore::open(engine::saveFileIn(dir),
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
  engine_.onFrameBegin([this](engine::Engine& e) {
    input_.beginFrame(e.time().unscaledDeltaTime());
    // The host's messages go to the named object's public step, like any message by name.
    for (const auto& m : host_->takeMessages()) e.sendMessage(m.object, m.step, m.text);
  });
  if (options.autopilot) {
    // The autopilot sets this frame's input after the devices have been read, as a
    // player's hands would.
    autopilot_ = std::make_unique<game::Autopilot>(input_, game::Autopilot::Controls::kKeys);
    engine_.onFrameBegin([this](engine::Engine& e) {
      if (const game::BikeControl* bike = game::BikeControl::instance.get())
        autopilot_->setControls(bike->controlMode == game::ControlMode::simple
                                    ? game::Autopilot::Controls::kKeys
                                    : game::Autopilot::Controls::kTouch);
      if (e.scene()) autopilot_->drive(*e.scene());
    });
  }
  // Whatever crosses a scene load passes through the store: put it on disk there too.
  engine_.onSceneLoaded([this](engine::Engine&) {
    if (store_) store_->flush();
  });
  content::registerScenes(engine_.scenes());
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
