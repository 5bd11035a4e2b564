/*
 * Translates SDL events into the key names, touches, axes and typed text that Input understands.
 * handle() takes events one at a time; endOfEvents() follows once they are delivered, and derives
 * the steering axes, the platform's text input and the tilt from the state they left. Both belong
 * before Input::beginFrame(), which publishes the result. One gamepad is open at a time, and its
 * D-pad, stick and trigger states are remembered here so that several sources can share a key and
 * analogue values can act as buttons.
 */
#include "engine/input/sdl/sdl_input.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kTouchFingerBase = 100;  // real touches never clash with the mouse finger
// Smaller deflections read as centred. Values beyond it are not rescaled, so a stick's output
// starts at 0.15 rather than growing from 0.
constexpr float kStickDeadZone = 0.15f;
// A stick tipped past this works a focus key, and lets go of it back inside the other:
// a stick resting near the line does not flicker the key.
constexpr float kStickKeyOn = 0.5f, kStickKeyOff = 0.3f;
// Indexed by Direction, so the order must match the enum's values.
constexpr const char* kPadDirectionKeys[] = {"gamepad up", "gamepad down", "gamepad left",
                                             "gamepad right"};

float stick(Sint16 raw) {
  // The raw range reaches -32768, which would land just below -1 without the clamp. A raw 4000 is
  // about 0.12 and becomes 0; 8000 is about 0.24 and passes.
  const float v = std::clamp(static_cast<float>(raw) / 32767.f, -1.f, 1.f);
  return std::abs(v) < kStickDeadZone ? 0.f : v;
}

// An event's text, never read past its buffer even if the terminator is missing.
template <std::size_t N>
std::string_view boundedText(const char (&text)[N]) {
  std::size_t n = 0;
  while (n < N && text[n] != '\0') ++n;
  return {text, n};
}

}  // namespace

SdlInput::SdlInput(Input& input) : input_(input) {
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
  openGamepads();
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
      // The first accelerometer found is the one tried; if it cannot be opened the pointer stays
      // null and tilt is reported as absent.
      accelerometer_ = SDL_SensorOpen(i);
      break;
    }
  }
  input_.setHasTilt(accelerometer_ != nullptr);
  // SDL opens text input with the window on desktops; it stays shut until a field asks.
  textInputOn_ = SDL_IsTextInputActive() == SDL_TRUE;
}

SdlInput::~SdlInput() {
  if (pad_) SDL_GameControllerClose(pad_);
  if (accelerometer_) SDL_SensorClose(accelerometer_);
}

void SdlInput::openGamepads() {
  // A pad already in use is kept, so plugging in a second one changes nothing. A controller that
  // fails to open is passed over for the next.
  if (pad_) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) {
      pad_ = SDL_GameControllerOpen(i);
      if (pad_) return;
    }
  }
}

std::string SdlInput::keyName(SDL_Keycode key) {
  // SDL's keycodes for letters and digits are their character codes, so SDLK_a turns straight into
  // "a".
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
    case SDLK_KP_ENTER:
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
      // The empty name tells handle() to ignore the key.
      return "";
  }
}

