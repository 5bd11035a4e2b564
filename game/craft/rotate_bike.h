// The showroom turntable: turns its object a little every frame.
#pragma once

#include "engine/core/component.h"

namespace game {

class rotateBike : public engine::ComponentOf<rotateBike> {
 public:
  static constexpr float kDegreesPerFrame = -2.f;  // per frame, whatever the frame time

 protected:
  void frameStep() override;
};

}  // namespace game
