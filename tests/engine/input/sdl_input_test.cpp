// SDL events reach the input model under the names the game reads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/input/sdl/sdl_input.h"

namespace {

// Builds SDL events by hand, gives them to engine::SdlInput and reads the outcome from the
// engine::Input it was made with. The path is handle, then input.beginFrame, then the checks,
// because Input shows new events only once a frame begins. Tests with the mouse or the platform's
// text input also call endOfEvents, which ends a batch of events. The two numbers given to handle
// are the window's width and height. The builders zero the event and set just the fields a test
// needs.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

// A left button event in window coordinates, where SDL counts y from the top.
SDL_Event mouseButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Several SDL keys may share a name: the back key of a phone reads as "escape", so the game
// handles both alike. A key with no name gives an empty string.
TEST(SdlInputTest, KeyNamesAreTheGames) {
  struct Case {
    SDL_Keycode key;
    const char* name;
  };
  const Case cases[] = {{SDLK_PAGEUP, "page up"},
                        {SDLK_PAGEDOWN, "page down"},
                        {SDLK_LSHIFT, "left shift"},
                        {SDLK_RSHIFT, "right shift"},
                        {SDLK_g, "g"},
                        {SDLK_ESCAPE, "escape"},
                        {SDLK_AC_BACK, "escape"},
                        {SDLK_F13, ""}};
  for (const auto& c : cases) EXPECT_EQ(engine::SdlInput::keyName(c.key), c.name);
}

TEST(SdlInputTest, KeysAxesJumpAndTheMouseAsAFinger) {
  engine::Input input;
  engine::SdlInput sdl(input);
  // One arrow key works two things, the key "right" and the smoothed "Horizontal" axis, while
  // space arrives as the button "Jump".
  sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_RIGHT), 1280, 720);
  sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_SPACE), 1280, 720);
  // 20 down from the top of a window 720 high is 720 - 20 = 700 up from the bottom, the y expected
  // of the touch.
  sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 20), 1280, 720);
  sdl.endOfEvents();
  input.beginFrame(0.1f);
  EXPECT_TRUE(input.keyDown("right"));
  EXPECT_TRUE(input.buttonDown("Jump"));
  EXPECT_GT(input.axis("Horizontal"), 0.f);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].position, engine::Vec2(100, 700));  // origin bottom-left

  sdl.handle(keyEvent(SDL_KEYUP, SDLK_RIGHT), 1280, 720);
  sdl.handle(mouseButton(SDL_MOUSEBUTTONUP, 110, 20), 1280, 720);
  sdl.endOfEvents();
  input.beginFrame(0.1f);
  EXPECT_TRUE(input.keyUp("right"));
  EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Ended);
  // The axis is smoothed, so after the release it gets ten frames to come back to 0.
  for (int i = 0; i < 10; ++i) input.beginFrame(0.1f);
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0.f);
}

// SDL_Event is a union whose members begin with the type, so e.type and e.cbutton.type name the
// same storage.
SDL_Event padButton(Uint32 type, SDL_GameControllerButton button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.type = type;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

SDL_Event padAxis(SDL_GameControllerAxis axis, float value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = static_cast<Sint16>(value * 32767.f);
  return e;
}

TEST(SdlInputTest, GamepadButtonsAreKeysFromTheGamepad) {
  struct Case {
    SDL_GameControllerButton button;
    std::vector<std::string> keys;
  };
  // A button can work more than one key, and two buttons can work the same one: A gives "gamepad
  // a" and "Jump", B and Start both give "escape".
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, {"gamepad a", "Jump"}},
      {SDL_CONTROLLER_BUTTON_B, {"escape"}},      // the back key
      {SDL_CONTROLLER_BUTTON_START, {"escape"}},  // the race's pause key
      {SDL_CONTROLLER_BUTTON_Y, {"gamepad y"}},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {"gamepad down"}},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {"gamepad left"}},
  };
  for (const Case& c : cases) {
    // A new pair for each case, so that the "escape" of B cannot pass for that of Start, and
    // lastDevice starts from its default.
    engine::Input input;
    engine::SdlInput sdl(input);
    sdl.handle(padButton(SDL_CONTROLLERBUTTONDOWN, c.button), 1280, 720);
    input.beginFrame(0.1f);
    EXPECT_EQ(input.lastDevice(), engine::InputDevice::Gamepad) << c.keys[0];
    for (const auto& k : c.keys) EXPECT_TRUE(input.keyDown(k)) << k;
    sdl.handle(padButton(SDL_CONTROLLERBUTTONUP, c.button), 1280, 720);
    input.beginFrame(0.1f);
    for (const auto& k : c.keys) EXPECT_TRUE(input.keyUp(k)) << k;
  }
}

TEST(SdlInputTest, TheStickWorksTheFocusKeysWithoutFlickerAndSharesThemWithTheDpad) {
  engine::Input input;
  engine::SdlInput sdl(input);
  // Begins a frame after each event, so every step below is seen by itself and a keyDown or keyUp
  // belongs to the event just fed.
  const auto feed = [&](const SDL_Event& e) {
    sdl.handle(e, 1280, 720);
    input.beginFrame(0.1f);
  };
  feed(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 0.4f));  // tipped, not far enough
  EXPECT_FALSE(input.key("gamepad down"));
  feed(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 0.7f));  // SDL's y grows downwards
  EXPECT_TRUE(input.keyDown("gamepad down"));
  // The same 0.4 that did not press the key does not release it either: pressing takes a value
  // above 0.4, releasing one below it. With a single limit, a stick trembling around it would
  // press and release over and over.
  feed(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 0.4f));  // easing back, still held
  EXPECT_TRUE(input.key("gamepad down"));
  // The d-pad goes down before the stick is centred, so the key has two holders for a moment. It
  // goes up only when the last of them lets go.
  feed(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
  feed(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 0.f));  // the d-pad still holds it
  EXPECT_TRUE(input.key("gamepad down"));
  feed(padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
  EXPECT_TRUE(input.keyUp("gamepad down"));
  feed(padAxis(SDL_CONTROLLER_AXIS_LEFTX, -0.9f));
  EXPECT_TRUE(input.keyDown("gamepad left"));
  EXPECT_EQ(input.lastDevice(), engine::InputDevice::Gamepad);
}

