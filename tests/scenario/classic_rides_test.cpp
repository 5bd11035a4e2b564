// The classic rides as a player meets them, headless: each of the five scenes raced to its
// finish by the second rider's autopilot through the craft's pedals and tilt, the riders
// held on the grid and let go with the player, the grid place and the laps shown, the
// classic kit's one "RaceFinished"; the wrong-way sign; and each scene by the automation
// protocol, from the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/scenes/race_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/smoothing.h"
#include "engine/input/bindings.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/classic/player_pos_gui.h"
#include "game/facts/scenes.h"
#include "game/second_autopilot/second_autopilot.h"
#include "game/second_race/classic_finish.h"
#include "game/second_race/second_race_flow.h"
#include "tests/app/run_game.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

struct RideRow {
  const char* scene;
  const char* gridPlace;  // "" on the classic circuit, which shows the kit's place instead
};
const RideRow kRides[] = {
    {"Level_1", "3"}, {"Level_2", "4"}, {"Level_3", "2"}, {"Level_4", "5"}, {"ClassicCircuit", ""}};

class ClassicRide : public ScenarioFixture, public ::testing::WithParamInterface<RideRow> {
 protected:
  ClassicRide() : autopilot(input) {
    engine.onFrameBegin([this](engine::Engine& e) {
      if (riding && e.scene()) autopilot.drive(*e.scene());
    });
  }
  void load(const char* scene, int laps) {
    game::set(*store, game::keys::Laps, laps);
    ASSERT_TRUE(engine.loadSceneNow(scene));
  }
  std::string textOf(std::string_view name) {
    engine::GameObject* o = object(name);
    auto* t = o ? o->getComponent<engine::UiText>() : nullptr;
    return t ? std::string(t->text()) : "<none>";
  }
  engine::Vec3 at(std::string_view name) { return object(name)->transform().position(); }

  game::SecondAutopilot autopilot;
  bool riding = true;
};

