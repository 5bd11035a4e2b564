// Player input as the game reads it: touches, tilt, keys by name, the smoothed axes
// "Horizontal" and "Vertical", "Mouse ScrollWheel" and the button "Jump", typed text,
// and which device the player used last. A backend (SDL on desktop, a script in tests)
// feeds it between frames; beginFrame() at the start of a frame publishes what arrived,
// so "pressed this frame" means since the last frame.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/text_input.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// What the player last worked the game with. Touch covers the mouse too: both point at
// the screen, and both want the on-screen controls shown.
enum class InputDevice { Touch, Keys, Gamepad };

struct Touch {
  int fingerId = 0;
  Vec2 position{0.f};       // pixels, origin bottom-left, y up
  Vec2 deltaPosition{0.f};  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Publishes what arrived since the last frame as "this frame" and moves the smoothed
  // axes; call at the start of a frame, after the backend delivered its events. `dt` is
  // real time.
  void beginFrame(float dt);

  // ---- read by the game ----
  bool key(std::string_view name) const;      // held
  bool keyDown(std::string_view name) const;  // pressed this frame
  bool keyUp(std::string_view name) const;    // released this frame
  // Released this frame and not yet taken this frame: the first reader (in the scene's
  // order) takes it, so one press of a back key closes one thing.
  bool takeKeyUp(std::string_view name);
  // Every key pressed this frame, and every key held (a settings screen waiting for the
  // key to bind, say).
  const std::unordered_set<std::string>& keysPressed() const { return down_; }
  const std::unordered_set<std::string>& keysHeld() const { return held_; }
  // Smoothed axis in -1..1 ("Horizontal", "Vertical"), or the raw value of others.
  float axis(std::string_view name) const;
  float axisRaw(std::string_view name) const;
  bool button(std::string_view name) const { return key(name); }
  bool buttonDown(std::string_view name) const { return keyDown(name); }
  bool buttonUp(std::string_view name) const { return keyUp(name); }
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // The device's acceleration; x is sideways tilt in -1..1.
  const Vec3& acceleration() const { return acceleration_; }
  bool hasTilt() const { return hasTilt_; }
  // The device of the last key press, touch, mouse or stick movement before this frame;
  // Touch until anything else is used.
  InputDevice lastDevice() const { return device_; }
  // Typed text for entry fields; also where a field asks for the platform's text input.
  const TextInput& text() const { return text_; }
  TextInput& text() { return text_; }

  // ---- fed by a backend or a test ----
  // A gamepad's buttons come in as keys too ("gamepad a", "escape" ...), from the gamepad.
  void pressKey(std::string_view name, InputDevice from = InputDevice::Keys);
  void releaseKey(std::string_view name);
  // Target of an axis; "Horizontal" and "Vertical" glide towards it, others jump.
  void setAxis(std::string_view name, float value);
  // Sets an axis at once, no glide (gamepad sticks, tests).
  void setAxisImmediate(std::string_view name, float value);
  void setAcceleration(const Vec3& a) { acceleration_ = a; }
  void setHasTilt(bool has) { hasTilt_ = has; }
  // Use that reaches no key or touch (a stick moved, the mouse moved over the window).
  void noteDevice(InputDevice device) { arrivedDevice_ = device; }
  // Touches: begin, move and end by finger id, in pixels.
  void touchBegin(int fingerId, Vec2 position);
  void touchMove(int fingerId, Vec2 position);
  void touchEnd(int fingerId, Vec2 position);
  void clearTouches();

  // How fast the smoothed axes move, units per second (towards a target, back to 0).
  static constexpr float kAxisSensitivity = 3.f;
  static constexpr float kAxisGravity = 3.f;

 private:
  struct Axis {
    float value = 0.f;
    float target = 0.f;
    bool smoothed = false;
  };
  int findTouch(int fingerId) const;
  void changeTouch(int index, Vec2 position, TouchPhase phase);
  void publishTouches();

  std::unordered_set<std::string> held_, down_, up_, arrivedDown_, arrivedUp_;
  std::unordered_set<std::string> taken_;  // releases of this frame already taken
  std::vector<bool> touchReported_;        // parallel to touches_: seen by a frame already
  std::vector<bool> touchChanged_;         // parallel to touches_: changed since the last frame
  std::unordered_map<std::string, Axis> axes_;
  std::vector<Touch> touches_;
  Vec3 acceleration_{0.f, -1.f, 0.f};
  bool hasTilt_ = false;
  InputDevice device_ = InputDevice::Touch, arrivedDevice_ = InputDevice::Touch;
  TextInput text_;
};

}  // namespace engine
