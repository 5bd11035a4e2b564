// A computer rider on its navigation agent: rides from waypoint to waypoint round the lap
// at a top speed rolled for the difficulty, slows on turns, drifts between three lanes,
// crashes on contact and revives 1.6 s later, and counts its waypoints and laps with their
// times. The player's copy ("playerCopy") that rides on after the finish runs on it too.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "game/opponents/opponent_speeds.h"
#include "game/tracking/opponent_racer.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
class Light;
class NavAgent;
class SaveStore;
}  // namespace engine

namespace game {

class OpponentsBikeAI : public engine::ComponentOf<OpponentsBikeAI>, public OpponentRacer {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;

  // Lanes of driveLane; any other value (kNoLane at the start) keeps the craft where it is.
  static constexpr int kLeftLane = 0;
  static constexpr int kRightLane = 1;
  static constexpr int kCentreLane = 2;
  static constexpr int kNoLane = 5;

  static constexpr float kLaunchSpeed = 2.f;    // speed at the launch and at every revive
  static constexpr float kCopySpeed = 30.f;     // the player's copy rides off at once
  static constexpr float kReviveDelay = 1.6f;   // seconds on the water after a crash
  static constexpr float kComeBackDelay = 1.f;  // comeBackAnim's wait for Alive_again
  static constexpr float kDeathFade = 0.2f;
  static constexpr float kFirstLaneChange = 4.f;
  static constexpr float kLaneInterval = 10.f;

  ObjectRef waypoint_parent;
  int level_wps = 0;
  int cur_wp = 0;
  ObjectRef curr_waypoint;
  int curr_lap = 1;
  int total_Lapss = 0;
  int wps_covered = 0;
  engine::Weak<engine::NavAgent> navigator;
  ObjectRef Bike;
  int extreme_left = 0;
  int extreme_right = 0;
  int driveLane = kNoLane;
  float currSpeed = 0.f;
  float maxSpeed = 0.f;
  TopSpeedTable topSpeeds;  // by difficulty, set by the scene from the race tuning
  engine::Weak<engine::Animation> myAnim;
  engine::Weak<engine::Light> brakeLight;
  engine::Weak<engine::AudioSource> myEngineSound;
  bool isDeath = false;
  float timer = 0.f;

  // ---- public steps ----
  // The launch and the revive.
  void playSlowRun() override;
  // The crash.
  void On_Death();
  void comeBackAnim();
  void Alive_again();
  // Every 10 s: a new lane, whatever the name says.
  void ChangeSpeed();
  void checkTime();
  void moveToLeft();
  void moveToRight();
  void moveToCenter();

  // OpponentRacer: what the race positions rank riders by.
  int wpsCovered() const override { return wps_covered; }

  bool isPlayerCopy() const;

  const engine::StepTable& steps() const override;
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void frameStep() override;
  void fixedStep() override;

 private:
  // ---- frame step, one stage each ----
  void followWaypointSpeed(float dt);
  void driveNavigator();
  void tuneEngineSound();
  void keepLane();
  void slideTo(float x);

  // ---- fixed step ----
  void closeLapIfDone();
  bool headForWaypoint();
  void reachWaypoint();

  bool riding() const;
  engine::SaveStore* store() const;
};

}  // namespace game
