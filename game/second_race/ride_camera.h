// The classic rides' chase view: behind and above the second rider's craft, turning
// after it with a little lag so a bend reads as a bend. The second rider has no camera
// of its own, and the main craft's reads the wheel-physics craft it follows.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
}

namespace game {

class RideCamera : public engine::ComponentOf<RideCamera> {
 public:
  // After the craft has moved, so the view never lags a frame behind it.
  static constexpr int kOrder = 50;

  engine::Weak<engine::GameObject> target;
  float distance = 7.5f;  // metres behind
  float height = 3.f;     // metres above
  float pitch = 12.f;     // degrees down
  float turnRate = 4.f;   // heading follow, per second

  int executionOrder() const override { return kOrder; }

 protected:
  void onStart() override;
  void frameStep() override;

 private:
  void place();
  float heading_ = 0.f;
};

}  // namespace game
