// Wheels on moving water: a ray that reaches a collider standing for water meets the
// waves above it, so a craft rides the swell's height and a passing wake lifts it; on
// flat waves it rides exactly as on the bare collider.
#include <algorithm>
#include <memory>

#include "craft_rig.h"
#include "engine/core/water_waves.h"
#include "physics_fixture.h"

namespace {

using engine::Vec3;

struct WaterContact : test::PhysicsTest {
  std::shared_ptr<engine::WaterWaves> waves = std::make_shared<engine::WaterWaves>();
  test::Craft craft;

  // The collider's top under the lowest trough, as the race builds its water.
  void build(bool linked = true) {
    load([&, linked](engine::Scene& s) {
      engine::GameObject& g = test::makeGround(s, waves->lowest(), 2000.f, "Water");
      if (linked) g.getComponent<engine::BoxCollider>()->setWaterSurface(waves, 0.f);
      craft = test::makeCraft(s, "Craft", {0.f, 0.6f, 0.f});
    });
  }
  float time() { return float(engine.time().timeSinceSceneLoaded()); }
  float y() { return craft.root->transform().position().y; }
};

TEST_F(WaterContact, ACraftAtRestRidesTheSwellUnderIt) {
  waves->setSwell({0.2f, 30.f, 0.f, 6.f});
  build();
  seconds(2.f);
  float lo = 1e9f, hi = -1e9f, offLo = 1e9f, offHi = -1e9f;
  for (int i = 0; i < 250; ++i) {
    const float t = time();  // the clock the step reads the waves at
    steps(1);
    ASSERT_TRUE(craft.back->isGrounded());
    const engine::WheelHit hit = *craft.back->groundHit();
    ASSERT_NEAR(hit.point.y, waves->heightAt(hit.point.x, hit.point.z, t), 1e-3f)
        << "the wheel meets the drawn surface";
    const float above = y() - waves->heightAt(0.f, 0.f, t);
    lo = std::min(lo, y()), hi = std::max(hi, y());
    offLo = std::min(offLo, above), offHi = std::max(offHi, above);
  }
  EXPECT_GT(hi - lo, 0.35f) << "it heaves with the swell";
  EXPECT_LT(offHi - offLo, 0.1f) << "riding the same height above the surface";
}

TEST_F(WaterContact, APassingWakeLiftsTheCraft) {
  waves->setWake({0.2f, 2.5f, 5.f, 2.f});
  build();
  seconds(2.f);
  const float rest = y();
  waves->dropRing(waves->addTrail(), {4.f, 0.f}, time(), 1.f);
  float top = rest;
  for (int i = 0; i < 75; ++i) {
    steps(1);
    top = std::max(top, y());
  }
  EXPECT_GT(top - rest, 0.05f);
  seconds(2.f);
  EXPECT_NEAR(y(), rest, 1e-3f) << "and sets it down where it was";
}

TEST_F(WaterContact, OnFlatWavesTheCraftRidesAsOnTheBareCollider) {
  build(false);
  seconds(2.f);
  const Vec3 bare = craft.root->transform().position();
  build(true);  // waves with no swell and no wakes
  seconds(2.f);
  EXPECT_EQ(craft.root->transform().position(), bare);
}

}  // namespace
