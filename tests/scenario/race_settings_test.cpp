// The installation's settings in a race: a pause key of the player's own pauses and resumes
// beside the back key, the pause panel names the keys actually bound for the device used
// last, and the colour-blind-safe markers tell the mini-map's riders apart without colour.
#include <string>

#include "content/scenes/race_player.h"
#include "engine/core/display_settings.h"
#include "engine/input/bindings.h"
#include "engine/ui/ui_text.h"
#include "game/race/game_controller.h"
#include "game/state/vocabulary.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

using engine::InputDevice;
using game::RacePhase;

class RaceSettings : public ScenarioFixture {
 protected:
  RaceSettings() {
    content::defineDriveBindings(bindings);
    engine.services().provide<engine::Bindings>(&bindings);
    engine.services().provide<engine::DisplaySettings>(&display);
  }
  ~RaceSettings() override {
    engine.unloadScene();
    engine.services().provide<engine::Bindings>(nullptr);
    engine.services().provide<engine::DisplaySettings>(nullptr);
  }
  // The line with its no-break spaces read as spaces.
  std::string hint() {
    std::string text = object("keysHint")->getComponent<engine::UiText>()->text();
    for (std::size_t at; (at = text.find("\xC2\xA0")) != std::string::npos;)
      text.replace(at, 2, " ");
    return text;
  }
  int count(std::string_view name) {
    int n = 0;
    for (const auto& o : engine.scene()->objects()) n += o->name() == name;
    return n;
  }

  engine::Bindings bindings;
  engine::DisplaySettings display;
};

TEST_F(RaceSettings, ABoundPauseKeyPausesBesideEscapeAndThePanelNamesTheBoundKeys) {
  bindings.bind("pause", "k");
  bindings.bind("throttle", "i");
  startRace("GamePlay", game::mode::kTestRide);
  untilRunning();
  tap("k", InputDevice::Keys);
  ASSERT_EQ(phase(), RacePhase::kPaused);
  const std::string keys = hint();
  EXPECT_NE(keys.find("I Throttle"), std::string::npos) << keys;
  EXPECT_EQ(keys.find("W Throttle"), std::string::npos) << keys;  // rebound away
  EXPECT_NE(keys.find("Esc/K Pause"), std::string::npos) << keys;
  EXPECT_NE(keys.find("Space Hand brake"), std::string::npos) << keys;
  EXPECT_EQ(keys.find("RT"), std::string::npos) << "no gamepad buttons after the keyboard";
  tap("k", InputDevice::Keys);
  EXPECT_EQ(phase(), RacePhase::kResuming);
  untilRunning();  // the resume countdown runs on real time
  // The back key still pauses, here from a gamepad's Start, and the line turns to the pad's.
  tap("escape", InputDevice::Gamepad);
  ASSERT_EQ(phase(), RacePhase::kPaused);
  const std::string pad = hint();
  EXPECT_NE(pad.find("RT Throttle"), std::string::npos) << pad;
  EXPECT_NE(pad.find("X Stunt"), std::string::npos) << pad;
  EXPECT_NE(pad.find("Start Pause"), std::string::npos) << pad;
  EXPECT_EQ(pad.find("Space"), std::string::npos) << "no keyboard keys after the gamepad";
}

TEST_F(RaceSettings, ColourBlindMarkersGiveThePlayerADiamondAndEachRiderItsInitial) {
  for (const bool safe : {false, true}) {
    SCOPED_TRACE(safe);
    display.colourBlindMarkers = safe;
    game::set(*store, game::keys::Opponents, 3);
    startRace("GamePlay", game::mode::kQuickRace);
    run(1.f);
    // The player and the player's copy take the diamond; every rider a lettered square.
    EXPECT_EQ(count("mapDiamond"), safe ? 2 : 0);
    int letters = 0;
    for (const auto& o : engine.scene()->objects()) {
      if (o->name() != "mapLetter" || !o->activeInHierarchy()) continue;
      ++letters;
      const std::string letter = o->getComponent<engine::UiText>()->text();
      EXPECT_EQ(letter.size(), 1u);
      EXPECT_TRUE(letter[0] >= 'A' && letter[0] <= 'Z') << letter;
    }
    EXPECT_EQ(letters, safe ? 3 : 0);
  }
}

}  // namespace
}  // namespace scenario
