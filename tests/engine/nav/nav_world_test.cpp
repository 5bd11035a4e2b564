// Building the nav mesh from the scene's water surfaces: what counts as water, where the
// banks and the island leave it, and what happens when there is none.
#include <gtest/gtest.h>

#include <cmath>

#include "nav_fixture.h"

namespace {

using engine::Vec3;
using test::NavFixture;

float radiusOf(const Vec3& p) {
  return glm::length(engine::Vec2(p.x, p.z));
}

TEST_F(NavFixture, RingLakeLeavesOutTheIslandAndTheBanks) {
  load([](engine::Scene& s) { test::addLake(s, test::ringLake(60.f, 100.f)); });
  ASSERT_TRUE(world().ensureBuilt()) << world().buildError();
  EXPECT_GT(world().polygonCount(), 0);
  EXPECT_GT(world().buildMilliseconds(), 0.0);
  const float r = world().settings.agentRadius;
  const float cell = world().settings.cellSize;

  const auto onWater = world().nearestPoint({0.f, 2.f, 80.f});
  ASSERT_TRUE(onWater);
  EXPECT_NEAR(glm::distance(*onWater, Vec3(0.f, 0.f, 80.f)), 0.f, 0.3f);

  const auto offIsland = world().nearestPoint({0.f, 0.f, 50.f});  // 10 m onto the island
  ASSERT_TRUE(offIsland);
  EXPECT_NEAR(radiusOf(*offIsland), 60.f + r, cell);

  const auto offBank = world().nearestPoint({70.f, 0.f, 70.f});  // about 99 m out: the bank
  ASSERT_TRUE(offBank);
  EXPECT_NEAR(radiusOf(*offBank), 100.f - r, cell);

  EXPECT_FALSE(world().nearestPoint({0.f, 0.f, 0.f}));  // mid-island, out of reach
}

TEST_F(NavFixture, SurfacesCountInTheirObjectsPoseAndEitherWinding) {
  struct Case {
    const char* name;
    bool flipWinding;
    bool brokenTriangle;  // an index past the vertices, left out
  };
  const Case cases[] = {
      {"as wound", false, false}, {"flipped", true, false}, {"broken", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load([&](engine::Scene& s) {
      engine::MeshData mesh = test::squareLake(50.f);
      if (c.flipWinding)
        for (size_t i = 0; i < mesh.indices.size(); i += 3)
          std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
      if (c.brokenTriangle) mesh.indices.insert(mesh.indices.end(), {0u, 1u, 99u});
      auto& lake = test::addLake(s, std::move(mesh));
      lake.transform().setPosition({500.f, 3.f, 0.f});
      lake.transform().setLocalScale({2.f, 1.f, 2.f});  // 200 m across
      lake.transform().setEulerAngles({0.f, 45.f, 0.f});
    });
    ASSERT_TRUE(world().ensureBuilt()) << world().buildError();
    // The rotated square reaches 100 * sqrt(2) along x: x = 600 is still water.
    const auto p = world().nearestPoint({600.f, 3.f, 0.f});
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 600.f, 0.5f);
    EXPECT_NEAR(p->y, 3.f, 0.3f);
    EXPECT_FALSE(world().nearestPoint({0.f, 3.f, 0.f}));  // where the lake is before its pose
  }
}

// The last mesh is kept for the next scene on the same surfaces: a stale one handed to a
// scene whose water or settings changed would put agents on water that is not there.
TEST_F(NavFixture, ASceneLoadedAgainGetsTheSameMeshAndAChangedOneItsOwn) {
  struct Case {
    const char* name;
    float outer;        // the bank's radius
    float agentRadius;  // how far the mesh keeps from the shores
    float islandEdge;   // where a point on the island is put
    float bankEdge;     // where a point on the bank is put
  };
  const Case cases[] = {
      {"first", 100.f, 1.5f, 61.5f, 98.5f},       {"again", 100.f, 1.5f, 61.5f, 98.5f},
      {"wider agents", 100.f, 5.f, 65.f, 95.f},   {"wider lake", 120.f, 5.f, 65.f, 115.f},
      {"first again", 100.f, 1.5f, 61.5f, 98.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load([&](engine::Scene& s) {
      s.system<engine::NavWorld>().settings.agentRadius = c.agentRadius;
      test::addLake(s, test::ringLake(60.f, c.outer));
    });
    ASSERT_TRUE(world().ensureBuilt()) << world().buildError();
    EXPECT_GT(world().polygonCount(), 0);
    const float cell = world().settings.cellSize;
    const auto offIsland = world().nearestPoint({0.f, 0.f, 50.f});
    const auto offBank = world().nearestPoint({0.f, 0.f, c.outer + 5.f});
    ASSERT_TRUE(offIsland && offBank);
    EXPECT_NEAR(radiusOf(*offIsland), c.islandEdge, cell);
    EXPECT_NEAR(radiusOf(*offBank), c.bankEdge, 2.f * cell);  // the ring's chords cut in
  }
}

TEST_F(NavFixture, WithoutWaterAgentsStandStillAndSayWhy) {
  load([](engine::Scene& s) {
    test::addLake(s, test::squareLake(100.f)).getComponent<engine::NavSurface>()->setEnabled(false);
    test::addAgent(s, {0.f, 0.f, 0.f});
  });
  run(1.f);
  EXPECT_FALSE(world().ready());
  EXPECT_FALSE(world().buildError().empty());
  EXPECT_FALSE(agent().setDestination({10.f, 0.f, 0.f}));
  EXPECT_FALSE(agent().hasPath());
  EXPECT_EQ(agent().transform().position(), Vec3(0.f));
  EXPECT_EQ(agent().remainingDistance(), 0.f);
}

}  // namespace
