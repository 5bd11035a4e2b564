// The computer riders in the race scenes: the stored field on the grid, their launch
// speeds by difficulty, a crash and the revive 1.6 s later, and the race order kept for
// riders of equal progress.
#include <string>
#include <vector>

#include "engine/nav/nav_agent.h"
#include "game/opponents/opponents_bike_ai.h"
#include "game/state/vocabulary.h"
#include "tests/scenario/field_race.h"

namespace scenario {
namespace {

using game::RacePhase;

class RaceField : public FieldRace {
 protected:
  std::vector<game::OpponentsBikeAI*> field() {
    std::vector<game::OpponentsBikeAI*> out;
    for (const auto& r : positions()->allRaceBikes)
      if (auto* ai = r ? r->getComponent<game::OpponentsBikeAI>() : nullptr) out.push_back(ai);
    return out;
  }
};

// The first "Opponents" riders of the table race, each with its name tag; the rest stay
// hidden, and so does the player's copy until the finish.
TEST_F(RaceField, TheStoredFieldRacesFromTheGridWithNameTags) {
  for (const char* scene : {"GamePlay", "GamePlay 1", "GamePlay 2", "GamePlay 3", "GamePlay 4"}) {
    SCOPED_TRACE(scene);
    startField({.scene = scene, .opponents = 5});
    run(0.1f);
    const auto riders = field();
    ASSERT_EQ(riders.size(), 5u);
    for (std::size_t i = 0; i < game::kOpponentNames.size(); ++i) {
      engine::GameObject* rider = object(game::kOpponentNames[i]);
      ASSERT_NE(rider, nullptr);
      EXPECT_EQ(rider->activeSelf(), i < 5) << rider->name();
      EXPECT_NE(rider->transform().find("Bike/displayInfo"), nullptr) << rider->name();
    }
    EXPECT_FALSE(object("playerCopy")->activeSelf());
    EXPECT_EQ(positions()->allRaceBikes.back()->name(), "Guest");
  }
}

TEST_F(RaceField, TopSpeedsAreRolledForTheDifficultyAtTheLaunch) {
  struct Row {
    const char* difficulty;
    float low, high;
  };
  for (const Row& row : {Row{"Easy", 25, 38}, Row{"Medium", 35, 43}, Row{"Hard", 40, 48}}) {
    SCOPED_TRACE(row.difficulty);
    startField({.mode = game::mode::kQuickRace, .opponents = 11, .difficulty = row.difficulty});
    ASSERT_TRUE(runUntil(RacePhase::kRunning, 20.f));
    run(0.1f);
    float lowest = 1e9f, highest = 0.f;
    for (const auto* ai : field()) {
      EXPECT_GE(ai->maxSpeed, row.low) << ai->gameObject().name();
      EXPECT_LE(ai->maxSpeed, row.high) << ai->gameObject().name();
      lowest = std::min(lowest, ai->maxSpeed);
      highest = std::max(highest, ai->maxSpeed);
    }
    EXPECT_LT(lowest, highest) << "eleven rolls, one speed";
  }
}

// Easy riders (at most 38 m/s) brake to a stop within 1.3 s at the agents' 30 m/s².
TEST_F(RaceField, ACrashedRiderStopsAndRidesOnAgainAfterOnePointSixSeconds) {
  startField({.opponents = 2, .difficulty = "Easy"});
  ASSERT_TRUE(runUntil(RacePhase::kRunning, 20.f));
  run(3.f);
  game::OpponentsBikeAI* rider = field().front();
  const int before = rider->wps_covered;
  rider->On_Death();
  run(1.3f);
  EXPECT_TRUE(rider->isDeath);
  const engine::Vec3 stopped = rider->transform().position();
  run(0.2f);  // 1.5 s after the crash
  EXPECT_TRUE(rider->isDeath);
  EXPECT_LT(glm::distance(rider->transform().position(), stopped), 0.5f) << "stands";
  run(0.2f);  // 1.7 s
  EXPECT_FALSE(rider->isDeath);
  run(3.f);
  EXPECT_GT(glm::distance(rider->transform().position(), stopped), 5.f)
      << "rides on from the launch speed";
  EXPECT_GE(rider->wps_covered, before);
}

// Before the launch every opponent has covered nothing: the race order stays the order
// the riders were listed in, whatever the fixed steps re-sort.
TEST_F(RaceField, RidersOfEqualProgressKeepTheirOrder) {
  startField({.opponents = 11});
  ASSERT_TRUE(runUntil(RacePhase::kCountdown, 10.f));
  run(2.5f);
  ASSERT_EQ(phase(), RacePhase::kCountdown);
  std::vector<std::string> order;
  for (const auto* ai : field()) {
    EXPECT_EQ(ai->wps_covered, 0);
    order.push_back(ai->gameObject().name());
  }
  const std::vector<std::string> table(game::kOpponentNames.begin(), game::kOpponentNames.end());
  EXPECT_EQ(order, table);
}

}  // namespace
}  // namespace scenario
