// Desktop input: SDL events into the input model. Keys by the names the game reads, the
// arrow keys and WASD as the "Horizontal" and "Vertical" axes, the mouse as one finger,
// real touches as touches, a gamepad (sticks, triggers for throttle and brake, buttons
// as keys), typed text, and tilt from the accelerometer where there is one, else from
// the steering keys or stick. The platform's text input is open only while an entry
// field asks for it.
#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/input.h"

namespace engine {

class SdlInput {
 public:
  explicit SdlInput(Input& input);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Feeds one event; returns true when it was input.
  bool handle(const SDL_Event& event, int windowWidth, int windowHeight);
  // After the events of a frame: axes and tilt from what is held, and the platform's text
  // input open or shut as entry fields ask (placed by the field in a window that high).
  void endOfEvents(int windowHeight = 0);

  // The game's name for an SDL key ("page up", "left shift", "g", "escape" ...), or "".
  static std::string keyName(SDL_Keycode key);
  // The keys an axis holds past half way: "gamepad left trigger", "gamepad right trigger",
  // "gamepad right stick left" ... (none for the left stick, whose keys are the focus's).
  static std::vector<std::string> padAxisKeys(Uint8 axis);
  // The keys a gamepad button works ("gamepad a" and "Jump" for A, "gamepad y" for Y,
  // "escape" for B, Start and Back, "gamepad up" ... for the d-pad), or none.
  static std::vector<std::string> padButtonKeys(Uint8 button);

 private:
  enum Direction { kUp, kDown, kLeft, kRight, kDirections };
  void updateAxes();
  void openGamepads();
  void padButton(const SDL_ControllerButtonEvent& e);
  void padAxis(const SDL_ControllerAxisEvent& e);
  void axisKeys(const SDL_ControllerAxisEvent& e, float v);
  void axisKey(const std::string& name, float along);
  // The d-pad and the left stick share the focus keys "gamepad up" ...
  void updatePadDirection(Direction d);
  void syncTextInput(int windowHeight);

  Input& input_;
  SDL_GameController* pad_ = nullptr;
  SDL_Sensor* accelerometer_ = nullptr;
  float padThrottle_ = 0.f, padBrake_ = 0.f, padSteer_ = 0.f;
  bool dpad_[kDirections] = {}, stick_[kDirections] = {}, padHeld_[kDirections] = {};
  // Triggers and the right stick pushed past half, held as keys so they can be bound.
  std::unordered_map<std::string, bool> axisKeys_;
  bool mouseDown_ = false;
  bool textInputOn_ = false;
  SDL_Rect textInputRect_{0, 0, 0, 0};
};

}  // namespace engine
