// The player's lap tracker: waypoints reached, the arming window, the wrong-way sign,
// the finish line and the end of the race.
#include "game/facts/waypoints.h"
#include "game/state/vocabulary.h"
#include "tests/game/race/race_fixture.h"

namespace race_test {
namespace {

namespace mode = game::mode;

class LapTracker : public RaceFixture {
 protected:
  std::string lapText() const { return tracker->curr_lapsText->text(); }
  float record() const {
    return game::get(*store,
                     game::recordKey("Guest", game::get(*store, game::keys::ModeSel), "GamePlay"));
  }
};

TEST_F(LapTracker, AnArmedLapClosesAtTheLastWaypoint) {
  startRace(mode::kTestRide, 0, 2);
  frames(2);
  EXPECT_EQ(lapText(), "1/2");
  rideThrough(1, 59);
  EXPECT_EQ(tracker->cur_wp, 59);
  EXPECT_EQ(tracker->wps_covered, 59);
  EXPECT_FALSE(tracker->lapChecker);
  rideTo(60);
  EXPECT_EQ(lapText(), "2/2");
  EXPECT_FLOAT_EQ(record(), 20.f);  // the race flow stored the first Test Ride record
  EXPECT_TRUE(tracker->lapChecker);
  rideThrough(1, 3);
  EXPECT_EQ(tracker->wps_covered, 63);
  EXPECT_TRUE(positions->showPos);
}

TEST_F(LapTracker, TheLastWaypointBeforeArmingCountsNothing) {
  startRace(mode::kQuickRace, 0, 2);
  rideThrough(1, 10);  // never through 11..14
  rideTo(60);
  rideTo(1);
  EXPECT_EQ(lapText(), "1/2");
  EXPECT_TRUE(tracker->lapChecker);
  EXPECT_EQ(tracker->wps_covered, 1);
  EXPECT_FALSE(store->hasKey("GuestQuick RaceGamePlay"));
}

TEST_F(LapTracker, DrivingBackBlinksTheWrongWaySignAndDisarmsTheLap) {
  startRace(mode::kQuickRace, 0, 2);
  rideThrough(1, 20);
  run(1.f);  // a check sees the craft going forwards
  EXPECT_FALSE(tracker->wrongWayObj->activeSelf());
  ASSERT_FALSE(tracker->lapChecker);
  rideTo(19);
  run(1.f);
  EXPECT_TRUE(tracker->wrongWayObj->activeSelf());
  EXPECT_TRUE(tracker->lapChecker);
  rideTo(18);
  run(1.f);
  EXPECT_FALSE(tracker->wrongWayObj->activeSelf());  // shown a second, hidden the next
  rideTo(60);                                        // not armed any more
  rideTo(1);
  EXPECT_EQ(lapText(), "1/2");
}

TEST_F(LapTracker, TheLastLapShowsTheFinishLineThenEndsTheRace) {
  startRace(mode::kQuickRace, 0, 2);
  rideThrough(1, 60);
  ASSERT_EQ(lapText(), "2/2");
  rideThrough(1, 10);
  EXPECT_FALSE(tracker->finishLine->activeSelf());  // 60 - 50 < k < 60 - 20
  rideTo(11);
  EXPECT_TRUE(tracker->finishLine->activeSelf());
  rideThrough(12, 60);
  EXPECT_TRUE(race->isComplete);
  EXPECT_TRUE(statPanel->activeSelf());
  EXPECT_FALSE(control->activeSelf());
  const int covered = tracker->wps_covered;
  rideThrough(1, 3);  // nothing is tracked once the race is complete
  EXPECT_EQ(tracker->wps_covered, covered);
}

TEST_F(LapTracker, TimeAttackLapsGoOnPastTheLapCount) {
  startRace(mode::kTimeAttack, 0, 1);
  run(6.2f);
  rideThrough(1, 60);
  EXPECT_EQ(lapText(), "2/1");
  EXPECT_FALSE(race->isComplete);
  // Every lap reset the countdown, so the player (alone, hence last) was eliminated.
  EXPECT_EQ(textOf(eliminatedLabel), "You Are Eliminated...");
}

TEST_F(LapTracker, WithNoWaypointsNothingIsEverReached) {
  options.waypoints = 0;
  startRace(mode::kQuickRace, 0, 1);
  player->transform().setPosition({0.f, 0.f, 0.f});
  run(1.f);
  EXPECT_EQ(tracker->total_wps, 0);
  EXPECT_EQ(tracker->wps_covered, 0);
  EXPECT_FALSE(race->isComplete);
}

// Far waypoints are looked at again only once the craft could have come near, so one
// that moves, or a craft that is put somewhere else, must still count at once; one just
// outside the reach never does.
TEST_F(LapTracker, WaypointsCountTheStepTheCraftIsNearWhateverMoved) {
  startRace(mode::kQuickRace, 0, 2);
  rideTo(5);
  ASSERT_EQ(tracker->cur_wp, 5);
  auto& ring = waypoints->transform();
  const engine::Vec3 craftAt = player->transform().position();

  ring.child(8).setPosition(craftAt + engine::Vec3(3.f, 0.f, 0.f));  // one waypoint moves
  frames(2);
  EXPECT_EQ(tracker->cur_wp, 9);

  // The whole ring moves under the craft: waypoint 20 comes to it.
  ring.setPosition(ring.position() + craftAt - waypointPosition(20));
  frames(2);
  EXPECT_EQ(tracker->cur_wp, 20);

  // Taken to waypoint 30 and on, a little at a time, to just outside the reach of 31.
  ring.setPosition(engine::Vec3(0.f));
  rideTo(30);
  const engine::Vec3 from = waypointPosition(30), to = waypointPosition(31);
  const engine::Vec3 edge = to + glm::normalize(from - to) * (game::waypoint::kReach + 0.01f);
  for (int i = 1; i <= 20; ++i) {
    player->transform().setPosition(glm::mix(from, edge, float(i) / 20.f));
    frames(1);
  }
  EXPECT_EQ(tracker->cur_wp, 30);
  player->transform().setPosition(to);
  frames(2);
  EXPECT_EQ(tracker->cur_wp, 31);
}

}  // namespace
}  // namespace race_test
