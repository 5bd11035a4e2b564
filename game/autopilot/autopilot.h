// The autopilot for tests, benchmarks and a spectator: it rides the player's craft the
// way a decent player does, through the same input — the keyboard axes and keys, or the
// on-screen buttons — and nothing else: along the course near top speed, braking for the
// bends ahead, round buoys, rocks and riders in its way, boosting on the straights, the
// nitro when the bar is full, backing off whatever it has run into. It also presses the
// start list's start button. It never moves the craft itself.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "game/autopilot/autopilot_line.h"

namespace engine {
class GameObject;
class Input;
class Scene;
}  // namespace engine

namespace game {

class BikeAutoMove;
class BikeControl;

class Autopilot {
 public:
  enum class Controls {
    kKeys,   // the axes, as the keyboard sets them
    kTouch,  // the on-screen throttle and steering buttons, or a tilt of the device
  };

  // Full lock for a target this many degrees off the bow.
  static constexpr float kFullLockAngle = 25.f;
  // The point steered for lies this far along the course: a base plus the way covered in
  // a time, within limits (metres, seconds).
  static constexpr float kAimBase = 8.f;
  static constexpr float kAimTime = 0.6f;
  static constexpr float kAimMin = 12.f;
  static constexpr float kAimMax = 32.f;
  // Faster than any craft goes, upgrades and nitro included (the speed limit is 210 at
  // level 10, 78 m/s): on a straight it simply holds the throttle (m/s). At 60 it let
  // off short of an upgraded craft's limit.
  static constexpr float kTopSpeed = 100.f;
  // Run into something: this long at a crawl with the throttle held, it backs off for
  // the other time (seconds), below this speed (m/s).
  static constexpr float kStuckSeconds = 1.f;
  static constexpr float kBackOffSeconds = 0.7f;
  static constexpr float kBackOffLimit = 6.f;  // seconds waiting for it to move
  static constexpr float kCrawl = 1.2f;
  // Real seconds the standings after a race stay on view before it presses on.
  static constexpr float kStandingsReadTime = 2.f;

  Autopilot(engine::Input& input, Controls controls);
  // Real seconds of the frames it drives, to tell the craft's speed.
  void setFrameSeconds(float seconds) { frameSeconds_ = seconds; }

  // Tests: a faster or slower rider than the usual one, by scaling the speeds it aims for
  // (1 = as fast as the course allows), so a race's outcome can be set without touching
  // the race itself.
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
  // What it does with the controls this frame.
  struct Move {
    float steer = 0.f;     // -1..1, right positive
    float throttle = 0.f;  // -1 brake or back, 0 coast, 1 full
    bool boost = false;
    bool nitro = false;
  };
  Move ride(engine::Scene& scene, engine::GameObject& craft, const BikeAutoMove& tracker);
  void backOffWhenStuck(const BikeControl* bike, Move& c);
  // The fastest speed (m/s) from which the craft can still slow to a jump's speed before
  // the foot of a ramp ahead of its bow, braking as the bend planner reckons.
  float rampSpeed(engine::Scene& scene, const engine::Vec3& at, const engine::Vec3& forward,
                  float speed, float reach);
  const std::vector<engine::Weak<engine::GameObject>>& ramps(engine::Scene& scene);
  void pressStart(engine::Scene& scene);
  void apply(const Move& c, engine::Scene& scene);
  void holdButton(engine::Scene& scene, const char* name, bool held);
  void holdKey(const char* name, bool held);
  void clickButton(engine::Scene& scene, const char* name);
  void rescan(engine::Scene& scene);
  const std::vector<engine::Weak<engine::GameObject>>& named(engine::Scene& scene,
                                                             std::string_view name);
  engine::GameObject* findAny(engine::Scene& scene, std::string_view name);
  engine::GameObject* findShown(engine::Scene& scene, std::string_view name);
  float frameTime() const { return frameSeconds_ > 0.f ? frameSeconds_ : 1.f / 60.f; }

  engine::Input& input_;
  Controls controls_;
  float frameSeconds_ = 0.f;
  float pace_ = 1.f;
  float standingsShown_ = 0.f;
  float stuckFor_ = 0.f;     // seconds at a crawl with the throttle held
  float backingOff_ = 0.f;   // seconds of backing off left
  float backOffWait_ = 0.f;  // seconds since it began to back off
  float dodgeSide_ = 1.f;    // the side it last went round something on, + right
  CourseLine line_;
  std::map<std::string, bool, std::less<>> keysHeld_;
  engine::Weak<engine::GameObject> craft_;
  const engine::Scene* namedScene_ = nullptr;
  std::size_t namedCount_ = 0;
  std::map<std::string, std::vector<engine::Weak<engine::GameObject>>, std::less<>> named_;
  std::vector<engine::Weak<engine::GameObject>> ramps_;
  bool rampsFound_ = false;
};

}  // namespace game
