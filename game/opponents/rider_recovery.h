// Puts a computer rider back on the course at the last waypoint it passed, facing the
// next, when it has fallen under the water line or stalled (riding, yet a few seconds
// without getting anywhere: wedged in a bunch, or held where the mesh ends). The same
// rule as the player's craft (game/tracking/course_recovery.h). Beside OpponentsBikeAI.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "game/tracking/course_recovery.h"

namespace game {

class OpponentsBikeAI;

class RiderRecovery : public engine::ComponentOf<RiderRecovery> {
 public:
  static constexpr float kStallSeconds = 5.f;
  static constexpr float kStallReach = 2.f;
  static constexpr float kFallenSeconds = 1.f;
  static constexpr float kFallenDepth = 2.f;

  // ---- set in the scene ----
  engine::Weak<OpponentsBikeAI> rider;
  float waterLevel = 0.f;

  // ---- runtime ----
  int resets = 0;  // times put back, for testers

  // ---- public steps ----
  void resetRider();

  const engine::StepTable& steps() const override;
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void fixedStep() override;

 private:
  CoursePose lastPassed(const OpponentsBikeAI& ai) const;

  TroubleClock fallen_;
  StallWatch stall_;
  CoursePose start_;
};

}  // namespace game
