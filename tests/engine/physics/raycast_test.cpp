// Ray casts: layer masks, triggers in or out, hit details, nearest-first lists, and
// rays that start inside a collider.
#include <string>

#include "physics_fixture.h"

namespace {

using engine::QueryTriggers;
using engine::Vec3;

// Along +z from the origin: a trigger at 2 (layer 0), a wall at 5 (layer 3) and a wall
// at 8 (layer 0) that belongs to a body through a child object.
struct RaycastTest : test::PhysicsTest {
  void SetUp() override {
    load([](engine::Scene& s) {
      auto& trigger = s.createObject("Trigger");
      trigger.transform().setPosition({0.f, 0.f, 2.f});
      auto& t = trigger.addComponent<engine::BoxCollider>();
      t.setTrigger(true);
      t.setSize({2.f, 2.f, 1.f});
      auto& near = s.createObject("Near");
      near.setLayer(3);
      near.transform().setPosition({0.f, 0.f, 5.f});
      near.addComponent<engine::BoxCollider>().setSize({2.f, 2.f, 1.f});
      auto& craft = s.createObject("Craft");
      craft.transform().setPosition({0.f, 0.f, 8.5f});
      auto& body = craft.addComponent<engine::Rigidbody>();
      body.setKinematic(true);
      auto& far = s.createObject("Far", &craft);
      far.transform().setLocalPosition({0.f, 0.f, -0.5f});
      far.addComponent<engine::BoxCollider>().setSize({2.f, 2.f, 1.f});
      auto& tail = s.createObject("Tail", &craft);
      tail.transform().setLocalPosition({0.f, 0.f, 1.5f});
      tail.addComponent<engine::SphereCollider>();
    });
  }
};

struct RayCase {
  const char* name;
  std::uint32_t mask;
  QueryTriggers triggers;
  const char* expected;  // object hit, or nullptr
  float distance;
};

class RayMaskTest : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayMaskTest, HitsTheNearestAllowedCollider) {
  const RayCase& c = GetParam();
  auto hit = world().raycast(Vec3(0.f), engine::kForward, 100.f, c.mask, c.triggers);
  if (!c.expected) {
    EXPECT_FALSE(hit) << hit->object->name();
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), c.expected);
  EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
  EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, RayMaskTest,
    ::testing::Values(
        RayCase{"TriggersCollide", engine::kAllLayers, QueryTriggers::Collide, "Trigger", 1.5f},
        RayCase{"TriggersIgnored", engine::kAllLayers, QueryTriggers::Ignore, "Near", 4.5f},
        RayCase{"LayerThreeMasked", ~(1u << 3), QueryTriggers::Ignore, "Far", 7.5f},
        RayCase{"OnlyLayerThree", 1u << 3, QueryTriggers::Collide, "Near", 4.5f},
        RayCase{"EmptyLayer", 1u << 7, QueryTriggers::Collide, nullptr, 0.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, ReportsTheChildColliderItsBodyAndRoot) {
  auto hit = world().raycast({0.f, 0.f, 6.f}, engine::kForward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &object("Far"));
  EXPECT_EQ(hit->collider, object("Far").getComponent<engine::BoxCollider>());
  EXPECT_EQ(hit->root, &object("Craft"));
  EXPECT_EQ(hit->body, object("Craft").getComponent<engine::Rigidbody>());
  // The second child of the same body is told apart too.
  auto tail = world().raycast({0.f, 3.f, 10.f}, -engine::kUp);
  ASSERT_TRUE(tail);
  EXPECT_EQ(tail->object, &object("Tail"));
  EXPECT_NEAR(tail->distance, 2.5f, 1e-3f);
}

TEST_F(RaycastTest, ListsEveryHitNearestFirstAndIgnoresTheOneItStartsIn) {
  auto all = world().raycastAll({0.f, 0.f, 2.f}, engine::kForward, 20.f);
  std::vector<std::string> names;
  for (const auto& h : all) names.push_back(h.object->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Near", "Far", "Tail"}));
  EXPECT_FALSE(world().raycast({0.f, 0.f, 2.f}, engine::kForward, 2.f)) << "starts in the trigger";
  EXPECT_FALSE(world().raycast(Vec3(0.f), engine::kForward, 1.f)) << "too short";
  EXPECT_FALSE(world().raycast(Vec3(0.f), Vec3(0.f))) << "no direction";
}

// Queries see where bodies are after each step, also after rays that came before.
TEST_F(RaycastTest, FollowsMovingBodies) {
  // Something far off, so that the craft is a small thing in a large world.
  engine::GameObject& rock = engine.scene()->createObject("Rock");
  rock.transform().setPosition({300.f, 0.f, 300.f});
  rock.addComponent<engine::SphereCollider>();
  steps(2);
  ASSERT_TRUE(world().raycast({0.f, 0.f, 6.f}, engine::kForward));
  object("Craft").transform().setPosition({0.f, 10.f, 8.5f});
  steps(1);
  auto hit = world().raycast(Vec3(0.f), engine::kForward, 100.f, engine::kAllLayers,
                             QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &object("Near"));
  EXPECT_FALSE(world().raycast({0.f, 0.f, 6.f}, engine::kForward));
  hit = world().raycast({0.f, 10.f, 6.f}, engine::kForward);
  ASSERT_TRUE(hit) << "found where it went";
  EXPECT_EQ(hit->object, &object("Far"));
}

// Static colliders that come, move or go between rays are seen as they are now, a huge
// one (a ground under everything) among them.
TEST_F(RaycastTest, SeesStaticCollidersThatCameMovedOrWent) {
  auto first = [&](const Vec3& from) {
    auto hit =
        world().raycast(from, engine::kForward, 100.f, engine::kAllLayers, QueryTriggers::Ignore);
    return hit ? hit->object->name() : std::string("nothing");
  };
  EXPECT_EQ(first({0.f, 0.f, 6.f}), "Far");
  engine::GameObject& post = engine.scene()->createObject("Post");
  post.transform().setPosition({0.f, 0.f, 7.f});
  post.addComponent<engine::BoxCollider>().setSize({0.5f, 2.f, 0.5f});
  EXPECT_EQ(first({0.f, 0.f, 6.f}), "Post") << "added";
  post.transform().setPosition({30.f, 0.f, 7.f});
  steps(1);
  EXPECT_EQ(first({0.f, 0.f, 6.f}), "Far") << "moved away";
  EXPECT_EQ(first({30.f, 0.f, 6.f}), "Post") << "found where it went";
  engine::GameObject& ground = engine.scene()->createObject("Ground");
  ground.transform().setPosition({0.f, -5.f, 0.f});
  ground.addComponent<engine::BoxCollider>().setSize({5000.f, 1.f, 5000.f});
  auto down = world().raycast({30.f, 5.f, 7.f}, -engine::kUp, 100.f);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->object, &post);
  down = world().raycast({31.f, 5.f, 7.f}, -engine::kUp, 100.f);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->object, &ground);
  post.getComponent<engine::BoxCollider>()->setEnabled(false);
  EXPECT_EQ(first({30.f, 0.f, 6.f}), "nothing") << "gone";
}

}  // namespace
