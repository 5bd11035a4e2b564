// Poses: local and world, Euler angles applied roll, pitch, yaw and read in 0..360.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace {

void expectNear(const engine::Vec3& a, const engine::Vec3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Euler, RoundTripsAndReadsBackIn0To360) {
  struct Case {
    engine::Vec3 in, out;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},    {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
      {{0, 370, 0}, {0, 10, 0}}, {{45, 0, 0}, {45, 0, 0}},     {{0, 0, 359}, {0, 0, 359}},
  };
  for (const auto& c : cases) expectNear(engine::toEuler(engine::fromEuler(c.in)), c.out);
}

TEST(Euler, YawTurnsClockwiseSeenFromAboveAndRollComesFirst) {
  // 90 degrees of yaw points forward (z) at right (x).
  expectNear(engine::fromEuler({0, 90, 0}) * engine::kForward, {1, 0, 0});
  // Positive pitch tips the nose down.
  expectNear(engine::fromEuler({90, 0, 0}) * engine::kForward, {0, -1, 0});
  // Roll is applied first, in the object's own frame, then pitch, then yaw.
  const engine::Quat q = engine::fromEuler({30, 60, 45});
  const engine::Quat manual = engine::angleAxis(60, engine::kUp) *
                              engine::angleAxis(30, engine::kRight) *
                              engine::angleAxis(45, engine::kForward);
  expectNear(q * engine::Vec3(1, 2, 3), manual * engine::Vec3(1, 2, 3));
}

TEST(TransformTest, WorldPoseComposesThroughParents) {
  engine::Engine e;
  e.scenes().add("s", [](engine::Scene& s) {
    auto& parent = s.createObject("parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    auto& child = s.createObject("child", &parent);
    child.transform().setLocalPosition({0, 0, 1});
  });
  e.loadSceneNow("s");
  engine::Transform& child = e.scene()->find("child")->transform();
  expectNear(child.position(), {12, 0, 0});
  expectNear(child.forward(), {1, 0, 0});
  expectNear(child.eulerAngles(), {0, 90, 0});

  child.setPosition({10, 4, 0});
  expectNear(child.localPosition(), {0, 2, 0});
  expectNear(child.inverseTransformPoint(child.position()), {0, 0, 0});

  // Re-parenting to the root keeps the world pose.
  child.setParent(nullptr);
  expectNear(child.position(), {10, 4, 0});
  expectNear(child.eulerAngles(), {0, 90, 0});
  expectNear(child.localScale(), {2, 2, 2});
}

// World poses are kept between reads; every way of changing a pose, or the chain above
// it, must show in the next read of everything below, however deep.
TEST(TransformTest, AKeptWorldPoseFollowsEveryChangeAbove) {
  engine::Engine e;
  e.scenes().add("s", [](engine::Scene& s) {
    auto& a = s.createObject("a");
    auto& b = s.createObject("b", &a);
    s.createObject("c", &b).transform().setLocalPosition({0, 0, 1});
    s.createObject("d");
  });
  e.loadSceneNow("s");
  engine::Transform& a = e.scene()->find("a")->transform();
  engine::Transform& b = e.scene()->find("b")->transform();
  engine::Transform& c = e.scene()->find("c")->transform();
  engine::Transform& d = e.scene()->find("d")->transform();
  const auto read = [&] { return std::make_pair(c.position(), c.forward()); };
  read();  // every level kept
  a.setLocalPosition({5, 0, 0});
  expectNear(read().first, {5, 0, 1});
  a.setLocalEulerAngles({0, 90, 0});
  expectNear(read().first, {6, 0, 0});
  expectNear(read().second, {1, 0, 0});
  b.setLocalScale({3, 3, 3});
  expectNear(read().first, {8, 0, 0});
  a.rotate({0, 90, 0});
  expectNear(read().second, {0, 0, -1});
  a.setPosition({0, 0, 0});
  a.setRotation(engine::Quat(1, 0, 0, 0));
  expectNear(read().first, {0, 0, 3});
  // Re-parenting keeps the world pose and then follows the new parent.
  d.setPosition({0, 10, 0});
  b.setParent(&d);
  expectNear(read().first, {0, 0, 3});
  d.setLocalPosition({0, 20, 0});
  expectNear(read().first, {0, 10, 3});
  b.setParent(nullptr, false);
  expectNear(read().first, {0, -10, 3});
  // Its own matrix is kept too, apart from its parents': every local change still shows.
  expectNear(c.transformPoint({1, 0, 0}), {3, -10, 3});
  c.setLocalEulerAngles({0, 90, 0});
  expectNear(c.transformPoint({1, 0, 0}), {0, -10, 0});
  c.setLocalScale({2, 2, 2});
  expectNear(c.transformPoint({1, 0, 0}), {0, -10, -3});
  c.setPosition({0, -10, 6});
  expectNear(c.transformPoint({1, 0, 0}), {0, -10, 0});
  b.setLocalPosition({0, -20, 0});  // only the parent moves: the kept local matrix holds
  expectNear(c.transformPoint({1, 0, 0}), {0, -20, 0});
}

TEST(TransformTest, ParentingIntoOwnSubtreeIsRefused) {
  engine::Engine e;
  e.scenes().add("s", [](engine::Scene& s) {
    auto& a = s.createObject("a");
    s.createObject("b", &a);
  });
  e.loadSceneNow("s");
  engine::Transform& a = e.scene()->find("a")->transform();
  engine::Transform& b = e.scene()->find("b")->transform();
  a.setParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

}  // namespace
