// Riders on a real nav mesh: launched the way the race flow launches them, they lap a
// ring lake headless; and the field of eleven the race scenes carry.
#include <algorithm>
#include <set>
#include <utility>

#include "content/scenes/race_scene.h"
#include "content/scenes/race_track.h"
#include "content/tracks/track_layout.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_world.h"
#include "game/opponents/opp_collision_detection.h"
#include "game/opponents/rider_recovery.h"
#include "game/state/vocabulary.h"
#include "game/tracking/opponent_racer.h"
#include "tests/game/opponents/opponent_fixture.h"

namespace opponents_test {
namespace {

namespace mode = game::mode;

constexpr float kInner = 80.f, kOuter = 120.f, kRing = 100.f;

class Course : public OpponentFixture {
 protected:
  void SetUp() override {
    ringRadius = kRing;
    waypointNames.assign(24, "right_turn");  // clockwise round the island
    waypointNames.front() = "WaypointStart";
    waypointNames.back() = "WaypointEnd";
    for (int k : {6, 7, 8}) waypointNames[std::size_t(k)] = "Waypoint";
  }
  void loadLake(int riders) {
    load([&, riders](engine::Scene& s) {
      s.createObject("Lake").addComponent<engine::NavSurface>().mesh =
          test::ringLake(kInner, kOuter);
      // Side by side on the start line, facing along the course.
      for (int i = 0; i < riders; ++i)
        field.push_back(addRider(s, i, {-8.f + 6.f * float(i), 0.f, kRing - 4.f}));
    });
  }
  static float radiusOf(const engine::Vec3& p) { return glm::length(engine::Vec2(p.x, p.z)); }

