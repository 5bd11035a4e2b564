// A per-scene simulation service (physics world, navigation, animation, audio mixing).
// The scene makes one of each kind on first use and steps them in its frame order.
#pragma once

namespace engine {

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // Lower runs first within a stage.
  virtual int order() const { return 0; }
  // After the components' fixed steps, every 0.02 s of scaled time.
  virtual void fixedStep(float /*dt*/) {}
  // After the components' frame steps and scheduled steps, before the after-frame steps.
  virtual void frameStep(float /*dt*/, float /*unscaledDt*/) {}
};

}  // namespace engine
