// The water's waves: game code and the physics read the same heights the GPU draws (a
// CPU port of the water shader's vertex height, fed what the renderer hands it), and
// the wake rings rise, spread and fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/wake_source.h"
#include "engine/render/water_surface.h"
#include "engine/render/water_uniforms.h"

namespace {

using engine::Vec2;
using engine::Vec4;

// The vertex shader's height (kWaterVertex, before the distant fade), line for line.
float shaderHeight(const engine::WaterWaveUniforms& u, Vec2 world, float time) {
  float h = 0.f;
  for (int i = 0; i < 4; ++i) {
    const Vec4& w = u.waves[size_t(i)];
    const float arg = w.z * glm::dot(Vec2(w.x, w.y), world) - u.motion[size_t(i)].x * time +
                      u.motion[size_t(i)].y;
    h += w.w * std::sin(arg);
  }
  for (const Vec4& r : u.rings) {
    const float d = glm::length(world - Vec2(r.x, r.y));
    const float v = std::clamp((d - r.z) / u.ringWidth, -1.f, 1.f);
    h += r.w * (0.5f + 0.5f * std::cos(3.14159265f * v));
  }
  return h;
}

struct WaterTest : ::testing::Test {
  engine::Engine engine;
  engine::WaterSurface* water = nullptr;

  void SetUp() override {
    engine.scenes().add("s", [](engine::Scene& s) {
      auto& o = s.createObject("water");
      o.transform().setPosition({0.f, 1.5f, 0.f});
      o.addComponent<engine::WaterSurface>().setSwell({0.3f, 9.f, 35.f, 1.6f});
    });
    engine.loadSceneNow("s");
    water = engine.scene()->find("water")->getComponent<engine::WaterSurface>();
  }
};

TEST_F(WaterTest, HeightsMoveAroundTheObjectAndNormalsMatchTheSlope) {
  const auto& w = *water;
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 200; ++i) {
    const float h = w.heightAt(float(i) * 0.7f, float(i) * 0.3f, 0.f);
    lo = std::min(lo, h);
    hi = std::max(hi, h);
  }
  EXPECT_GT(hi - lo, 0.2f);
  EXPECT_LE(hi, 1.5f + w.field().highest());
  EXPECT_GE(lo, 1.5f + w.field().lowest());
  EXPECT_NE(w.heightAt(3.f, 4.f, 0.f), w.heightAt(3.f, 4.f, 1.f));  // it moves

  water->field().setWake({0.2f, 2.5f, 5.f, 2.f});
  water->field().dropRing(water->field().addTrail(), {1.f, -2.f}, 0.f, 1.f);
  for (float t : {0.7f, 1.1f}) {  // on the swell alone, then with a ring's ridge passing
    const float x = 2.f, z = 1.f, e = 1e-3f;
    const float dx = (w.heightAt(x + e, z, t) - w.heightAt(x - e, z, t)) / (2.f * e);
    const float dz = (w.heightAt(x, z + e, t) - w.heightAt(x, z - e, t)) / (2.f * e);
    const engine::Vec3 n = w.normalAt(x, z, t);
    EXPECT_NEAR(n.x / n.y, -dx, 2e-2f) << t;
    EXPECT_NEAR(n.z / n.y, -dz, 2e-2f) << t;
  }
}

TEST_F(WaterTest, TheShaderDrawsTheHeightsThePhysicsMeets) {
  engine::WaterWaves& f = water->field();
  f.setWake({0.2f, 2.5f, 5.f, 2.f});
  for (int rider = 0; rider < 3; ++rider) {
    const int trail = f.addTrail();
    for (int i = 0; i < 12; ++i)
      f.dropRing(trail, {float(rider) * 7.f, float(i) * 3.f}, float(i) * 0.15f, 0.8f);
  }
  for (float t : {1.f, 1.6f, 2.4f}) {
    const engine::WaterWaveUniforms u = engine::waterWaveUniforms(*water, {3.f, 10.f}, t);
    for (int i = 0; i < 400; ++i) {
      const Vec2 p{float(i % 20) * 1.1f - 4.f, float(i / 20) * 1.7f - 3.f};
      ASSERT_NEAR(1.5f + shaderHeight(u, p, t), water->heightAt(p.x, p.y, t), 1e-4f)
          << p.x << ", " << p.y << " at " << t;
    }
  }
}

