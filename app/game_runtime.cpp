#include "app/game_runtime.h"

#include <iostream>
#include <random>

#include "content/scenes.h"
#include "engine/store/save_location.h"

namespace app {
namespace {

std::unique_ptr<engine::SaveStore> openStore(const Options& options) {
  const std::filesystem::path dir = options.saveDir ? *options.saveDir : engine::defaultSaveDir();
  return engine::SaveStore::open(engine::saveFileIn(dir), [](const std::string& line) {
    std::cerr << "spindrift: " << line << "\n";
  });
}

}  // namespace

GameRuntime::GameRuntime(const Options& options) : options_(options) {
  engine_.random().seed(options.seed != 0 ? options.seed : std::random_device{}());
  engine_.services().provide<engine::Input>(&input_);
  engine_.onFrameBegin(
      [this](engine::Engine& e) { input_.beginFrame(e.time().unscaledDeltaTime()); });
  // Whatever crosses a scene load passes through the store: put it on disk there too.
  engine_.onSceneLoaded([this](engine::Engine&) {
    if (store_) store_->flush();
  });
  content::registerScenes(engine_.scenes());
}

void GameRuntime::openSavedGame() {
  if (store_) return;
  store_ = openStore(options_);
  engine_.services().provide<engine::SaveStore>(store_.get());
}

GameRuntime::~GameRuntime() {
  if (store_) store_->flush();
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
