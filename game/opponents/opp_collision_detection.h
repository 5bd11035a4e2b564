// The body of a computer rider: a touch with the player or another rider crashes it, and
// a ramp frees it to rise and fall for a moment before it is frozen and set back at its
// riding height. It sits on a direct child of the rider's OpponentsBikeAI object.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/rigidbody.h"

namespace game {

class OpponentsBikeAI;

class OppCollisionDetection : public engine::ComponentOf<OppCollisionDetection> {
 public:
  // Riding, the body is held fully frozen; over a ramp only its height is free.
  static constexpr engine::Freeze kAllFree = engine::Freeze::None;
  static constexpr engine::Freeze kAllFrozen = engine::Freeze::All;
  static constexpr engine::Freeze kVerticalFree =
      engine::Freeze::Rotation | engine::Freeze::PositionX | engine::Freeze::PositionZ;

  static constexpr float kFreezeDelay = 2.f;
  static constexpr float kResetDelay = 2.5f;
  static constexpr float kRidingHeight = 0.2f;  // the body's local height on its rider

  // ---- scheduled steps ----
  void freez();
  void checkPosition();

  const engine::StepTable& steps() const override;

 protected:
  void onContactEnter(const engine::Contact& contact) override;

 private:
  void crash();
  void rideOverRamp();
  OpponentsBikeAI* rider() const;
  engine::Rigidbody* body() const;
};

}  // namespace game
