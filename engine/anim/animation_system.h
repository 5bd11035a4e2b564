// The scene's animation pass, once a frame after the components' frame steps and
// before their after-frame steps: animators map their parameters to clips, players
// advance and pose, then animators run their limb pass on the fresh pose.
#pragma once

#include <vector>

#include "engine/core/scene_system.h"
#include "engine/core/weak.h"

namespace engine {

class Animation;
class Animator;
class Scene;

class AnimationSystem : public SceneSystem {
 public:
  explicit AnimationSystem(Scene& /*scene*/) {}

  void add(Animation& player);
  void remove(Animation& player);
  void add(Animator& animator);
  void remove(Animator& animator);

  void frameStep(float dt, float unscaledDt) override;

 private:
  // Weak handles, walked as copies: an event may show, hide or remove anything.
  std::vector<Weak<Animation>> players_;
  std::vector<Weak<Animator>> animators_;
  // The copies' storage, kept between frames.
  std::vector<Weak<Animation>> playersScratch_;
  std::vector<Weak<Animator>> animatorsScratch_;
};

}  // namespace engine
