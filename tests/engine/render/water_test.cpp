// The CPU side of the water waves: game code reads the same heights the GPU draws.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/water_surface.h"

namespace {

TEST(WaterTest, HeightsMoveAroundTheObjectAndNormalsMatchTheSlope) {
  engine::Engine engine;
  engine.scenes().add("s", [](engine::Scene& s) {
    auto& o = s.createObject("water");
    o.transform().setPosition({0.f, 1.5f, 0.f});
    o.addComponent<engine::WaterSurface>().setSwell({0.3f, 9.f, 35.f, 1.6f});
  });
  engine.loadSceneNow("s");
  const auto& w = *engine.scene()->find("water")->getComponent<engine::WaterSurface>();

  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 200; ++i) {
    const float h = w.heightAt(float(i) * 0.7f, float(i) * 0.3f, 0.f);
    lo = std::min(lo, h);
    hi = std::max(hi, h);
  }
  EXPECT_GT(hi - lo, 0.2f);
  EXPECT_LT(hi, 1.5f + 0.3f * 2.f);
  EXPECT_GT(lo, 1.5f - 0.3f * 2.f);
  EXPECT_NE(w.heightAt(3.f, 4.f, 0.f), w.heightAt(3.f, 4.f, 1.f));  // it moves

  const float x = 2.f, z = -3.f, t = 0.7f, e = 1e-3f;
  const float dx = (w.heightAt(x + e, z, t) - w.heightAt(x - e, z, t)) / (2.f * e);
  const float dz = (w.heightAt(x, z + e, t) - w.heightAt(x, z - e, t)) / (2.f * e);
  const engine::Vec3 n = w.normalAt(x, z, t);
  EXPECT_NEAR(n.x / n.y, -dx, 2e-2f);
  EXPECT_NEAR(n.z / n.y, -dz, 2e-2f);
}

}  // namespace
