// A craft that is off the water, stuck or fallen is put back on the water at the last
// waypoint it passed, facing the next, and so is the player's on the reset key, the
// gamepad's Y and the pause panel's button; the races that once never ended now end.
#include <cmath>
#include <filesystem>

#include "content/scenes/race_scene.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/ui_button.h"
#include "game/facts/layers.h"
#include "game/tracking/bike_auto_move.h"
#include "game/tracking/craft_recovery.h"
#include "tests/app/run_game.h"
#include "tests/scenario/field_race.h"

namespace scenario {
namespace {

using game::RacePhase;

class CourseRecovery : public FieldRace {
 protected:
  game::BikeControl& bike() { return *game::BikeControl::instance.get(); }
  engine::Transform& craft() { return bike().transform(); }
  game::CraftRecovery& recovery() {
    return *craft().gameObject().getComponent<game::CraftRecovery>();
  }
  game::BikeAutoMove& tracker() { return *craft().gameObject().getComponent<game::BikeAutoMove>(); }

  // Rides a few seconds into the race, then notes the last waypoint passed.
  void rideIn(std::string_view scene = "GamePlay 1") {
    autopilotOn = true;
    startField({.scene = scene, .opponents = 1, .difficulty = "Easy"});
    ASSERT_TRUE(runUntil(RacePhase::kRunning, 20.f));
    run(8.f);
    passed = tracker().cur_wp;
    ASSERT_GT(passed, 2);
  }
  // The craft stands on the last waypoint passed, level, facing the next one.
  void expectBackOnTheCourse() {
    const engine::Transform& waypoints = tracker().waypoint_parent->transform();
    const engine::Vec3 at = waypoints.child(passed - 1).position();
    const engine::Vec3 next = waypoints.child(passed).position();
    const engine::Vec3 p = craft().position();
    EXPECT_LT(glm::distance(engine::Vec2(p.x, p.z), engine::Vec2(at.x, at.z)), 1.f);
    EXPECT_GT(glm::dot(craft().forward(), glm::normalize(next - at)), 0.99f) << "facing the next";
    EXPECT_LT(glm::length(bike().myRigidbody->velocity()), 3.f) << "its way stopped";
  }
  // A spot on the land `out` metres to the side of the craft's way, on the ground.
  engine::Vec3 onTheBank(float out) {
    const engine::Vec3 side = glm::normalize(glm::cross(engine::kUp, craft().forward()));
    const engine::Vec3 above = craft().position() + side * out + engine::Vec3(0.f, 60.f, 0.f);
    const auto hit = engine.scene()->system<engine::PhysicsWorld>().raycast(above, -engine::kUp,
                                                                            100.f, game::kBankMask);
    EXPECT_TRUE(hit.has_value()) << "no bank " << out << " m out";
    return hit ? hit->point + engine::Vec3(0.f, 0.6f, 0.f) : above;
  }
  int passed = 0;
};

TEST_F(CourseRecovery, OffTheWaterStuckOrFallenTheCraftIsPutBackAtTheLastWaypoint) {
  enum class Trouble { kUpTheBank, kStuck, kFallen };
  const struct {
    const char* name;
    Trouble trouble;
    float within;  // seconds, a little more than the trouble's own
  } cases[] = {
      {"up the bank", Trouble::kUpTheBank, game::CraftRecovery::kOffWaterSeconds + 1.f},
      {"stuck", Trouble::kStuck, game::CraftRecovery::kStuckSeconds + 1.f},
      {"fallen under the water", Trouble::kFallen, game::CraftRecovery::kFallenSeconds + 2.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rideIn();
    // On the bank nobody drives it back to the water; it waits there.
    autopilotOn = c.trouble != Trouble::kUpTheBank;
    engine::Vec3 pin = craft().position();
    if (c.trouble == Trouble::kUpTheBank) pin = onTheBank(26.f);
    if (c.trouble == Trouble::kFallen) pin.y -= 8.f;
    craft().setPosition(pin);
    bike().myRigidbody->setVelocity(engine::Vec3(0.f));
    const int before = recovery().resets;
    float waited = 0.f;
    for (; waited < c.within && recovery().resets == before; waited += kFrame) {
      // Wedged: the throttle is held, and the craft goes nowhere.
      if (c.trouble == Trouble::kStuck) craft().setPosition(pin);
      passed = tracker().cur_wp;  // falling by, it may reach the next
      engine.frame(kFrame);
    }
    ASSERT_EQ(recovery().resets, before + 1) << "not put back within " << c.within << " s";
    EXPECT_GT(waited, c.within - 2.f) << "put back at once, not after a few seconds";
    expectBackOnTheCourse();
    run(1.f);
    EXPECT_LT(std::abs(craft().position().y - 0.4f), 0.3f) << "on the water";
    if (!autopilotOn) continue;
    run(4.f);
    EXPECT_GT(tracker().cur_wp, passed) << "rides on from there";
  }
}

TEST_F(CourseRecovery, TheResetKeyThePadsYAndThePauseButtonPutItBackAtOnce) {
  for (const char* key : {game::CraftRecovery::kResetKey, game::CraftRecovery::kResetPadKey}) {
    SCOPED_TRACE(key);
    rideIn();
    craft().setPosition(craft().position() + craft().forward() * 6.f + engine::kUp * 3.f);
    input.pressKey(key);
    engine.frame(kFrame);
    input.releaseKey(key);
    passed = tracker().cur_wp;  // lifted ahead, it may have come within reach of the next
    expectBackOnTheCourse();
  }

  rideIn();
  ASSERT_TRUE(object("pauseBtn")->getComponent<engine::UiButton>()->click());
  craft().setPosition(craft().position() + engine::kUp * 3.f);
  ASSERT_TRUE(object(content::kResetCraftButton)->getComponent<engine::UiButton>()->click());
  expectBackOnTheCourse();
  EXPECT_FALSE(race()->pausePanel->activeSelf()) << "and the race resumes";
  EXPECT_TRUE(race()->countAtResume->activeSelf());
}

TEST_F(CourseRecovery, OnTheGridTheResetKeyDoesNothing) {
  startField({.scene = "GamePlay 1", .opponents = 1, .difficulty = "Easy"});
  ASSERT_TRUE(runUntil(RacePhase::kCountdown, 20.f));
  const engine::Vec3 slot = craft().position();
  input.pressKey(game::CraftRecovery::kResetKey);
  engine.frame(kFrame);
  EXPECT_LT(glm::distance(craft().position(), slot), 0.5f);
  EXPECT_EQ(recovery().resets, 0);
}

// Two races of a soak in which the craft stood for good: on its nose on a rock, and
// wedged on the water. A 1-lap race takes about 4 minutes; 10 of simulated time is ample.
TEST(CourseRecoveryRaces, RacesThatOnceNeverEndedNowEnd) {
  const char* races[] = {
      "--mode 'Quick Race' --track Four --laps 1 --opponents 2 --difficulty Easy "
      "--seed 2387924667",
      "--mode ChampionShip --track Four --laps 1 --opponents 10 --difficulty Hard "
      "--seed 1031611566",
  };
  for (const char* race : races) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("spindrift-recovery-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const test::RunResult r =
        test::runGame(std::string("--headless --autopilot --frames 36000 ") + race, dir);
    EXPECT_EQ(r.status, 0) << race << "\n" << r.output;
    EXPECT_NE(r.output.find("record Guest"), std::string::npos) << r.output;
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace scenario
