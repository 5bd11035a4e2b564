// A self-removing effect: its object leaves the scene once `time` seconds of game time
// have run out. Game time, so an effect left during a pause waits for the race to go on.
#pragma once

#include "engine/core/component.h"

namespace game {

class AutoDestroy : public engine::ComponentOf<AutoDestroy> {
 public:
  float time = 1.f;  // seconds left

 protected:
  void frameStep() override;
};

}  // namespace game
