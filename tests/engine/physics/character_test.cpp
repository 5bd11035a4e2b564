// The character controller: blocked by walls, sliding along them, grounded on floors,
// blocking bodies, seen by triggers, and still while disabled.
#include "engine/physics/character_controller.h"
#include "physics_fixture.h"

namespace {

using engine::CharacterController;
using engine::CollisionFlags;
using engine::Vec3;

// Counts entries, not time spent inside, so a single pass through a trigger must add exactly one
// however many steps it takes.
class TriggerCount : public engine::ComponentOf<TriggerCount> {
 public:
  int count = 0;

 protected:
  void onTriggerEnter(const engine::TriggerContact&) override { ++count; }
};

// A floor, a wall across +z at z = 3 and a rider standing at the origin.
struct CharacterTest : test::PhysicsTest {
  void SetUp() override {
    load([](engine::Scene& s) {
      test::makeGround(s, 0.f, 50.f);
      auto& wall = s.createObject("Wall");
      wall.transform().setPosition({0.f, 1.f, 3.5f});
      // The wall is 1 m deep and centred on z = 3.5, which puts its near face at z = 3.
      wall.addComponent<engine::BoxCollider>().setSize({20.f, 2.f, 1.f});
      auto& rider = s.createObject("Rider");
      rider.transform().setPosition({0.f, 1.5f, 0.f});
      auto& cc = rider.addComponent<CharacterController>();
      cc.setRadius(0.4f);
      cc.setHeight(1.8f);
    });
  }
  CharacterController& rider() { return *object("Rider").getComponent<CharacterController>(); }
  Vec3 at() { return object("Rider").transform().position(); }
  // The way the game moves its rider each frame: gravity, then forward.
  void ride(const Vec3& step, int frames) {
    for (int i = 0; i < frames; ++i) {
      // Each frame pulls the rider down 0.196 m. From a start at 1.5 the capsule's bottom is 0.6 m
      // above the floor, so it lands in the fourth frame. The horizontal move comes last, so
      // isGrounded must still hold after it.
      rider().move({0.f, -9.8f * 0.02f, 0.f});
      rider().move(step);
      steps(1);
    }
  }
};

TEST_F(CharacterTest, FallsToTheFloorAndIsGrounded) {
  EXPECT_FALSE(rider().isGrounded());
  ride(Vec3(0.f), 10);
  EXPECT_TRUE(rider().isGrounded());
  EXPECT_NEAR(at().y, 0.9f, 0.03f) << "capsule bottom on the floor";
  EXPECT_TRUE(has(rider().move({0.f, -0.1f, 0.f}), CollisionFlags::Below));
}

TEST_F(CharacterTest, WallBlocksAndTheMoveSlidesAlongIt) {
  ride(Vec3(0.f), 10);
  ride({0.f, 0.f, 0.2f}, 30);
  // 30 frames ask for 6 m, but the capsule's 0.4 radius stops its centre at z = 2.6.
  EXPECT_NEAR(at().z, 3.f - 0.4f, 0.03f) << "stopped at the wall's face";
  EXPECT_TRUE(rider().isGrounded());
  EXPECT_TRUE(has(rider().move({0.f, 0.f, 0.2f}), CollisionFlags::Sides));
  const float x = at().x;
  ride({0.1f, 0.f, 0.1f}, 10);  // into the wall at 45 degrees
  // Ten frames of 0.1 m keep their full 1 m along x, while the part into the wall is lost.
  EXPECT_NEAR(at().x, x + 1.f, 0.05f) << "slid along";
  EXPECT_NEAR(at().z, 3.f - 0.4f, 0.03f);
  EXPECT_NEAR(at().y, 0.9f, 0.03f);
}

TEST_F(CharacterTest, DisabledControllerDoesNotMove) {
  rider().setEnabled(false);
  // A disabled controller reports no collision, and the position is compared exactly because
  // nothing may shift it.
  EXPECT_EQ(rider().move({0.f, 0.f, 1.f}), CollisionFlags::None);
  EXPECT_EQ(at(), Vec3(0.f, 1.5f, 0.f));
}

TEST_F(CharacterTest, BlocksBodiesAndEntersTriggers) {
  ride(Vec3(0.f), 10);
  engine::Scene& s = *engine.scene();
  // These objects join a scene that is already running, so bodies, colliders and triggers must
  // also work when added after the load.
  test::makeBall(s, "Ball", {0.f, 4.f, 0.f}, 0.3f);
  auto& gate = s.createObject("Gate");
  gate.transform().setPosition({-3.f, 1.f, 0.f});
  auto& box = gate.addComponent<engine::BoxCollider>();
  box.setTrigger(true);
  box.setSize({1.f, 2.f, 2.f});
  auto& count = gate.addComponent<TriggerCount>();
  seconds(1.f);
  // The rider's top is at 1.8, so a 0.3 ball rests at about 2.1. Falling past him it would end
  // near 0.3.
  EXPECT_GT(object("Ball").transform().position().y, 1.9f) << "landed on the rider's head";
  ride({-0.2f, 0.f, 0.f}, 20);
  // 20 frames of 0.2 m take the rider to about x = -4, beyond the gate's far face at -3.5.
  EXPECT_LT(at().x, -3.5f) << "walked through the trigger";
  EXPECT_EQ(count.count, 1);
}

}  // namespace
