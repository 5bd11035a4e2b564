// The autopilot for tests and benchmarks: it rides the player's craft the way a person
// does, through the same input — the keyboard axes "Horizontal" and "Vertical", or the
// on-screen steering buttons — steering for the waypoint ahead and pressing the start
// list's start button. It never moves the craft itself.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/weak.h"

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
    kTouch,  // the on-screen throttle and steering buttons, or a tilt of the device
  };

  // How far ahead of the last waypoint reached it aims, in waypoints.
  static constexpr int kLookAhead = 3;
  // Full lock for a target this many degrees off the bow.
  static constexpr float kFullLockAngle = 30.f;
  // Further ahead, the bend that sets the speed: metres a second on the straight and in
  // the tightest corner.
  static constexpr int kFarLookAhead = 7;
  static constexpr float kStraightSpeed = 24.f;
  static constexpr float kCornerSpeed = 12.f;
  // Real seconds the standings after a race stay on view before it presses on.
  static constexpr float kStandingsReadTime = 2.f;

  Autopilot(engine::Input& input, Controls controls);
  // Real seconds of the frames it drives, to tell the craft's speed.
  void setFrameSeconds(float seconds) { frameSeconds_ = seconds; }

  // Tests: a faster or slower rider than the usual one, by scaling both speeds (1 = as
  // above), so a race's outcome can be set without touching the race itself.
  void setPace(float scale) { pace_ = scale; }

  // The craft's own control mode decides which input a player would use.
  void setControls(Controls controls) { controls_ = controls; }
  // Once a frame, before the frame's steps.
  void drive(engine::Scene& scene);

  // Steering (-1..1, right positive) towards `target` for a craft at `from` heading
  // along `forward`; seen from above, clockwise is right.
  static float steerTowards(const engine::Vec3& from, const engine::Vec3& forward,
                            const engine::Vec3& target);
  // Degrees from the bow to `target`, clockwise positive.
  static float offAngle(const engine::Vec3& from, const engine::Vec3& forward,
                        const engine::Vec3& target);

 private:
  void pressStart(engine::Scene& scene);
  void steer(float amount, float throttle, engine::Scene& scene);
  void holdButton(engine::Scene& scene, const char* name, bool held);
  const std::vector<engine::Weak<engine::GameObject>>& named(engine::Scene& scene,
                                                             std::string_view name);
  engine::GameObject* findAny(engine::Scene& scene, std::string_view name);
  engine::GameObject* findShown(engine::Scene& scene, std::string_view name);

  engine::Input& input_;
  Controls controls_;
  float frameSeconds_ = 0.f;
  float pace_ = 1.f;
  float standingsShown_ = 0.f;
  engine::Vec3 last_{0.f};
  bool hasLast_ = false;
  engine::Weak<engine::GameObject> craft_;
  const engine::Scene* namedScene_ = nullptr;
  std::size_t namedCount_ = 0;
  std::map<std::string, std::vector<engine::Weak<engine::GameObject>>, std::less<>> named_;
};

// The point `lookAhead` waypoints past the last one the craft reached.
engine::Vec3 autopilotTarget(const BikeAutoMove& tracker, int lookAhead = Autopilot::kLookAhead);

}  // namespace game
