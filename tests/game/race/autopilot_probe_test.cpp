// The autopilot's probe for a clear way: the nearest thing along its rays decides, so a
// bank in front hides a buoy or a ramp behind it, and a buoy in front of a bank blocks.
// The same answers whether the banks have a layer of their own (the probe then asks
// about them only up to what else it saw) or share it with the obstacles.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "game/race/autopilot_line.h"

namespace {

using engine::Vec3;

constexpr int kObstacleLayer = 8;
constexpr int kBankLayer = 11;

struct ProbeCase {
  const char* what;
  float bankAt;          // metres ahead of the bank's near face; 0 for no bank
  float otherAt;         // and of the other wall's
  const char* otherTag;  // "" for an obstacle, "ramp" for a jump
  bool bankSharesLayer;  // the bank on the obstacles' layer
  bool clear;            // the aim itself comes back
  bool rampAhead;
};

class AutopilotProbe : public ::testing::TestWithParam<ProbeCase> {
 protected:
  // Walls across the whole view, so no turn to either side finds a way round.
  static void wall(engine::Scene& s, const std::string& name, float at, const std::string& tag,
                   int layer) {
    engine::GameObject& o = s.createObject(name);
    o.setTag(tag);
    o.setLayer(layer);
    o.transform().setPosition({0.f, 0.f, at + 0.5f});
    o.addComponent<engine::BoxCollider>().setSize({200.f, 4.f, 1.f});
  }

  engine::Engine engine;
};

TEST_P(AutopilotProbe, TheNearestThingAlongTheRaysDecides) {
  const ProbeCase& c = GetParam();
  engine.scenes().add("probe", [&c](engine::Scene& s) {
    if (c.bankAt > 0.f)
      wall(s, "Banks", c.bankAt, "Grass", c.bankSharesLayer ? kObstacleLayer : kBankLayer);
    wall(s, "Other", c.otherAt, c.otherTag, kObstacleLayer);
    s.createObject("Craft");
  });
  engine.loadSceneNow("probe");
  engine::Scene& scene = *engine.scene();
  engine.frame(engine::Time::kFixedStep);

  const game::ShoreLayers shore = game::shoreLayers(scene);
  if (c.bankAt > 0.f) {
    EXPECT_EQ(shore.alone, !c.bankSharesLayer);
    EXPECT_EQ(shore.mask, 1u << (c.bankSharesLayer ? kObstacleLayer : kBankLayer));
  }
  const Vec3 aim{0.f, 0.f, 25.f};
  bool rampAhead = false;
  const auto way =
      game::clearAim(scene, shore, *scene.find("Craft"), Vec3(0.f), aim, 30.f, 1.f, rampAhead);
  EXPECT_EQ(way.has_value(), c.clear);
  if (c.clear) {
    EXPECT_EQ(*way, aim);
  }
  EXPECT_EQ(rampAhead, c.rampAhead);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutopilotProbe,
    ::testing::Values(ProbeCase{"BuoyAloneBlocks", 0.f, 10.f, "", false, false, false},
                      ProbeCase{"BankHidesABuoyBehind", 5.f, 10.f, "", false, true, false},
                      ProbeCase{"BuoyBeforeTheBankBlocks", 10.f, 5.f, "", false, false, false},
                      ProbeCase{"BankHidesARampBehind", 5.f, 10.f, "ramp", false, true, false},
                      ProbeCase{"RampBeforeTheBankIsSeen", 10.f, 5.f, "ramp", false, true, true},
                      ProbeCase{"SharedLayerBankHidesABuoy", 5.f, 10.f, "", true, true, false},
                      ProbeCase{"SharedLayerBuoyBlocks", 10.f, 5.f, "", true, false, false},
                      ProbeCase{"SharedLayerRampIsSeen", 10.f, 5.f, "ramp", true, true, true},
                      ProbeCase{"BeyondTheReachNothingCounts", 0.f, 40.f, "", false, true, false}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