// Returns true for the event types it knows, even when the event itself is ignored, and false for
// the rest. The size is the window's, in the units wanted for touch positions.
bool SdlInput::handle(const SDL_Event& e, int width, int height) {
  // The game's touch positions have their origin at the bottom left.
  auto flip = [height](float x, float y) { return Vec2(x, static_cast<float>(height) - y); };
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held backspace deletes on every repeat, as in any text box.
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) input_.text().backspace();
      // Repeats stop here, after backspace had its chance to edit the text, so holding a key does
      // not press it again.
      if (e.key.repeat) return true;
      const std::string name = keyName(e.key.keysym.sym);
      if (name.empty()) return true;
      const bool down = e.type == SDL_KEYDOWN;
      down ? input_.pressKey(name) : input_.releaseKey(name);
      // Space works two keys: its own name, and "Jump", which the game reads as a button.
      if (name == "space") down ? input_.pressKey("Jump") : input_.releaseKey("Jump");
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
      // SDL also sends mouse events made from touches. Without this test a finger would arrive
      // twice, once as the mouse and once as itself.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      mouseDown_ = true;
      input_.touchBegin(kMouseFinger,
                        flip(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      return true;
    case SDL_TEXTINPUT:
      input_.text().type(boundedText(e.text.text));
      return true;
    case SDL_TEXTEDITING:
      input_.text().compose(boundedText(e.edit.text));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      // Moving the mouse is pointing at the screen: it hides the keyboard's focus.
      input_.noteDevice(InputDevice::Touch);
      // Without the button down there is no touch to move, only a pointer passing over the window.
      if (!mouseDown_) return true;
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
      // A wheel step of 1 becomes 0.1. This axis is not smoothed, so Input takes the value at
      // once.
      input_.setAxis("Mouse ScrollWheel", static_cast<float>(e.wheel.y) * 0.1f);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL's finger ids are 64-bit, and the remainder brings them into int range: 5 becomes 105
      // and 1234 becomes 334.
      const int id = kTouchFingerBase + static_cast<int>(e.tfinger.fingerId % 1000);
      // Finger positions arrive as fractions of the window. In a 1280 by 720 window (0.5, 0.25) is
      // x 640 and 180 from the top, which flips to y 540.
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
      // A removal event carries the instance id, not the device index used for opening, so it is
      // compared with the open pad's own id. Another pad leaving changes nothing.
      if (pad_ && e.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_))) {
        SDL_GameControllerClose(pad_);
        pad_ = nullptr;
        padThrottle_ = padBrake_ = padSteer_ = 0.f;
        // No further events will come from this pad, so its directions are let go here; otherwise
        // a direction held while unplugging would stay pressed.
        for (int d = 0; d < kDirections; ++d) {
          dpad_[d] = stick_[d] = false;
          updatePadDirection(static_cast<Direction>(d));
        }
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      padAxis(e.caxis);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      padButton(e.cbutton);
      return true;
    default:
      return false;
  }
}

// A button may press several keys, and an empty list means it is ignored. The D-pad is absent
// because padButton() handles it as directions.
std::vector<std::string> SdlInput::padButtonKeys(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return {"gamepad a", "Jump"};
    case SDL_CONTROLLER_BUTTON_X:
      return {"gamepad x"};
    // B is the back key; Start pauses a race, whose pause key is the back key too.
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START:
    case SDL_CONTROLLER_BUTTON_BACK:
      return {"escape"};
    case SDL_CONTROLLER_BUTTON_Y:
      return {"gamepad y"};
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return {"right shift"};
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return {"left shift"};
    default:
      return {};
  }
}

void SdlInput::padButton(const SDL_ControllerButtonEvent& e) {
  const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
  const auto direction = [](Uint8 b) {
    switch (b) {
      case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return kUp;
      case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return kDown;
      case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return kLeft;
      case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return kRight;
      default:
        // Stands for "not a D-pad button" and sends the event on to the named keys below.
        return kDirections;
    }
  }(e.button);
  if (direction != kDirections) {
    dpad_[direction] = down;
    // Goes through the shared direction state instead of pressing the key directly, because the
    // left stick may hold the same direction.
    updatePadDirection(direction);
    return;
  }
  for (const std::string& name : padButtonKeys(e.button))
    down ? input_.pressKey(name, InputDevice::Gamepad) : input_.releaseKey(name);
}

void SdlInput::padAxis(const SDL_ControllerAxisEvent& e) {
  const float v = stick(e.value);
  // A stick falling back to centre does not count as use, so letting go leaves the last device as
  // it was.
  if (v != 0.f) input_.noteDevice(InputDevice::Gamepad);
  if (e.axis == SDL_CONTROLLER_AXIS_LEFTX) padSteer_ = v;
  if (e.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) padThrottle_ = std::max(0.f, v);
  if (e.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) padBrake_ = std::max(0.f, v);
  axisKeys(e, v);
  // The left stick also works the direction keys, beside steering with its x axis. Triggers and
  // the right stick are finished by axisKeys().
  if (e.axis != SDL_CONTROLLER_AXIS_LEFTX && e.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  // SDL's stick y grows downwards.
  const bool x = e.axis == SDL_CONTROLLER_AXIS_LEFTX;
  const Direction less = x ? kLeft : kUp, more = x ? kRight : kDown;
  for (const Direction d : {less, more}) {
    // Measures the tilt towards d, so one comparison serves both ways: v of -0.6 on the x axis is
    // 0.6 along left and -0.6 along right.
    const float along = d == less ? -v : v;
    const bool was = stick_[d];
    // Tipped to 0.6 the direction turns on, at 0.4 it stays on, and at 0.25 it turns off.
    stick_[d] = was ? along > kStickKeyOff : along > kStickKeyOn;
    if (stick_[d] != was) updatePadDirection(d);
  }
}

// For a stick the name of the negative way comes first; axisKeys() relies on that order. The left
// stick gets no names here, as padAxis() turns it into directions.
std::vector<std::string> SdlInput::padAxisKeys(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return {"gamepad left trigger"};
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return {"gamepad right trigger"};
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return {"gamepad right stick left", "gamepad right stick right"};
    case SDL_CONTROLLER_AXIS_RIGHTY:  // SDL's y grows downwards
      return {"gamepad right stick up", "gamepad right stick down"};
    default:
      return {};
  }
}

