/*
 * Translates SDL events, gamepad state and the accelerometer into the names and units that Input
 * uses. handle() passes keys, touches and the wheel straight on, but only stores stick and trigger
 * values. endOfEvents() then merges those with the held keys into the two steering axes and sets
 * the acceleration. It therefore belongs after the frame's last event and before
 * Input::beginFrame(), which moves the axes towards their new targets.
 */
#include "engine/input/sdl/sdl_input.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kTouchFingerBase = 100;  // real touches never clash with the mouse finger
constexpr float kStickDeadZone = 0.15f;

float stick(Sint16 raw) {
  // The clamp is for -32768, which would otherwise land just below -1.
  const float v = std::clamp(static_cast<float>(raw) / 32767.f, -1.f, 1.f);
  // Values past the dead zone are not rescaled: a raw 4000 is about 0.12 and reads 0, while 16384
  // reads about 0.5.
  return std::abs(v) < kStickDeadZone ? 0.f : v;
}

}  // namespace

SdlInput::SdlInput(Input& input) : input_(input) {
  // Both subsystems must be up before gamepads and sensors can be counted and opened.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
  openGamepads();
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
      accelerometer_ = SDL_SensorOpen(i);
      break;
    }
  }
  input_.setHasTilt(accelerometer_ != nullptr);
}

SdlInput::~SdlInput() {
  if (pad_) SDL_GameControllerClose(pad_);
  if (accelerometer_) SDL_SensorClose(accelerometer_);
}

void SdlInput::openGamepads() {
  // The pad in use is kept, so plugging in a second one changes nothing.
  if (pad_) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) {
      pad_ = SDL_GameControllerOpen(i);
      // A pad that fails to open is passed over and the next one tried.
      if (pad_) return;
    }
  }
}

std::string SdlInput::keyName(SDL_Keycode key) {
  // SDL's codes for letters and digits are their ASCII values, so the code itself is the
  // one-character name.
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>(key));
  if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>(key));
  switch (key) {
    case SDLK_ESCAPE:
      return "escape";
    case SDLK_AC_BACK:
      return "escape";  // a phone's back key
    case SDLK_SPACE:
      return "space";
    case SDLK_RETURN:
      return "return";
    case SDLK_PAGEUP:
      return "page up";
    case SDLK_PAGEDOWN:
      return "page down";
    case SDLK_LSHIFT:
      return "left shift";
    case SDLK_RSHIFT:
      return "right shift";
    case SDLK_LCTRL:
      return "left ctrl";
    case SDLK_RCTRL:
      return "right ctrl";
    case SDLK_UP:
      return "up";
    case SDLK_DOWN:
      return "down";
    case SDLK_LEFT:
      return "left";
    case SDLK_RIGHT:
      return "right";
    case SDLK_TAB:
      return "tab";
    case SDLK_BACKSPACE:
      return "backspace";
    default:
      // An empty name tells handle() to ignore the key.
      return "";
  }
}

