// The autopilot of the second rider, for tests, benchmarks and a spectator: it holds the
// craft's on-screen pedals (the accelerator, the brake) and tilts the device towards a
// point along the waypoints ahead, as fast as the bends allow; wedged against something
// it reverses away and tries again. It never moves the craft itself.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "game/autopilot/autopilot_line.h"

namespace engine {
class GameObject;
class Input;
class Scene;
class UiButton;
}  // namespace engine

namespace game {

class player_movement;

class SecondAutopilot {
 public:
  // The point steered for lies this far ahead: a base plus the way covered in a time,
  // within limits (metres, seconds).
  static constexpr float kAimBase = 10.f;
  static constexpr float kAimTime = 0.5f;
  static constexpr float kAimMin = 14.f;
  static constexpr float kAimMax = 34.f;
  // Full tilt (the controller turns at most at half a g) for a target this far off.
  static constexpr float kFullTiltAngle = 20.f;
  static constexpr float kMaxTilt = 0.5f;
  static constexpr float kLeastTilt = 0.12f;  // the controller ignores a tilt of 0.1 or less
  static constexpr float kBrakeMargin = 6.f;  // speed over the bends' allowance before braking
  static constexpr float kStuckSeconds = 1.5f;
  static constexpr float kReverseSeconds = 1.5f;

  explicit SecondAutopilot(engine::Input& input);
  void setFrameSeconds(float seconds) { frameSeconds_ = seconds; }
  // Once a frame, before the frame's steps. False when the scene has no second rider to
  // ride (then another autopilot may have the controls).
  bool drive(engine::Scene& scene);

 private:
  struct Move {
    float tilt = 0.f;
    bool throttle = false;
    bool brake = false;
  };
  Move ride(engine::GameObject& craft, const player_movement& pm);
  void reverseWhenStuck(const player_movement& pm, Move& m);
  void apply(engine::Scene& scene, const Move& m);
  void hold(engine::Scene& scene, engine::Weak<engine::UiButton>& cached, std::string_view name,
            bool held);
  float frameTime() const { return frameSeconds_ > 0.f ? frameSeconds_ : 1.f / 60.f; }

  engine::Input& input_;
  float frameSeconds_ = 0.f;
  CourseLine line_;
  engine::Weak<engine::GameObject> craft_;
  const engine::Scene* scene_ = nullptr;
  engine::Weak<engine::UiButton> accelerator_, brake_;
  engine::Weak<engine::GameObject> rideWaypoints_;
  float stuckFor_ = 0.f;
  float reversing_ = 0.f;
};

}  // namespace game
