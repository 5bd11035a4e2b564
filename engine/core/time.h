// Game time: one process-wide clock with the global time scale. Frame time is real
// frame time (capped) times the scale; fixed steps are always 0.02 s of scaled time.
#pragma once

namespace engine {

class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kMaxFrame = 1.f / 3.f;

  // Scaled frame time; inside a fixed step it reads the fixed step.
  float deltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedStep; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
  // Scaled seconds since the game started / since the current scene loaded.
  double time() const { return time_; }
  double timeSinceSceneLoaded() const { return timeSinceSceneLoaded_; }
  double realtimeSinceStartup() const { return realTime_; }
  long frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

 private:
  friend class Engine;
  float deltaTime_ = 0.f;
  float unscaledDeltaTime_ = 0.f;
  float timeScale_ = 1.f;
  double time_ = 0.0;
  double timeSinceSceneLoaded_ = 0.0;
  double realTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  long frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
