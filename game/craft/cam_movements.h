// The camera sway rig: with the device tilt the rig rolls while the craft is nearly
// standing (only with a real tilt sensor), and slides a little sideways at speed. Sits on a child
// of the chase camera, so it sways the view without fighting the follow. Until the race hands the
// controls over it holds the view level.
#pragma once

#include "engine/core/component.h"

namespace game {

class CamMovements : public engine::ComponentOf<CamMovements> {
 public:
  float tempAcc = 0.f;     // roll, degrees
  float distance = 0.f;    // tilt x of this frame
  float x_lerp_pos = 0.f;  // local x of the rig

  static constexpr float kRollPerTilt = -70.f;  // degrees at full tilt
  static constexpr float kRollRate = 3.f;
  static constexpr float kSlideRate = 0.5f;
  static constexpr float kSlideBackRate = 3.f;
  static constexpr float kRollBelowSpeed = 5.f;
  static constexpr float kSlideAboveSpeed = 30.f;
  static constexpr float kDeadZone = 0.01f;

 protected:
  void frameStep() override;

 private:
  static bool waitingForStart();
  void holdLevel();
  void roll(float target, float dt);
  void slide(float tilt, float speed, float dt);
};

}  // namespace game
