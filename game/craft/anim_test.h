// A bench piece for the lean clips: poses the two button-lean clips additively from the
// "Horizontal" axis over the riding loop, so the leans can be seen without a craft.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

namespace game {

class animTest : public engine::ComponentOf<animTest> {
 public:
  engine::Weak<engine::Animation> myAnim;
  engine::AnimationState* leanLeft = nullptr;  // states owned by myAnim
  engine::AnimationState* leanRight = nullptr;
  float tilt1 = 0.f;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void frameStep() override;
};

}  // namespace game
