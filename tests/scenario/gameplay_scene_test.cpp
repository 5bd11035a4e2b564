// The race scene "GamePlay" as the game builds it from the first track's data: what the
// race flow and the riders expect to find in it, and the flow running in it.
#include "content/scenes/race_scene.h"
#include "content/tracks/track_layout.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/race/for_anim.h"
#include "game/race/game_controller.h"
#include "game/state/vocabulary.h"
#include "game/tracking/bike_auto_move.h"
#include "game/tracking/pos_calculator.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

namespace mode = game::mode;

class GamePlayScene : public ScenarioFixture {};

// The expected numbers come from the same track layout the scene is built from, so a change to the
// track data needs no change here. The ASSERTs guard pointers and counts that later lines rely on;
// the EXPECTs let the remaining checks run after a failure.
TEST_F(GamePlayScene, CarriesTheTrackTheRidersAndTheRaceFlow) {
  startRace("GamePlay", mode::kTestRide);
  const auto layout = content::trackLayout("First");

  engine::GameObject* waypoints = object(content::kWaypointParentName);
  ASSERT_NE(waypoints, nullptr);
  ASSERT_EQ(waypoints->transform().childCount(), int(layout->waypoints.size()));
  EXPECT_GT(waypoints->transform().childCount(), 50);
  EXPECT_EQ(waypoints->transform().child(0).gameObject().name(), layout->waypoints[0].name);
  EXPECT_EQ(engine.scene()->findAllWithTag("ramp").size(), layout->ramps.size());
  EXPECT_NE(engine.scene()->findWithTag("Grass"), nullptr);
  EXPECT_NE(engine.scene()->findWithTag("Water"), nullptr);

  engine::GameObject* player = engine.scene()->findWithTag("Player");
  ASSERT_NE(player, nullptr);
  auto* tracker = player->getComponent<game::BikeAutoMove>();
  ASSERT_NE(tracker, nullptr);
  // The tracker must hold the very object found by name above, not merely some parent with
  // waypoints under it.
  EXPECT_EQ(tracker->waypoint_parent.get(), waypoints);

  auto* race = engine.scene()->findObjectOfType<game::GameController>();
  ASSERT_NE(race, nullptr);
  // The list holds addresses so that the references are checked in place. Its element type is
  // deduced, so it takes only members of one and the same type; a member of another type needs its
  // own check.
  for (const auto* ref :
       {&race->control, &race->pausePanel, &race->compPanel, &race->failPanel, &race->countAtResume,
        &race->timerText, &race->recordText, &race->EliminatedNameText, &race->statPanel,
        &race->playerObject, &race->playerCamera, &race->playerCopyObj, &race->copyCam,
        &race->miniMapCam, &race->nitroBar})
    EXPECT_TRUE(*ref);
  for (const auto& count : race->Count) {
    ASSERT_TRUE(count);
    EXPECT_FALSE(count->getComponent<engine::UiImage>()->sprite.empty());
  }
  EXPECT_TRUE(engine::isWebAddress(race->storePageUrl));
  // The resume countdown: four links ending on "GO".
  engine::GameObject* step = race->countAtResume.get();
  // Three hops from the first link reach the fourth, which must carry the GO name and have no link
  // after it.
  for (int i = 0; i < 3; ++i) step = step->getComponent<game::ForAnim>()->nextGo.get();
  EXPECT_EQ(step->name(), game::ForAnim::kGoName);
  EXPECT_FALSE(step->getComponent<game::ForAnim>()->nextGo);

  // The controls start hidden; the next test finds the moment they appear.
  EXPECT_FALSE(race->control->activeSelf());
}

// The two runs bracket the handover: the controls are still hidden after 5.9 seconds and shown
// after 6.2. No button is clicked on the way, unlike in the Quick Race below.
TEST_F(GamePlayScene, ATestRideCountsDownAndHandsOverTheControls) {
  startRace("GamePlay", mode::kTestRide);
  run(5.9f);
  auto* race = game::GameController::instance.get();
  ASSERT_NE(race, nullptr);
  EXPECT_FALSE(race->control->activeSelf());
  EXPECT_FALSE(race->timerText->transform().parent()->gameObject().activeSelf());
  run(0.3f);
  EXPECT_TRUE(race->control->activeSelf());
  EXPECT_EQ(race->phase(), game::RacePhase::kRunning);
  EXPECT_EQ(game::PosCalculator::instance->allRaceBikes.size(), 1u);
  EXPECT_EQ(race->playerObject->name(), "Guest");
  EXPECT_EQ(object("lapsText")->getComponent<engine::UiText>()->text(), "1/1");
}

// The steps depend on each other's timing: the table is up by 2.1 seconds, the start button can be
// clicked by 3.7, and the pause comes 4.1 seconds after that click.
TEST_F(GamePlayScene, ThePanelButtonsWorkTheRaceFlow) {
  startRace("GamePlay", mode::kQuickRace);
  run(2.1f);
  auto* race = game::GameController::instance.get();
  EXPECT_TRUE(race->statPanel->activeSelf());
  run(1.6f);  // the start button shows once the table has filled
  ASSERT_TRUE(object("startBtn")->getComponent<engine::UiButton>()->click());
  EXPECT_FALSE(race->statPanel->activeSelf());
  run(4.1f);
  ASSERT_TRUE(object("pauseBtn")->getComponent<engine::UiButton>()->click());
  EXPECT_TRUE(race->pausePanel->activeSelf());
  // The count runs over the whole test so far, so this also shows that nothing before the pause
  // made the call.
  EXPECT_EQ(host.countCalls("chaping"), 1);
  ASSERT_TRUE(object("resumeBtn")->getComponent<engine::UiButton>()->click());
  run(4.2f);  // the resume countdown, on real time
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.f);
  EXPECT_EQ(race->phase(), game::RacePhase::kRunning);
  // The race is running again by now, so it is paused a second time before the menu button is
  // clicked.
  ASSERT_TRUE(object("pauseBtn")->getComponent<engine::UiButton>()->click());
  ASSERT_TRUE(object("menuBtn")->getComponent<engine::UiButton>()->click());
  // The scene's name is read only after some frames have run, which gives the change of scene time
  // to happen.
  run(0.1f);
  EXPECT_EQ(engine.scene()->name(), "MainMenu");
}

}  // namespace
}  // namespace scenario