// A trigger is one key; a stick's axis is two, one each way.
void SdlInput::axisKeys(const SDL_ControllerAxisEvent& e, float v) {
  const std::vector<std::string> names = padAxisKeys(e.axis);
  if (names.size() == 1) axisKey(names[0], v);
  if (names.size() == 2) {
    // Both ways are updated on each event, so a stick flung from one side to the other releases
    // the old key as well as pressing the new one.
    axisKey(names[0], -v);
    axisKey(names[1], v);
  }
}

void SdlInput::axisKey(const std::string& name, float along) {
  bool& held = axisKeys_[name];
  const bool now = held ? along > kStickKeyOff : along > kStickKeyOn;
  // Axis events arrive continuously while a stick moves; only a crossing of the threshold becomes
  // a press or release.
  if (now == held) return;
  held = now;
  now ? input_.pressKey(name, InputDevice::Gamepad) : input_.releaseKey(name);
}

void SdlInput::updatePadDirection(Direction d) {
  // Either source holds the key. With D-pad up pressed, a stick returning to centre does not
  // release "gamepad up"; that happens when both have let go.
  const bool held = dpad_[d] || stick_[d];
  if (held == padHeld_[d]) return;
  padHeld_[d] = held;
  held ? input_.pressKey(kPadDirectionKeys[d], InputDevice::Gamepad)
       : input_.releaseKey(kPadDirectionKeys[d]);
}

void SdlInput::updateAxes() {
  // Input updates held keys as events arrive, so this sees the current batch without waiting for
  // beginFrame().
  const auto held = [this](const char* a, const char* b) { return input_.key(a) || input_.key(b); };
  // Opposite keys cancel: left and right together give 0.
  float horizontal = (held("right", "d") ? 1.f : 0.f) - (held("left", "a") ? 1.f : 0.f);
  float vertical = (held("up", "w") ? 1.f : 0.f) - (held("down", "s") ? 1.f : 0.f);
  if (pad_) {
    // A stick or trigger wins over the keys while it is off centre.
    if (padSteer_ != 0.f) horizontal = padSteer_;
    // Right trigger at 0.8 with left at 0.3 gives 0.5. Both fully pressed give 0, and still
    // override the keys.
    if (padThrottle_ != 0.f || padBrake_ != 0.f) vertical = padThrottle_ - padBrake_;
  }
  input_.setAxis("Horizontal", horizontal);
  input_.setAxis("Vertical", vertical);
}

void SdlInput::syncTextInput(int windowHeight) {
  const TextInput& text = input_.text();
  const bool wanted = text.requested();
  // SDL is told only when the wish changes, not on each call.
  if (wanted != textInputOn_) {
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    textInputOn_ = wanted;
  }
  if (!wanted || windowHeight <= 0) return;
  // SDL counts from the top-left. Kept to a sane range: a field scaled out of all
  // proportion must not overflow an int.
  const auto pixel = [](float v) {
    // NaN and infinity become 0, since converting them to int is undefined.
    return std::isfinite(v) ? static_cast<int>(std::clamp(v, -1e6f, 1e6f)) : 0;
  };
  const Vec2 lo = text.fieldMin(), hi = text.fieldMax();
  // The field's upper edge becomes the rectangle's top: in a window 720 high, a field from y 160
  // to 200 starts at 520 and is 40 tall.
  SDL_Rect r{pixel(lo.x), windowHeight - pixel(hi.y), pixel(hi.x - lo.x), pixel(hi.y - lo.y)};
  if (r.x == textInputRect_.x && r.y == textInputRect_.y && r.w == textInputRect_.w &&
      r.h == textInputRect_.h)
    return;
  textInputRect_ = r;
  SDL_SetTextInputRect(&r);
}

void SdlInput::endOfEvents(int windowHeight) {
  updateAxes();
  syncTextInput(windowHeight);
  // Without a sensor the tilt comes from the smoothed axis. updateAxes() has just set its target,
  // but the value moves in beginFrame(), so tilt glides and follows one frame behind.
  if (accelerometer_) {
    float data[3] = {0.f, 0.f, 0.f};
    // When the read fails, the last acceleration stays in place. A sideways reading of 4.9 m/s^2
    // comes out as roughly 0.5.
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
