// The autopilot for tests and benchmarks: it rides the player's craft the way a person
// does, through the same input — the keyboard axes "Horizontal" and "Vertical", or the
// on-screen steering buttons — steering for the waypoint ahead and pressing the start
// list's start button. It never moves the craft itself.
#pragma once

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Input;
class Scene;
}  // namespace engine

namespace game {

class BikeAutoMove;

class Autopilot {
 public:
  enum class Controls {
    kKeys,   // the axes, as the keyboard sets them
    kTouch,  // the on-screen steering buttons
  };

  // How far ahead of the last waypoint reached it aims, in waypoints.
  static constexpr int kLookAhead = 2;
  // Full lock for a target this many degrees off the bow.
  static constexpr float kFullLockAngle = 30.f;
  // Past this angle it eases off the throttle.
  static constexpr float kSharpTurnAngle = 50.f;

  Autopilot(engine::Input& input, Controls controls);

  // Once a frame, before the frame's steps.
  void drive(engine::Scene& scene);

  // Steering (-1..1, right positive) towards `target` for a craft at `from` heading
  // along `forward`; seen from above, clockwise is right.
  static float steerTowards(const engine::Vec3& from, const engine::Vec3& forward,
                            const engine::Vec3& target);

 private:
  void pressStart(engine::Scene& scene);
  void steer(float amount, float throttle, engine::Scene& scene);
  void holdButton(engine::Scene& scene, const char* name, bool held);

  engine::Input& input_;
  Controls controls_;
};

// The point the autopilot aims at: kLookAhead waypoints past the last one reached.
engine::Vec3 autopilotTarget(const BikeAutoMove& tracker);

}  // namespace game