TEST_P(ClassicRide, IsRiddenFromTheGridToTheFinish) {
  const RideRow& row = GetParam();
  load(row.scene, 1);
  run(kFrame);
  game::SecondRaceFlow* flow = game::SecondRaceFlow::instance.get();
  ASSERT_NE(flow, nullptr);

  // On the grid: the riders roll up to their slots and wait, and so does the player with
  // the gas held; the countdown runs.
  run(2.2f - kFrame);
  const engine::Vec3 rider = at("Rider 1"), player = at("PlayerRide");
  EXPECT_EQ(textOf("countdownText"), "1");
  run(0.6f);
  EXPECT_LT(glm::distance(at("Rider 1"), rider), 0.01f);
  EXPECT_LT(glm::distance(at("PlayerRide"), player), 0.01f);
  if (*row.gridPlace) {
    EXPECT_EQ(textOf("playerPos"), row.gridPlace);
    EXPECT_EQ(textOf("raceNum"), "1");
  }
  // Let go together.
  run(1.5f);
  EXPECT_EQ(flow->phase(), game::SecondRaceFlow::Phase::kRacing);
  EXPECT_GT(glm::distance(at("Rider 1"), rider), 3.f);
  EXPECT_GT(glm::distance(at("PlayerRide"), player), 3.f);
  if (*row.gridPlace) {
    EXPECT_EQ(textOf("currentLapText"), "1");
  } else {
    EXPECT_EQ(textOf("lapDisplay"), "1/1");
  }

  for (int s = 0; s < 240 && flow->phase() != game::SecondRaceFlow::Phase::kFinished; ++s) run(1.f);
  ASSERT_EQ(flow->phase(), game::SecondRaceFlow::Phase::kFinished) << row.scene;
  EXPECT_TRUE(object("finishPanel")->activeInHierarchy());
  EXPECT_FALSE(object("control")->activeInHierarchy());
  const int place = flow->finishingPlace();
  EXPECT_GE(place, 1);
  EXPECT_LE(place, 6);
  EXPECT_NE(textOf("finishPlace"), "");
  if (!*row.gridPlace) {
    run(2.f);
    EXPECT_EQ(textOf("lapDisplay"), "Finished");
    EXPECT_EQ(object("RaceEnd")->getComponent<game::ClassicFinish>()->announcements, 1);
    EXPECT_FALSE(object("PlayerRide")->getComponent<game::player_pos_gui>()->showgui);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRide, ClassicRide, ::testing::ValuesIn(kRides),
                         [](const auto& info) { return std::string(info.param.scene); });

// Turned round once the field has gone, the craft is told it rides the wrong way.
TEST_F(ClassicRide, TurnedRoundTheCraftIsShownTheWrongWay) {
  load(game::scene::kLevel1, 2);
  run(10.f);
  EXPECT_FALSE(object("wrongWay")->activeInHierarchy());
  riding = false;  // the gas stays held
  engine::Transform& craft = object("PlayerRide")->transform();
  craft.setEulerAngles({0.f, craft.eulerAngles().y + 180.f, 0.f});
  input.setAcceleration({0.f, -1.f, 0.f});
  bool shown = false;
  for (int i = 0; i < 240 && !shown; ++i) {
    run(1.f / 60.f);
    shown = object("wrongWay")->activeInHierarchy();
  }
  EXPECT_TRUE(shown);
}

// Steer left rebound to a letter: held on a desktop (no tilt of its own), it tilts the
// craft left as the stick would; the arrows' stand-in tilt is not what turns it.
TEST_F(ClassicRide, TheReboundSteerKeyTiltsTheCraft) {
  static engine::Bindings bindings;  // outlives the engine, as the app's does
  content::defineDriveBindings(bindings);
  ASSERT_TRUE(bindings.bind("steer_left", "q"));
  engine.services().provide<engine::Bindings>(&bindings);
  riding = false;
  input.setAcceleration({0.f, -1.f, 0.f});
  load(game::scene::kLevel1, 1);
  input.pressKey("up");  // the gas, held through the countdown
  run(7.f);
  engine::Transform& craft = object("PlayerRide")->transform();
  const float before = craft.eulerAngles().y;
  input.pressKey("q");
  run(1.5f);
  input.releaseKey("q");
  const float turned = engine::deltaAngle(before, craft.eulerAngles().y);
  EXPECT_LT(turned, -10.f) << "a left turn turns the heading anticlockwise";
  engine.services().provide<engine::Bindings>(nullptr);
}

// On the grid every engine idles; at speed the player's note and the riders' rise with
// it, the riders' quieter than the player's own.
TEST_F(ClassicRide, TheEnginesSingWithTheirSpeed) {
  load(game::scene::kLevel2, 1);
  const auto sound = [this](std::string_view craft, std::string_view path) {
    engine::Transform* t = object(craft)->transform().find(path);
    return t ? t->gameObject().getComponent<engine::AudioSource>() : nullptr;
  };
  engine::AudioSource* mine = sound("PlayerRide", "bike/EngineSound");
  engine::AudioSource* theirs = sound("Rider 1", "Bike/EngineSound");
  ASSERT_TRUE(mine && theirs);
  run(1.f);
  const float idle = mine->pitch(), riderIdle = theirs->pitch();
  run(14.f);
  EXPECT_GT(mine->pitch(), idle + 0.4f);
  EXPECT_GT(theirs->pitch(), riderIdle + 0.2f);
  EXPECT_LT(theirs->volume(), mine->volume());
  EXPECT_TRUE(mine->isPlaying());
}

// The place picture's pixels follow the window: the same share of a small window and of
// a big one, not the same pixels.
TEST_F(ClassicRide, ThePlacePictureScalesWithTheWindow) {
  engine::Screen screen;
  engine.services().provide<engine::Screen>(&screen);
  float widthShare[2] = {};
  const int widths[2] = {640, 1920};
  for (int i = 0; i < 2; ++i) {
    screen.width = widths[i];
    screen.height = widths[i] * 9 / 16;
    load(game::scene::kClassicCircuit, 1);
    run(0.5f);
    const auto* gui = object("PlayerRide")->getComponent<game::player_pos_gui>();
    ASSERT_NE(gui, nullptr);
    widthShare[i] = float(gui->position_width) / float(screen.width);
    EXPECT_GT(gui->position_x, 0);
    EXPECT_LT(gui->position_y, screen.height / 4);
  }
  EXPECT_NEAR(widthShare[0], widthShare[1], 0.01f);
  EXPECT_NEAR(widthShare[1], 192.f / 1280.f, 0.01f);
  engine.unloadScene();
  engine.services().provide<engine::Screen>(nullptr);
}

// The back key and the pause key pause and resume, as in the main races; the pause's
// menu button leaves.
TEST_F(ClassicRide, BackKeyPausesAndResumesAndTheMenuButtonLeaves) {
  load(game::scene::kLevel2, 1);
  run(4.f);
  const auto tapBack = [this] {
    input.pressKey("escape");
    engine.frame(kFrame);
    input.releaseKey("escape");
    engine.frame(kFrame);
  };
  tapBack();
  EXPECT_TRUE(object("pausePanel")->activeInHierarchy());
  EXPECT_EQ(engine.time().timeScale(), 0.f);
  EXPECT_EQ(audio.masterVolume(), 0.f);
  // The race's pause key, as bound, resumes as well.
  input.pressKey("p");
  engine.frame(kFrame);
  input.releaseKey("p");
  engine.frame(kFrame);
  EXPECT_FALSE(object("pausePanel")->activeInHierarchy());
  EXPECT_EQ(engine.time().timeScale(), 1.f);
  EXPECT_EQ(audio.masterVolume(), 1.f);
  tapBack();
  object("menuBtn")->getComponent<engine::UiButton>()->click();
  engine.frame(kFrame);
  engine.frame(kFrame);
  EXPECT_EQ(engine.scene()->name(), game::scene::kMainMenu);
  EXPECT_EQ(engine.time().timeScale(), 1.f);
}

// The tester's way in: each ride raced to its finish through the automation protocol,
// ridden by --autopilot between the session's commands.
TEST(ClassicRideByAutomation, EveryRideFinishes) {
  namespace fs = std::filesystem;
  for (const RideRow& row : kRides) {
    const fs::path dir = fs::temp_directory_path() /
                         ("spindrift-classic-" + std::to_string(::getpid()) + "-" + row.scene);
    fs::remove_all(dir);
    const std::string script =
        std::string("{\"cmd\":\"store.set\",\"key\":\"Laps\",\"kind\":\"int\",\"value\":1}\n") +
        "{\"cmd\":\"load\",\"scene\":\"" + row.scene + "\"}\n" +
        "{\"cmd\":\"seconds\",\"s\":150}\n" + "{\"cmd\":\"objects\",\"name\":\"finishPanel\"}\n" +
        "{\"cmd\":\"text\",\"object\":\"finishPlace\"}\n";
    const auto r = test::runGame("--headless --automation --autopilot --seed 3", dir, script);
    EXPECT_EQ(r.status, 0) << row.scene << r.output;
    EXPECT_NE(r.output.find("\"active\":true,\"activeSelf\":true,\"name\":\"finishPanel\""),
              std::string::npos)
        << row.scene << "\n"
        << r.output;
    fs::remove_all(dir);
  }
}

// Headless, the autopilot's run ends at the finish and says the place.
TEST(ClassicRideByAutomation, TheHeadlessAutopilotEndsAtTheFinishWithThePlace) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("spindrift-classic-autopilot-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const auto r = test::runGame("--headless --autopilot --scene ClassicCircuit --laps 1", dir);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output.rfind("place ", 0), 0u) << r.output;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace scenario
