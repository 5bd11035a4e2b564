// SDL events reach the input model under the names the game reads.
#include <gtest/gtest.h>

#include "engine/input/sdl/sdl_input.h"

namespace {

// Builds SDL events by hand, passes them to SdlInput with the window size, and reads the outcome
// from the Input it feeds. A batch of events is closed by endOfEvents, and beginFrame then makes
// it visible, so the two are called in that order.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Several keys may share a name: the Android back key reads as escape. A key without a name gives
// an empty string.
TEST(SdlInputTest, KeyNamesAreTheGames) {
  struct Case {
    SDL_Keycode key;
    const char* name;
  };
  const Case cases[] = {{SDLK_PAGEUP, "page up"}, {SDLK_PAGEDOWN, "page down"},
                        {SDLK_LSHIFT, "left shift"}, {SDLK_RSHIFT, "right shift"},
                        {SDLK_g, "g"},           {SDLK_ESCAPE, "escape"},
                        {SDLK_AC_BACK, "escape"}, {SDLK_F13, ""}};
  for (const auto& c : cases) EXPECT_EQ(engine::SdlInput::keyName(c.key), c.name);
}

TEST(SdlInputTest, KeysAxesJumpAndTheMouseAsAFinger) {
  engine::Input input;
  engine::SdlInput sdl(input);
  sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_RIGHT), 1280, 720);
  sdl.handle(keyEvent(SDL_KEYDOWN, SDLK_SPACE), 1280, 720);
  sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 20), 1280, 720);
  sdl.endOfEvents();
  input.beginFrame(0.1f);
  EXPECT_TRUE(input.keyDown("right"));
  EXPECT_TRUE(input.buttonDown("Jump"));
  EXPECT_GT(input.axis("Horizontal"), 0.f);
  ASSERT_EQ(input.touchCount(), 1);
  // SDL counts y down from the top, so 20 in a window 720 high becomes 720 - 20 = 700.
  EXPECT_EQ(input.touches()[0].position, engine::Vec2(100, 700));  // origin bottom-left

  sdl.handle(keyEvent(SDL_KEYUP, SDLK_RIGHT), 1280, 720);
  sdl.handle(mouseButton(SDL_MOUSEBUTTONUP, 110, 20), 1280, 720);
  sdl.endOfEvents();
  input.beginFrame(0.1f);
  EXPECT_TRUE(input.keyUp("right"));
  EXPECT_EQ(input.touches()[0].phase, engine::TouchPhase::Ended);
  // The steering axis glides back after the release, so it needs some frames to reach zero.
  for (int i = 0; i < 10; ++i) input.beginFrame(0.1f);
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0.f);
}

}  // namespace