TEST_F(WaterTest, AWakeRingRisesSpreadsAndFadesAndATrailKeepsItsNewest) {
  engine::WaterWaves f;  // no swell: the ring alone
  f.setWake({0.2f, 2.5f, 5.f, 2.f});
  const int trail = f.addTrail();
  f.dropRing(trail, {0.f, 0.f}, 0.f, 1.f);
  struct Case {
    float distance, time;
    bool raised;
  } cases[] = {
      {0.f, 0.01f, false},  // it rises from nothing under the rider that left it
      {5.f, 1.f, true},     // its ridge, 5 m out after a second
      {0.f, 1.f, false},    // inside the ring
      {9.f, 1.f, false},    // beyond it
      {10.f, 2.f, true},    // wider, and
      {12.5f, 2.5f, false}  // gone
  };
  for (const Case& c : cases)
    EXPECT_EQ(f.heightAt(c.distance, 0.f, c.time) > 0.01f, c.raised) << c.distance << " " << c.time;
  EXPECT_LT(f.heightAt(10.f, 0.f, 2.f), f.heightAt(5.f, 0.f, 1.f)) << "fading";
  EXPECT_LE(f.heightAt(5.f, 0.f, 1.f), f.highest());

  // A trail holds its newest rings: the first of 30 drops is gone, the last is there.
  for (int i = 1; i < 30; ++i) f.dropRing(trail, {100.f * float(i), 0.f}, 0.f, 1.f);
  std::vector<engine::WaterWaves::Ring> rings;
  f.nearestRings({0.f, 0.f}, 1.f, 100, rings);
  EXPECT_EQ(int(rings.size()), engine::WaterWaves::kTrailPoints);
  EXPECT_EQ(f.heightAt(5.f, 0.f, 1.f), 0.f);
  EXPECT_GT(f.heightAt(2900.f + 5.f, 0.f, 1.f), 0.01f);
}

TEST(WaterWaves, WithoutSwellOrWakesTheWaterIsFlat) {
  engine::WaterWaves f;
  f.setSwell({});
  f.dropRing(f.addTrail(), {0.f, 0.f}, 0.f, 1.f);  // wakes of height 0
  EXPECT_TRUE(f.flat());
  for (float x : {-3.f, 0.f, 4.5f}) EXPECT_EQ(f.heightAt(x, 1.f, 1.f), 0.f);
}

}  // namespace

namespace {

// A rider carried over the water by hand: the rings it leaves behind, by how it moves.
TEST(WakeSource, RingsFollowARiderAtSpeedButNotInTheAirOrAfterATeleport) {
  struct Case {
    const char* what;
    float height, speed;  // above the water line; metres a second along +z
    bool teleport;
    bool wake;
  } cases[] = {
      {"riding", 0.4f, 20.f, false, true},
      {"creeping", 0.4f, 1.f, false, false},
      {"airborne", 3.f, 20.f, false, false},
      {"put back on the course", 0.4f, 0.f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Engine engine;
    engine.scenes().add("s", [](engine::Scene& s) {
      auto& water = s.createObject("water");
      auto& w = water.addComponent<engine::WaterSurface>();
      w.setSwell({});
      w.field().setWake({0.2f, 2.2f, 3.f, 2.f});
      s.createObject("rider").addComponent<engine::WakeSource>();
    });
    engine.loadSceneNow("s");
    engine::Transform& rider = engine.scene()->find("rider")->transform();
    const auto& water = *engine.scene()->find("water")->getComponent<engine::WaterSurface>();
    rider.setPosition({0.f, c.height, 0.f});
    for (int i = 0; i < 100; ++i) {
      engine.frame(engine::Time::kFixedStep);
      rider.setPosition(rider.position() + engine::Vec3(0.f, 0.f, c.speed * 0.02f));
    }
    if (c.teleport) rider.setPosition({0.f, c.height, 300.f});
    for (int i = 0; i < 50; ++i) engine.frame(engine::Time::kFixedStep);  // then it stops
    // The rings dropped along the way (or where it was put) have spread 3 m out.
    float most = 0.f;
    const float t = float(engine.time().timeSinceSceneLoaded());
    for (float z = -10.f; z < 340.f; z += 0.5f)
      most = std::max(most, water.field().wakeAt(3.f, z, t));
    EXPECT_EQ(most > 0.02f, c.wake) << most;
  }
}

}  // namespace
