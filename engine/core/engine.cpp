/*
 * Runs the frame loop and swaps scenes. A frame sets the clocks, runs the begin hooks, the fixed
 * steps, the scene's stages and the end hooks, and then applies any requested load. loadScene only
 * records a build index, so a component that asks for a new scene is not freed while its own step
 * is running. loadSceneNow skips that delay.
 */
#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

Engine::Engine() = default;

// Done in the body, while the services, log and clock that the scene's closing hooks may use still
// exist.
Engine::~Engine() {
  unloadScene();
}

// The pending load is cleared last, so one requested by the ending scene's hooks is dropped too.
void Engine::unloadScene() {
  if (scene_) scene_->end();
  scene_.reset();
  pendingLoad_.reset();
}

// A later request in the same frame replaces an earlier one.
bool Engine::loadScene(std::string_view name) {
  const auto* entry = registry_.find(name);
  if (!entry) return false;
  pendingLoad_ = entry->buildIndex;
  return true;
}

bool Engine::loadScene(int buildIndex) {
  const auto* entry = registry_.find(buildIndex);
  if (!entry) return false;
  pendingLoad_ = entry->buildIndex;
  return true;
}

bool Engine::loadSceneNow(std::string_view name) {
  const auto* entry = registry_.find(name);
  if (!entry) return false;
  // Otherwise an older request would replace this scene at the end of the next frame.
  pendingLoad_.reset();
  return loadEntry(*entry);
}

bool Engine::loadEntry(const SceneRegistry::Entry& entry) {
  if (scene_) scene_->end();
  scene_.reset();
  // Clocks go back to zero before the build, so steps scheduled while building count from the new
  // scene's start and no leftover fixed time carries over.
  time_.timeSinceSceneLoaded_ = 0.0;
  time_.fixedAccumulator_ = 0.0;
  scene_ = std::make_unique<Scene>(*this, entry.name, entry.buildIndex);
  if (entry.build) entry.build(*scene_);
  scene_->begin();
  for (auto& hook : sceneLoaded_) hook(*this);
  return true;
}

void Engine::applyPendingLoad() {
  if (!pendingLoad_) return;
  const int index = *pendingLoad_;
  // Cleared before loading, so a load requested while the new scene builds or begins survives
  // until the end of the next frame.
  pendingLoad_.reset();
  if (const auto* entry = registry_.find(index)) loadEntry(*entry);
}

void Engine::runFixedSteps() {
  // Fixed steps come out of scaled time; the time scale changes how many run, never
  // their size. Frame time is capped, which caps the catch-up too.
  time_.fixedAccumulator_ += time_.deltaTime_;
  // Summed fractions can land just short of a whole step; without this margin that step would slip
  // to the next frame.
  constexpr double kEpsilon = 1e-7;
  while (time_.fixedAccumulator_ + kEpsilon >= Time::kFixedStep) {
    time_.fixedAccumulator_ -= Time::kFixedStep;
    // Time is used up even without a scene, so it does not pile up for the next one.
    if (!scene_) continue;
    scene_->startPending();
    time_.inFixedStep_ = true;
    scene_->fixedStep();
    time_.inFixedStep_ = false;
  }
}

void Engine::frame(float realSeconds) {
  inFrame_ = true;
  const float real = std::clamp(realSeconds, 0.f, Time::kMaxFrame);
  time_.unscaledDeltaTime_ = real;
  // At time scale 0 this is 0: no fixed time is added, yet the frame stages below still run.
  time_.deltaTime_ = real * time_.timeScale_;
  time_.realTime_ += real;
  for (auto& hook : frameBegin_) hook(*this);

  runFixedSteps();

  time_.time_ += time_.deltaTime_;
  time_.timeSinceSceneLoaded_ += time_.deltaTime_;
  if (scene_) {
    scene_->startPending();
    scene_->frameStep();
    scene_->runScheduled();
    // Catches components added by the frame and scheduled steps, before the after-frame stage.
    scene_->startPending();
    scene_->afterFrameStep();
    scene_->guiStep();
    // Removal last, so nothing above walks a freed component.
    scene_->removeDestroyed();
  }
  for (auto& hook : frameEnd_) hook(*this);
  // Counted after the end hooks, so they still see this frame's own number.
  ++time_.frameCount_;
  inFrame_ = false;
  applyPendingLoad();
}

void Engine::advance(float seconds, float frameSeconds) {
  if (frameSeconds <= 0.f) return;
  // Rounds to the nearest whole frame: 0.02 seconds at 1/60 is 1.2 frames, so one runs.
  const long frames = static_cast<long>(seconds / frameSeconds + 0.5f);
  for (long i = 0; i < frames && !quitRequested_; ++i) frame(frameSeconds);
}

bool Engine::sendMessage(std::string_view objectName, std::string_view step,
                         const StepValue& value) {
  if (!scene_) return false;
  GameObject* target = scene_->find(objectName);
  return target && target->sendMessage(step, value);
}

}  // namespace engine
