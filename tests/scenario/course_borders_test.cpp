// The course is closed: past the banks every track has a solid wall all the way round,
// which a craft at top speed does not get through, and under the world a floor, so
// nothing falls for ever.
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/scenes/race_scene.h"
#include "content/tracks/track_layout.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/facts/tags.h"
#include "game/facts/tracks.h"
#include "game/tracking/craft_recovery.h"
#include "tests/scenario/field_race.h"

namespace scenario {
namespace {

class CourseBorders : public FieldRace {
 protected:
  game::BikeControl& bike() { return *game::BikeControl::instance.get(); }
  engine::Transform& craft() { return bike().transform(); }
};

// Bow first into the wall at a speed no craft reaches on its own, at spots all round each
// track: the craft ends up on the water's side of it every time.
TEST_F(CourseBorders, ACraftAtFullTiltStaysOnTheWatersSideOfTheWall) {
  autopilotOn = false;
  for (const game::Track& t : game::track::kAll) {
    SCOPED_TRACE(t.name);
    const auto layout = content::trackLayout(t.name);
    const engine::MeshData& wall = layout->borders;
    ASSERT_GT(wall.triangleCount(), 100u);
    startField({.scene = t.scene, .mode = "Test Ride", .opponents = 0});
    ASSERT_TRUE(runUntil(game::RacePhase::kRunning, 10.f));
    // Against the wall the craft is off the water: here it stays there.
    craft().gameObject().getComponent<game::CraftRecovery>()->setEnabled(false);
    // Faces towards the water, from under the ground to the crest (a crest between two
    // very different heights may stand steep too, but it is short), spread round the track.
    std::vector<std::size_t> faces;
    for (std::size_t i = 0; i < wall.indices.size(); i += 3) {
      float low = 1e9f, high = -1e9f;
      for (int v = 0; v < 3; ++v) {
        low = std::min(low, wall.positions[wall.indices[i + std::size_t(v)]].y);
        high = std::max(high, wall.positions[wall.indices[i + std::size_t(v)]].y);
      }
      if (std::abs(wall.normals[wall.indices[i]].y) < 0.5f && high - low > 3.f) faces.push_back(i);
    }
    constexpr std::size_t kSpots = 40;
    for (std::size_t k = 0; k < faces.size(); k += faces.size() / kSpots) {
      const std::size_t i = faces[k];
      // The face's foot, under the ground, and its way towards the water.
      engine::Vec3 foot = wall.positions[wall.indices[i]], c(0.f);
      for (int v = 0; v < 3; ++v) {
        const engine::Vec3 p = wall.positions[wall.indices[i + std::size_t(v)]];
        c += p / 3.f;
        if (p.y < foot.y) foot = p;
      }
      const engine::Vec3 n = wall.normals[wall.indices[i]];
      const engine::Vec3 water = glm::normalize(engine::Vec3(n.x, 0.f, n.z));
      const engine::Vec3 a = foot;
      const engine::Vec3 from = engine::Vec3(c.x, 0.f, c.z) + water * 4.f;
      const auto ground = engine.scene()->system<engine::PhysicsWorld>().raycast(
          from + engine::Vec3(0.f, 80.f, 0.f), -engine::kUp, 200.f);
      ASSERT_TRUE(ground.has_value());
      // Where two walls meet at a sharp corner, 4 m out is the other wall: not a spot.
      if (!ground->collider->gameObject().compareTag(game::tag::kBank)) continue;
      craft().setPosition(ground->point + engine::Vec3(0.f, 0.8f, 0.f));
      craft().setRotation(engine::lookRotation(-water));
      bike().myRigidbody->setVelocity(-water * 45.f);
      bike().myRigidbody->setAngularVelocity(engine::Vec3(0.f));
      run(1.f);
      const engine::Vec3 p = craft().position();
      // Through would be metres; a blow this hard may press a hull a little into it.
      EXPECT_GT(glm::dot(p - a, water), -1.5f) << "through the wall at " << a.x << ", " << a.z;
    }
  }
}

TEST_F(CourseBorders, UnderTheWholeWorldIsAFloor) {
  autopilotOn = false;
  startField({.scene = "GamePlay", .mode = "Test Ride", .opponents = 0});
  run(0.2f);
  const content::Bounds box = content::trackLayout("First")->trackBounds;
  auto& physics = engine.scene()->system<engine::PhysicsWorld>();
  for (const engine::Vec3 at : {engine::Vec3(box.min.x - 500.f, 0.f, box.min.z - 500.f),
                                engine::Vec3(box.max.x + 900.f, 0.f, box.max.z + 10.f)}) {
    const auto hit = physics.raycast(at + engine::Vec3(0.f, 50.f, 0.f), -engine::kUp, 500.f);
    ASSERT_TRUE(hit.has_value()) << "nothing under " << at.x << ", " << at.z;
    EXPECT_LT(hit->point.y, box.min.y);
    EXPECT_GT(hit->point.y, box.min.y - 5.f);
  }
}

}  // namespace
}  // namespace scenario
