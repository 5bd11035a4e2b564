// Puts the player's craft back on the water at the last waypoint it passed, facing the
// next, when it has been off the water (up a bank), stuck or fallen below the water line
// for a few seconds, and whenever the player asks: the reset key, the gamepad's Y, or
// the pause panel's button. Beside the lap tracker on the craft's root.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "game/tracking/course_recovery.h"

namespace game {

class BikeAutoMove;
class BikeControl;

class CraftRecovery : public engine::ComponentOf<CraftRecovery> {
 public:
  // The keys that put the craft back unless the scene binds others.
  static constexpr const char* kResetKey = "t";
  static constexpr const char* kResetPadKey = "gamepad y";

  // Seconds each trouble lasts before the craft is put back. Off the water is on land
  // (the banks, the wall, a rock: anything but the water or a ramp), in the air over it
  // included; stuck is the throttle or brake asked for without getting `kStuckReach`
  // metres anywhere; fallen is `kFallenDepth` under the water line.
  static constexpr float kOffWaterSeconds = 3.f;
  static constexpr float kStuckSeconds = 5.f;
  static constexpr float kStuckReach = 2.f;
  static constexpr float kFallenSeconds = 1.f;
  static constexpr float kFallenDepth = 2.f;

  // ---- set in the scene ----
  engine::Weak<BikeAutoMove> tracker;  // the last waypoint passed
  float waterLevel = 0.f;
  std::vector<std::string> resetKeys{kResetKey, kResetPadKey};

  // ---- runtime ----
  int resets = 0;  // times put back, for testers

  // ---- public steps ----
  // Puts the craft back now (the reset key, the pause panel's button).
  void resetCraft();

  const engine::StepTable& steps() const override;
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void fixedStep() override;
  void frameStep() override;

 private:
  bool raceRunning() const;
  enum class Ground { kWater, kRamp, kLand };
  static Ground groundUnder(const BikeControl& bike, Ground last);
  CoursePose lastPassed() const;

  TroubleClock offWater_, fallen_;
  Ground lastGround_ = Ground::kWater;
  StallWatch stall_;
  CoursePose start_;  // where it stood at the start: "passed" before any waypoint is
};

}  // namespace game
