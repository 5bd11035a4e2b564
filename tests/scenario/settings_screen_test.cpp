// The main menu's settings screen: its buttons change the display settings and the
// bindings the app keeps; rebinding takes the next key, Escape cancels, and the back key
// closes the screen's pages without reaching the main menu's quit dialog.
#include <gtest/gtest.h>

#include "content/scenes/race_player.h"
#include "engine/core/display_settings.h"
#include "engine/core/game_object.h"
#include "engine/input/bindings.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "scenario_fixture.h"

namespace {

using Keys = std::vector<std::string>;

class SettingsScreen : public scenario::ScenarioFixture {
 protected:
  void SetUp() override {
    content::defineDriveBindings(bindings);
    engine.services().provide<engine::Screen>(&screen);
    engine.services().provide<engine::Bindings>(&bindings);
    engine.services().provide<engine::DisplaySettings>(&display);
    ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
    frames(1);
    click("settingOpenClose");
    frames(20);
    click("videoSettingsOpen");
  }
  void TearDown() override {
    engine.unloadScene();
    engine.services().provide<engine::Bindings>(nullptr);
    engine.services().provide<engine::DisplaySettings>(nullptr);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  void click(const char* name) {
    engine::GameObject* o = object(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(o->getComponent<engine::UiButton>()->click()) << name;
    frames(1);
  }
  void tap(const char* key) {
    input.pressKey(key);
    frames(1);
    input.releaseKey(key);
    frames(1);
  }
  bool shown(const char* name) { return object(name) && object(name)->activeInHierarchy(); }
  std::string text(const char* name) {
    return object(name)->getComponent<engine::UiText>()->text();
  }

  engine::Screen screen;
  engine::Bindings bindings;
  engine::DisplaySettings display;
};

TEST_F(SettingsScreen, DisplayButtonsChangeTheSettingsWithinTheirRange) {
  EXPECT_TRUE(shown("videoSettingsPanel"));
  EXPECT_EQ(text("fullscreenValue"), "Off");
  click("fullscreenToggle");
  EXPECT_TRUE(display.fullscreen);
  EXPECT_EQ(text("fullscreenValue"), "On");
  click("vsyncToggle");
  EXPECT_FALSE(display.vsync);
  EXPECT_EQ(text("colourBlindValue"), "Off");
  click("colourBlindToggle");
  EXPECT_TRUE(display.colourBlindMarkers);
  EXPECT_EQ(text("colourBlindValue"), "On");
  const unsigned before = display.revision;
  for (int i = 0; i < 8; ++i) click("uiScaleUp");
  EXPECT_EQ(display.uiScalePercent, 150);
  EXPECT_EQ(text("uiScaleValue"), "150 %");
  for (int i = 0; i < 10; ++i) click("uiScaleDown");
  EXPECT_EQ(display.uiScalePercent, 80);
  EXPECT_GT(display.revision, before);
}

TEST_F(SettingsScreen, AnActionTakesTheNextKeyAndEscapeCancels) {
  click("controlsOpen");
  EXPECT_TRUE(shown("bindingsPanel"));
  EXPECT_EQ(text("keys_brake"), "down, s");
  struct Case {
    const char* key;
    Keys brake;  // afterwards
  };
  const Case cases[] = {
      {"k", {"k"}},                       // the keyboard keys give way to the new one
      {"gamepad y", {"gamepad y", "k"}},  // a gamepad button joins them
      {"escape", {"gamepad y", "k"}},     // cancelled: as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    click("rebind_brake");
    EXPECT_NE(text("keys_brake").find("press a key"), std::string::npos);
    tap(c.key);
    EXPECT_EQ(bindings.keys("brake"), c.brake);
    frames(1);
    EXPECT_TRUE(shown("bindingsPanel")) << "Escape only cancels";
  }
  EXPECT_EQ(text("keys_brake"), "gamepad y, k");
  // A key taken from another action leaves it.
  click("rebind_nitro");
  tap("w");
  EXPECT_EQ(bindings.keys("nitro"), Keys{"w"});
  EXPECT_EQ(bindings.keys("throttle"), Keys{"up"});
}

TEST_F(SettingsScreen, TheBackKeyClosesThePagesNotTheMenu) {
  click("controlsOpen");
  tap("escape");
  EXPECT_FALSE(shown("bindingsPanel"));
  EXPECT_TRUE(shown("videoSettingsPanel"));
  tap("escape");
  EXPECT_FALSE(shown("videoSettingsPanel"));
  EXPECT_FALSE(shown("quitPanel"));
  tap("escape");  // now the menu's own: it asks whether to quit
  EXPECT_TRUE(shown("quitPanel"));
}

// The help page names the keys bound now, the keyboard's and the gamepad's, rebound ones
// too, and keeps the keys no binding moves.
TEST_F(SettingsScreen, TheHelpPageNamesTheBoundKeys) {
  click("videoSettingsClose");
  click("helpOpen");
  const std::string keyboard = text("keyboardKeys");
  for (const char* line : {"\u2191/W: Throttle", "\u2193/S: Brake", "Shift: Boost", "N: Nitro",
                           "Esc/P: Pause", "F11: Full screen"})
    EXPECT_NE(keyboard.find(line), std::string::npos) << line << " in\n" << keyboard;
  EXPECT_EQ(keyboard.find("gamepad"), std::string::npos);
  const std::string gamepad = text("gamepadKeys");
  for (const char* line : {"Right trigger: Throttle", "X: Stunt", "Y: Recover", "B/Start: Pause"})
    EXPECT_NE(gamepad.find(line), std::string::npos) << line << " in\n" << gamepad;
  EXPECT_EQ(gamepad.find("N: Nitro"), std::string::npos) << "keyboard keys stay in their column";
  // Rebound while the page is up (the settings file, or the screen), the lines follow.
  bindings.bind("nitro", "k");
  bindings.bind("stunt", "gamepad left shoulder");
  frames(1);
  EXPECT_NE(text("keyboardKeys").find("K: Nitro"), std::string::npos);
  EXPECT_EQ(text("keyboardKeys").find("N: Nitro"), std::string::npos);
  EXPECT_NE(text("gamepadKeys").find("LB: Stunt"), std::string::npos);
}

}  // namespace
