// Desktop input: SDL events into the input model. Keys by the names the game reads, the
// arrow keys and WASD as the "Horizontal" and "Vertical" axes, the mouse as one finger,
// real touches as touches, a gamepad (sticks, triggers for throttle and brake), and tilt
// from the accelerometer where there is one, else from the steering keys or stick.
#pragma once

#include <SDL.h>

#include <string>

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
  // After the events of a frame: axes and tilt from what is held.
  void endOfEvents();

  // The game's name for an SDL key ("page up", "left shift", "g", "escape" ...), or "".
  static std::string keyName(SDL_Keycode key);

 private:
  void updateAxes();
  void openGamepads();

  Input& input_;
  SDL_GameController* pad_ = nullptr;
  SDL_Sensor* accelerometer_ = nullptr;
  float padThrottle_ = 0.f, padBrake_ = 0.f, padSteer_ = 0.f;
  bool mouseDown_ = false;
};

}  // namespace engine
