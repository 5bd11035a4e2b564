// The race's panels with keys and a gamepad, as a desktop or console player works them:
// each opens with the focus on its main button, the arrows, Tab or the d-pad move it, and
// Enter or A run the step. Paused, the arrows are the panel's, not the drive buttons'.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_focus_system.h"
#include "game/race/game_controller.h"
#include "game/state/vocabulary.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

namespace mode = game::mode;
using engine::InputDevice;
using game::RacePhase;

class PanelKeys : public ScenarioFixture {
 protected:
  std::string focused() {
    const engine::GameObject* o = engine.scene()->system<engine::UiFocusSystem>().focused();
    return o ? o->name() : "";
  }
  game::GameController& race() { return *game::GameController::instance; }
};

TEST_F(PanelKeys, EveryPanelOpensOnItsMainButtonAndTheKeysWorkIt) {
  struct Case {
    const char* what;
    std::string_view mode;
    std::function<void(InputDevice)> open;
    const char* opensOn;
    std::vector<const char*> moves;  // focus keys, then Enter (or A)
    const char* lands;
    std::function<bool()> ran;
  };
  const auto onScene = [this](const char* name) {
    return [this, name] { return engine.scene()->name() == name; };
  };
  const Case cases[] = {
      {"start list",
       mode::kQuickRace,
       [this](InputDevice) { run(4.f); },
       "startBtn",
       {},
       "startBtn",
       [this] { return phase() == RacePhase::kCountdown; }},
      {"pause",
       mode::kTestRide,
       [this](InputDevice from) {
         untilRunning();
         tap("escape", from);  // a gamepad's Start is the back key too
       },
       "resumeBtn",
       {"right", "right", "right", "left", "tab"},  // Reset, Restart, Menu, back, on
       "menuBtn",
       onScene("MainMenu")},
      {"complete",
       mode::kTestRide,
       [this](InputDevice) {
         untilRunning();
         race().CompleteFtn();
       },
       "continueBtn",
       {"right"},
       "rateUsBtn",
       [this] { return urls.opened.size() == 1; }},
      {"fail",
       mode::kQuickRace,
       [this](InputDevice from) {
         run(4.f);
         tap(from == InputDevice::Gamepad ? "gamepad a" : "return", from);
         untilRunning();
         race().FailFtn();
       },
       "failRestartBtn",
       {"tab"},
       "failMenuBtn",
       onScene("MainMenu")},
  };
  for (const InputDevice device : {InputDevice::Keys, InputDevice::Gamepad}) {
    const bool pad = device == InputDevice::Gamepad;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (pad ? ", gamepad" : ", keys"));
      urls.opened.clear();
      // Steering buttons on screen: the arrows are theirs while racing.
      game::set(*store, game::keys::BikeControl, game::steering::kButtons);
      startRace("GamePlay", c.mode);
      c.open(device);
      engine.frame(kFrame);
      EXPECT_EQ(focused(), c.opensOn);
      EXPECT_TRUE(engine.scene()->system<engine::UiFocusSystem>().shown());
      for (const char* move : c.moves) {
        // The d-pad's own names; a gamepad has no Tab, its d-pad goes on along the row.
        const std::string key = !pad                         ? move
                                : std::string(move) == "tab" ? "gamepad right"
                                                             : "gamepad " + std::string(move);
        tap(key.c_str(), device);
      }
      EXPECT_EQ(focused(), c.lands);
      tap(pad ? "gamepad a" : "return", device);
      EXPECT_TRUE(c.ran());
    }
  }
}

// Paused, an arrow moves the focus and leaves the craft alone; on the resume countdown the
// arrows drive again.
TEST_F(PanelKeys, PausedTheArrowsAreThePanelsAndThenTheCraftsAgain) {
  startRace("GamePlay", mode::kTestRide);
  untilRunning();
  auto* throttle = engine.scene()->find("accelBtn")->getComponent<engine::UiButton>();
  input.pressKey("up");
  engine.frame(kFrame);
  ASSERT_TRUE(throttle->pressed());
  tap("escape", InputDevice::Keys);
  engine.frame(kFrame);
  EXPECT_EQ(phase(), RacePhase::kPaused);
  EXPECT_FALSE(throttle->pressed()) << "the held key lets go under the panel";
  tap("return", InputDevice::Keys);  // Resume
  EXPECT_EQ(phase(), RacePhase::kResuming);
  engine.frame(kFrame);
  EXPECT_TRUE(throttle->pressed()) << "still held: it takes hold again";
  input.releaseKey("up");
}

}  // namespace
}  // namespace scenario