// So that the settings screen can bind them, triggers and the right stick past half way
// hold keys of their own, with the stick's dead band against flicker.
TEST(SdlInputTest, TriggersAndTheRightStickHoldBindableKeys) {
  struct Case {
    SDL_GameControllerAxis axis;
    float value;
    const char* key;
  };
  // The sign picks the key on a stick axis, and as SDL's y grows downwards, -0.8 is up. A trigger
  // has one direction and so one key.
  const Case cases[] = {
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.8f, "gamepad left trigger"},
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.8f, "gamepad right trigger"},
      {SDL_CONTROLLER_AXIS_RIGHTX, -0.8f, "gamepad right stick left"},
      {SDL_CONTROLLER_AXIS_RIGHTX, 0.8f, "gamepad right stick right"},
      {SDL_CONTROLLER_AXIS_RIGHTY, -0.8f, "gamepad right stick up"},
      {SDL_CONTROLLER_AXIS_RIGHTY, 0.8f, "gamepad right stick down"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Both directions of an axis are tested, so each case starts from a new pair with nothing
    // held.
    engine::Input input;
    engine::SdlInput sdl(input);
    const auto feed = [&](float v) {
      sdl.handle(padAxis(c.axis, v), 1280, 720);
      input.beginFrame(0.1f);
    };
    // Half of 0.8 is 0.4, short of half way; the sign is kept, so -0.8 gives -0.4 on the same
    // side. The same value is fed again later, when it must keep the key held.
    feed(c.value * 0.5f);  // not far enough
    EXPECT_FALSE(input.key(c.key));
    feed(c.value);
    EXPECT_TRUE(input.keyDown(c.key));
    EXPECT_EQ(input.lastDevice(), engine::InputDevice::Gamepad);
    feed(c.value * 0.5f);  // easing back, still held
    EXPECT_TRUE(input.key(c.key));
    feed(0.f);
    EXPECT_TRUE(input.keyUp(c.key));
  }
}

TEST(SdlInputTest, TypedTextCompositionAndHeldBackspaceReachTheTextStream) {
  engine::Input input;
  engine::SdlInput sdl(input);
  SDL_Event typed;
  // The fill comes before the type is set, as it covers the whole event. With 'x' beyond the text
  // array too, a read past its end would give a longer string and fail the length check below.
  std::memset(&typed, 'x', sizeof typed);  // no terminator in the text, nor after it
  typed.type = SDL_TEXTINPUT;
  sdl.handle(typed, 1280, 720);
  SDL_Event editing{};
  editing.type = SDL_TEXTEDITING;
  std::strcpy(editing.edit.text, "\xE3\x81\x8B");  // "か" being composed
  sdl.handle(editing, 1280, 720);
  SDL_Event backspace = keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE);
  sdl.handle(backspace, 1280, 720);
  // SDL marks the events of a held key with repeat; the text stream has to take them as further
  // backspaces.
  backspace.key.repeat = 1;
  sdl.handle(backspace, 1280, 720);
  input.beginFrame(0.1f);
  const auto& edits = input.text().edits();
  // One insert and two backspaces; the text being composed is no edit and is read through
  // composition().
  ASSERT_EQ(edits.size(), 3u);
  EXPECT_EQ(edits[0].text, std::string(sizeof typed.text.text, 'x'));  // read no further
  EXPECT_EQ(edits[1].kind, engine::TextEdit::Kind::Backspace);
  EXPECT_EQ(edits[2].kind, engine::TextEdit::Kind::Backspace);  // the repeat deletes too
  EXPECT_EQ(input.text().composition(), "\xE3\x81\x8B");
  EXPECT_EQ(input.lastDevice(), engine::InputDevice::Keys);
}

// endOfEvents is where the request held by Input is carried over to SDL, whose text input state is
// global to the process. Each check therefore follows a call to it.
TEST(SdlInputTest, PlatformTextInputIsOpenOnlyWhileAFieldAsks) {
  engine::Input input;
  engine::SdlInput sdl(input);
  sdl.endOfEvents();
  EXPECT_FALSE(SDL_IsTextInputActive());  // shut, though SDL opens it with a window
  input.text().request({100.f, 600.f}, {400.f, 660.f});
  sdl.endOfEvents(720);
  EXPECT_TRUE(SDL_IsTextInputActive());
  // SDL takes the text rectangle in ints, and in C++ converting a float as large as 1e30 to int is
  // undefined, which makes these values the hard case.
  input.text().request({-1e30f, 0.f}, {1e30f, 1e30f});  // placed nowhere sensible: no harm
  sdl.endOfEvents(720);
  // The new frame drops the earlier requests and no field asks again, so the next endOfEvents
  // shuts text input.
  input.beginFrame(0.1f);
  sdl.endOfEvents();
  EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