  std::vector<content::OpponentParts> field;
};

TEST_F(Course, LaunchedRidersLapTheLakeOnTheMeshAndLeaveTheirTimes) {
  setUp(mode::kQuickRace, "Easy", 2);
  loadLake(1);
  const content::OpponentParts& rider = field[0];
  const engine::Vec3 grid = rider.root->transform().position();
  run(2.f);  // waiting: the path is planned, but nobody moves
  EXPECT_TRUE(rider.agent->hasDestination());
  EXPECT_LT(glm::distance(rider.root->transform().position(), grid), 0.5f);

  // The race flow reaches riders only through what a racer offers.
  auto* racer = rider.root->getComponentInChildren<game::OpponentRacer>(true);
  ASSERT_NE(racer, nullptr);
  racer->playSlowRun();
  int last = 0;
  bool steady = true, onWater = true;
  for (int step = 0; step < 120 * 50 && rider.ai->curr_lap < 3; ++step) {
    frames(1);
    steady = steady && rider.ai->wps_covered >= last;
    last = rider.ai->wps_covered;
    const float r = radiusOf(rider.root->transform().position());
    onWater = onWater && r > kInner && r < kOuter;
  }
  EXPECT_TRUE(steady);
  EXPECT_TRUE(onWater);
  ASSERT_EQ(rider.ai->curr_lap, 3) << "stuck at waypoint " << rider.ai->cur_wp;
  EXPECT_EQ(racer->wpsCovered(), 48);
  const float finish = storedFloat(game::recordKey("Anderson", mode::kQuickRace, kScene));
  EXPECT_NEAR(finish, rider.ai->timer - kFrame, 1e-4f);
  EXPECT_GT(finish, 20.f);  // two laps of 630 m at no more than 38 m/s
}

// A rider held where it is (wedged in a bunch) is put back at the last waypoint it passed,
// facing the next, and rides on from there; a rider waiting on the grid is left alone.
TEST_F(Course, AStalledRiderIsPutBackAtItsLastWaypointAndRidesOn) {
  setUp(mode::kQuickRace, "Easy", 2);
  loadLake(1);
  const content::OpponentParts& rider = field[0];
  run(game::RiderRecovery::kStallSeconds + 1.f);
  EXPECT_EQ(rider.recovery->resets, 0) << "on the grid, waiting";
  rider.ai->playSlowRun();
  while (rider.ai->cur_wp < 6) frames(1);
  const engine::Vec3 held = rider.root->transform().position() + engine::Vec3(4.f, 0.f, 0.f);
  float waited = 0.f;
  int passed = 0;
  for (; rider.recovery->resets == 0 && waited < game::RiderRecovery::kStallSeconds + 1.f;
       waited += kFrame) {
    rider.root->transform().setPosition(held);
    passed = rider.ai->cur_wp - 1;
    frames(1);
  }
  ASSERT_EQ(rider.recovery->resets, 1);
  EXPECT_GT(waited, game::RiderRecovery::kStallSeconds - 0.1f);
  const engine::Vec3 at = waypointAt(passed), next = waypointAt(passed + 1);
  const engine::Vec3 p = rider.root->transform().position();
  EXPECT_LT(glm::distance(engine::Vec2(p.x, p.z), engine::Vec2(at.x, at.z)), 1.f);
  EXPECT_GT(glm::dot(rider.root->transform().forward(), glm::normalize(next - at)), 0.99f);
  run(3.f);
  EXPECT_GT(rider.ai->cur_wp, passed + 1) << "rides on";
}

// The whole field on a real track, ramps included: nobody is left stuck on a bank, a ramp
// or a waypoint out of reach.
class RealTrack : public OpponentFixture {};

TEST_F(RealTrack, EveryRiderOfTheFieldCompletesALapOfTheFirstTrack) {
  setUp(mode::kQuickRace, "Hard", 3);
  const auto layout = content::trackLayout("First");
  std::vector<content::OpponentParts> field;
  engine.scenes().add(kScene, [&](engine::Scene& s) {
    field =
        content::buildOpponentField(s, *layout, *content::buildTrackObjects(s, *layout).waypoints);
  });
  ASSERT_TRUE(engine.loadSceneNow(kScene));
  ASSERT_FALSE(layout->ramps.empty());
  for (auto& rider : field) rider.root->setActive(true);
  frames(1);
  for (auto& rider : field) rider.ai->playSlowRun();
  const auto allLapped = [&] {
    return std::all_of(field.begin(), field.end(),
                       [](const content::OpponentParts& r) { return r.ai->curr_lap > 1; });
  };
  for (int step = 0; step < 90 * 50 && !allLapped(); ++step) frames(1);
  for (auto& rider : field)
    EXPECT_GT(rider.ai->curr_lap, 1) << rider.root->name() << " at waypoint " << rider.ai->cur_wp;
  EXPECT_TRUE(store->hasKey(game::recordKey("Hector", mode::kQuickRace, kScene).name));
}

// A small layout of the grid only, for the field builder.
content::TrackLayout gridLayout() {
  content::TrackLayout layout;
  for (int i = 0; i < content::kGridSlots; ++i)
    layout.grid[std::size_t(i)] = {{6.f * float(i % 4), 0.f, -8.f * float(i / 4)}, 90.f};
  layout.tuning.opponentLane = 3.f;
  return layout;
}

class Field : public OpponentFixture {};

TEST_F(Field, IsElevenHiddenRidersNamedFlaggedAndDressedApart) {
  const content::TrackLayout layout = gridLayout();
  std::vector<content::OpponentParts> built;
  load([&](engine::Scene& s) { built = content::buildOpponentField(s, layout, *waypoints); });
  ASSERT_EQ(built.size(), 11u);
  const std::pair<const char*, int> flags[] = {
      {"Anderson", 0}, {"Jessy", 1}, {"Stark", 7},  {"Peter", 10}, {"Elliot", 6}, {"Rock", 9},
      {"Clark", 3},    {"Aaron", 2}, {"Sammy", 11}, {"Edward", 4}, {"Hector", 5}};
  std::set<std::pair<int, int>> looks;
  for (int i = 0; i < 11; ++i) {
    const content::OpponentParts& rider = built[std::size_t(i)];
    SCOPED_TRACE(flags[i].first);
    EXPECT_EQ(rider.root->name(), flags[i].first);
    EXPECT_EQ(content::riderTable()[std::size_t(i)].flag, flags[i].second);
    EXPECT_FALSE(rider.root->activeSelf());
    EXPECT_EQ(rider.root->transform().position(), layout.grid[std::size_t(i + 1)].position);
    // The name tag and the race positions look under the root's first child.
    EXPECT_EQ(&rider.root->transform().child(0).gameObject(), rider.bike);
    EXPECT_EQ(rider.bike->tag(), "OpponentBike");
    EXPECT_NE(rider.bike->getComponent<game::OppCollisionDetection>(), nullptr);
    EXPECT_EQ(rider.ai->level_wps, 4);
    EXPECT_EQ(rider.ai->extreme_left, -3);
    EXPECT_EQ(rider.ai->extreme_right, 3);
    EXPECT_EQ(rider.agent->speed, 0.f);
    const content::RiderLook look = content::riderLook(i);
    looks.insert({look.paint, look.outfit});
  }
  EXPECT_EQ(looks.size(), 11u);
}

}  // namespace
}  // namespace opponents_test
