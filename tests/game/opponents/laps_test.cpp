// Waypoints covered, laps, and the lap times and championship totals left in the store;
// the lanes the craft drifts between.
#include <cmath>
#include <set>

#include "engine/core/game_object.h"
#include "game/state/vocabulary.h"
#include "tests/game/opponents/opponent_fixture.h"

namespace opponents_test {
namespace {

namespace mode = game::mode;
namespace keys = game::keys;

// Moves a rider from waypoint to waypoint and checks the lap count and what each closed lap writes
// to the store. `start` prepares the store and launches the rider, and the fixture's ride helpers
// then carry it round. What gets written depends on the race mode, the stored lap count and
// whether the rider is a racer or the player's copy. The last test leaves laps aside and follows
// the craft's sideways drift.
class Laps : public OpponentFixture {
 protected:
  void start(std::string_view raceMode, int laps) {
    setUp(raceMode, "Medium", laps);
    load([&](engine::Scene& s) { rider = addRider(s, 0); });
    rider.ai->playSlowRun();
  }
  game::RiderFloatKey record(std::string_view raceMode) const {
    return game::recordKey("Anderson", raceMode, kScene);
  }

  content::OpponentParts rider;
};

TEST_F(Laps, WaypointsCoveredCountOnAcrossTheLap) {
  start(mode::kQuickRace, 3);
  // The course has four waypoints, so this is one full lap.
  for (int k = 0; k < 4; ++k) rideTo(rider, k);
  EXPECT_EQ(rider.ai->wps_covered, 4);
  EXPECT_EQ(rider.ai->curr_lap, 2);  // closed in the step after the last waypoint
  rideTo(rider, 0);
  // The count goes on from 4 to 5 instead of starting again with the lap.
  EXPECT_EQ(rider.ai->wps_covered, 5);
  // Waypoint 1 lies at z = 100 and is reached from within 15: z = 84.9 is just outside, z = 85.1
  // just inside.
  rider.root->transform().setPosition({0.f, 0.f, 100.f - 15.1f});
  frames(1);
  EXPECT_EQ(rider.ai->wps_covered, 5);  // not quite in reach of waypoint 1
  rider.root->transform().setPosition({0.f, 0.f, 100.f - 14.9f});
  frames(1);
  EXPECT_EQ(rider.ai->wps_covered, 6);
}

TEST_F(Laps, AQuickRaceKeepsTheTimeAtTheLastLapAndLaterLapsRecordNothing) {
  start(mode::kQuickRace, 2);
  rideLap(rider);
  const float firstLap = storedFloat(record(mode::kQuickRace));
  EXPECT_GT(firstLap, 0.f);
  // Extra time on the water sets the finish clearly apart from the first lap's time.
  run(3.f);
  rideLap(rider);
  const float finish = storedFloat(record(mode::kQuickRace));
  EXPECT_NEAR(finish, rider.ai->timer - kFrame, 1e-4f);  // written a frame ago
  rideLap(rider);                                        // lap 3 of 2
  EXPECT_EQ(storedFloat(record(mode::kQuickRace)), finish);
  EXPECT_FALSE(store->hasKey(game::totalTimeKey("Anderson").name));
}

TEST_F(Laps, AStoredTimeOnlyGrows) {
  // Stored before the race and far longer than two laps take, so the shorter finish must not
  // replace it.
  game::set(*store, record(mode::kQuickRace), 999.f);
  start(mode::kQuickRace, 2);
  rideLap(rider);
  rideLap(rider);
  EXPECT_EQ(storedFloat(record(mode::kQuickRace)), 999.f);
}

TEST_F(Laps, AChampionshipRaceAddsTheRaceTimeAndALapAtEveryLapUpToTheLast) {
  // Starting from 3 shows that laps are added to the stored count: two laps make 5, and the third
  // is past the race's end.
  game::set(*store, game::finishLinesKey("Anderson"), 3);
  start(mode::kChampionShip, 2);
  rideLap(rider);
  // The time was written one frame before the timer is read here.
  const float first = rider.ai->timer - kFrame;
  run(2.f);
  rideLap(rider);
  const float second = rider.ai->timer - kFrame;
  rideLap(rider);
  EXPECT_EQ(game::get(*store, game::finishLinesKey("Anderson")), 5);
  // The timer runs on through the race, so the second time includes the first: laps closed at 10 s
  // and 22 s would total 32, while the record below holds 22.
  EXPECT_NEAR(storedFloat(game::totalTimeKey("Anderson")), first + second, 1e-3f);
  EXPECT_NEAR(storedFloat(record(mode::kChampionShip)), second, 1e-4f);
}

TEST_F(Laps, NothingIsWrittenInTimeAttackOrWithoutAStoredLapCount) {
  for (const bool timeAttack : {true, false}) {
    const std::string_view raceMode = timeAttack ? mode::kTimeAttack : mode::kChampionShip;
    SCOPED_TRACE(std::string(raceMode));
    store = engine::SaveStore::openInMemory();
    // The engine holds a plain pointer to the store, so the new one has to be provided again
    // before the scene loads.
    engine.services().provide<engine::SaveStore>(store.get());
    game::set(*store, keys::ModeSel, raceMode);
    game::set(*store, keys::DifficultySel, game::difficulty::kEasy);
    if (timeAttack) game::set(*store, keys::Laps, 2);  // else "Laps" stays absent
    load([&](engine::Scene& s) { rider = addRider(s, 0); });
    rider.ai->playSlowRun();
    rideLap(rider);
    rideLap(rider);
    // The laps were closed, so the missing keys below are not for want of laps.
    EXPECT_EQ(rider.ai->curr_lap, 3);
    EXPECT_FALSE(store->hasKey(record(raceMode).name));
    EXPECT_FALSE(store->hasKey(game::totalTimeKey("Anderson").name));
    EXPECT_FALSE(store->hasKey(game::finishLinesKey("Anderson").name));
  }
}

TEST_F(Laps, TheCopyLapsWithoutWritingATime) {
  setUp(mode::kQuickRace, "Easy", 2);
  content::OpponentParts copy;
  load([&](engine::Scene& s) {
    content::OpponentSetup setup;
    setup.waypoints = waypoints;
    setup.position = {0.f, 0.f, -500.f};
    // The copy comes from its own builder and is switched on by hand, but laps like any other
    // rider.
    copy = content::buildPlayerCopy(s, 0, 0, setup);
    copy.root->setActive(true);
  });
  rideLap(copy);
  rideLap(copy);
  EXPECT_EQ(copy.ai->curr_lap, 3);
  EXPECT_FALSE(store->hasKey(game::recordKey("playerCopy", mode::kQuickRace, kScene).name));
}

TEST_F(Laps, TheCraftDriftsToANewLaneEveryTenSecondsFromFourSecondsIn) {
  start(mode::kQuickRace, 3);
  rider.ai->extreme_left = -3;
  rider.ai->extreme_right = 3;
  run(3.9f);
  // 5 is outside the lanes 0 to 2, so no lane has been chosen yet.
  EXPECT_EQ(rider.ai->driveLane, 5);
  EXPECT_EQ(rider.bike->transform().localPosition().x, 0.f);
  run(0.2f);
  const int lane = rider.ai->driveLane;
  ASSERT_GE(lane, 0);
  ASSERT_LE(lane, 2);
  const float target = lane == 0 ? -3.f : (lane == 1 ? 3.f : 0.f);
  const float height = rider.bike->transform().localPosition().y;
  // Ends at about 9 s, before the next choice at 14 s, so the target stays the same.
  run(5.f);
  const engine::Vec3 p = rider.bike->transform().localPosition();
  // The craft closes in at a rate of 0.08 a second: after 5 s it has covered 1 - exp(-0.4), about
  // 0.33 of the way, or 0.99 of 3.
  EXPECT_NEAR(p.x, target * (1.f - std::exp(-0.08f * 5.f)), 0.05f);
  EXPECT_EQ(p.y, height);
  EXPECT_EQ(p.z, 0.f);
  std::set<int> lanes;
  // Each 10 s brings one new choice, and thirty are enough to expect every lane to turn up.
  for (int i = 0; i < 30; ++i) {
    run(10.f);
    lanes.insert(rider.ai->driveLane);
  }
  EXPECT_EQ(lanes, (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace opponents_test
