// The engine's main loop: the process-wide clock, services, log and random source, the
// scene registry and the one loaded scene. The desktop app, the headless runner and
// the tests all drive it the same way: frame(realSeconds), again and again.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/core/services.h"
#include "engine/core/step_table.h"
#include "engine/core/time.h"

namespace engine {

class Scene;

class Engine {
 public:
  using Hook = std::function<void(Engine&)>;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  SceneRegistry& scenes() { return registry_; }
  const SceneRegistry& scenes() const { return registry_; }
  Time& time() { return time_; }
  Services& services() { return services_; }
  Log& log() { return log_; }
  Random& random() { return random_; }

  // The loaded scene, or none before the first load.
  Scene* scene() { return scene_.get(); }

  // Asks for a scene; it replaces the current one at the end of this frame. False
  // (and nothing happens) for a scene that is not registered.
  bool loadScene(std::string_view name);
  bool loadScene(int buildIndex);
  // Loads at once; for start-up and tests, never from inside a frame.
  bool loadSceneNow(std::string_view name);
  bool loadPending() const { return pendingLoad_.has_value(); }
  // Ends the current scene now (disable and destroy hooks run); for shutting down.
  void unloadScene();

  // One frame of `realSeconds` of real time: fixed steps as the scaled time allows,
  // then the frame, scheduled, after-frame and drawing steps, removals and scene load.
  void frame(float realSeconds);
  // Runs frames of `frameSeconds` until `seconds` of real time have passed.
  void advance(float seconds, float frameSeconds = 1.f / 60.f);

  // Runs a public step by name on every component of the active object `objectName`.
  bool sendMessage(std::string_view objectName, std::string_view step, const StepValue& value = {});

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Called at the start and at the end of every frame (input, host messages, audio).
  void onFrameBegin(Hook hook) { frameBegin_.push_back(std::move(hook)); }
  void onFrameEnd(Hook hook) { frameEnd_.push_back(std::move(hook)); }
  // Called after a scene has been built and started.
  void onSceneLoaded(Hook hook) { sceneLoaded_.push_back(std::move(hook)); }

 private:
  void runFixedSteps();
  void applyPendingLoad();
  bool loadEntry(const SceneRegistry::Entry& entry);

  SceneRegistry registry_;
  Time time_;
  Services services_;
  Log log_;
  Random random_;
  std::unique_ptr<Scene> scene_;
  std::optional<int> pendingLoad_;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  std::vector<Hook> frameBegin_, frameEnd_, sceneLoaded_;
};

}  // namespace engine