// Returns true for each event type it deals with, even when it ignores that particular event, and
// false for the rest. Window y runs downwards, so with a height of 720 a y of 100 becomes 620.
bool SdlInput::handle(const SDL_Event& e, int width, int height) {
  // The game's touch positions have their origin at the bottom left.
  auto flip = [height](float x, float y) { return Vec2(x, static_cast<float>(height) - y); };
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is no new press.
      if (e.key.repeat) return true;
      const std::string name = keyName(e.key.keysym.sym);
      if (name.empty()) return true;
      const bool down = e.type == SDL_KEYDOWN;
      down ? input_.pressKey(name) : input_.releaseKey(name);
      // The space bar goes by two names, so the game can ask for the key or for the button.
      if (name == "space") down ? input_.pressKey("Jump") : input_.releaseKey("Jump");
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events under this id; taking them would count each
      // finger twice, as the finger events arrive as well.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      mouseDown_ = true;
      input_.touchBegin(kMouseFinger,
                        flip(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return true;
    case SDL_MOUSEMOTION:
      // Motion with the button up is mere hovering and belongs to no touch.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
      input_.touchMove(kMouseFinger,
                       flip(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      mouseDown_ = false;
      input_.touchEnd(kMouseFinger,
                      flip(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return true;
    case SDL_MOUSEWHEEL:
      // Three notches in one event give 0.3. This axis is not smoothed, so the value is readable
      // at once.
      input_.setAxis("Mouse ScrollWheel", static_cast<float>(e.wheel.y) * 0.1f);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The remainder keeps a non-negative SDL id within 100..1099: 1234 becomes 334.
      const int id = kTouchFingerBase + static_cast<int>(e.tfinger.fingerId % 1000);
      // SDL gives finger positions as fractions of the window: 0.5 across a width of 1280 is pixel
      // 640.
      const Vec2 at =
          flip(e.tfinger.x * static_cast<float>(width), e.tfinger.y * static_cast<float>(height));
      if (e.type == SDL_FINGERDOWN) input_.touchBegin(id, at);
      if (e.type == SDL_FINGERMOTION) input_.touchMove(id, at);
      if (e.type == SDL_FINGERUP) input_.touchEnd(id, at);
      return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
      openGamepads();
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      // Here `which` is a joystick instance id, so it is compared with that of the open pad; the
      // removal of another pad changes nothing.
      if (pad_ && e.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_))) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        // Without the reset, a stick held at the moment of removal would steer again as soon as
        // another pad was opened.
        padThrottle_ = padBrake_ = padSteer_ = 0.f;
      }
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      const float v = stick(e.caxis.value);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) padSteer_ = v;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) padThrottle_ = std::max(0.f, v);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) padBrake_ = std::max(0.f, v);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      const char* name = nullptr;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A:
          name = "Jump";
          break;
        case SDL_CONTROLLER_BUTTON_START:
          name = "escape";
          break;
        case SDL_CONTROLLER_BUTTON_BACK:
          name = "escape";
          break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
          name = "right shift";
          break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
          name = "left shift";
          break;
        default:
          break;
      }
      // Buttons without a name are accepted and do nothing.
      if (name) down ? input_.pressKey(name) : input_.releaseKey(name);
      return true;
    }
    default:
      return false;
  }
}

void SdlInput::updateAxes() {
  const auto held = [this](const char* a, const char* b) { return input_.key(a) || input_.key(b); };
  // Opposite keys cancel out to 0.
  float horizontal = (held("right", "d") ? 1.f : 0.f) - (held("left", "a") ? 1.f : 0.f);
  float vertical = (held("up", "w") ? 1.f : 0.f) - (held("down", "s") ? 1.f : 0.f);
  if (pad_) {
    // A stick or trigger wins over the keys while it is off centre.
    if (padSteer_ != 0.f) horizontal = padSteer_;
    // A throttle of 0.8 with a brake of 0.3 gives 0.5. Two equal triggers give 0 and still
    // override the keys.
    if (padThrottle_ != 0.f || padBrake_ != 0.f) vertical = padThrottle_ - padBrake_;
  }
  // Set even when nothing is held, since a target of 0 is what brings the axes back to rest.
  input_.setAxis("Horizontal", horizontal);
  input_.setAxis("Vertical", vertical);
}

// updateAxes() sets only targets. Without an accelerometer, the tilt therefore copies the
// horizontal value as the last beginFrame() left it and follows a key press one frame later.
void SdlInput::endOfEvents() {
  updateAxes();
  if (accelerometer_) {
    float data[3] = {0.f, 0.f, 0.f};
    // When the read fails, the previous acceleration stays in force. A sideways reading of 4.9
    // m/s^2 becomes about 0.5.
    if (SDL_SensorGetData(accelerometer_, data, 3) == 0) {
      // Phones report m/s^2; the game wants units of g, x sideways in -1..1.
      input_.setAcceleration(Vec3(data[0], data[1], data[2]) / SDL_STANDARD_GRAVITY);
    }
  } else {
    // On a desktop the steering keys or the stick stand in for tilting the phone.
    input_.setAcceleration({input_.axis("Horizontal"), -1.f, 0.f});
  }
}

}  // namespace engine
