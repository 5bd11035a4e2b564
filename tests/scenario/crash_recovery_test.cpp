// A crash in a race never strands the player's craft: thrown off against a rider, the rider
// gets back on and the craft, upright and on the water, rides on (also when the crash left
// it on its back); and whole races that once ended with the craft stuck for good now end.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigidbody.h"
#include "game/craft/bike_animation.h"
#include "tests/scenario/field_race.h"

namespace scenario {
namespace {

using game::RacePhase;

class CrashRecovery : public FieldRace {
 protected:
  game::BikeControl& bike() { return *game::BikeControl::instance.get(); }
  engine::Transform& craft() { return bike().transform(); }
  bool onTheWater() {
    for (const auto& w : bike().wheels)
      if (!w.collider || !w.collider->isGrounded()) return false;
    return true;
  }
};

TEST_F(CrashRecovery, ThrownOffAgainstARiderTheCraftRidesOnOnceTheRiderIsBack) {
  for (const bool onItsBack : {false, true}) {
    SCOPED_TRACE(onItsBack ? "left on its back" : "left upright");
    startField({.opponents = 1, .difficulty = "Easy"});
    ASSERT_TRUE(runUntil(RacePhase::kRunning, 20.f));
    run(1.f);

    // Right behind the rider, at a crash's speed (above 50), bow first into it.
    engine::GameObject* rider = object("Anderson");
    ASSERT_NE(rider, nullptr);
    engine::Transform& hull = *rider->transform().find("Bike");
    const engine::Vec3 ahead =
        glm::normalize(engine::Vec3(hull.forward().x, 0.f, hull.forward().z));
    engine::Rigidbody& body = *bike().myRigidbody.get();
    craft().setPosition(hull.position() - ahead * 4.f +
                        engine::Vec3(0.f, 0.43f - hull.position().y, 0.f));
    craft().setRotation(engine::lookRotation(ahead));
    body.setVelocity(ahead * 30.f);
    for (int i = 0; i < 60 && !bike().crash; ++i) engine.frame(kFrame);
    ASSERT_TRUE(bike().crash) << "no head-on hit";
    if (onItsBack) body.moveRotation(body.rotation() * engine::angleAxis(180.f, engine::kForward));

    const float rest = game::BikeAnimation::instance->RestTime;
    run(rest + 0.5f);
    ASSERT_FALSE(bike().crash);
    run(1.f);
    EXPECT_GT(craft().up().y, 0.95f) << "upright";
    EXPECT_TRUE(onTheWater());
    const engine::Vec3 from = craft().position();
    run(4.f);
    EXPECT_GT(glm::distance(craft().position(), from), 40.f) << "rides on";
    EXPECT_GT(craft().position().y, 0.2f) << "on the water, not under it";
  }
}

// Races the autopilot could not finish: a buoy the bow climbed, a crash that left the
// craft on its back (and one that then sank it through the water), a ramp it slid into.
TEST_F(CrashRecovery, RacesThatOnceStrandedTheCraftNowEnd) {
  const struct {
    const char* scene;
    std::uint64_t seed;
  } races[] = {
      {"GamePlay 4", 1}, {"GamePlay", 5}, {"GamePlay 3", 1}, {"GamePlay 1", 2}, {"GamePlay 3", 4}};
  for (const auto& r : races) {
    SCOPED_TRACE(std::string(r.scene) + " seed " + std::to_string(r.seed));
    startField({.scene = r.scene, .opponents = 11, .difficulty = "Easy", .seed = r.seed});
    EXPECT_TRUE(runUntil(RacePhase::kStandings, 300.f));
    EXPECT_GT(craft().position().y, -1.f);
  }
}

}  // namespace
}  // namespace scenario
