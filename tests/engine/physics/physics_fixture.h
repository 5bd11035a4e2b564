// A headless engine with one physics scene for the tests: build the scene in a lambda,
// step it by fixed steps, and look things up by name.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace test {

struct PhysicsTest : ::testing::Test {
  engine::Engine engine;

  engine::Scene& load(std::function<void(engine::Scene&)> build) {
    engine.scenes().add("physics", std::move(build));
    engine.loadSceneNow("physics");
    return *engine.scene();
  }
  // Frames of exactly one fixed step each.
  void steps(int count) {
    for (int i = 0; i < count; ++i) engine.frame(engine::Time::kFixedStep);
  }
  void seconds(float s) { steps(static_cast<int>(s / engine::Time::kFixedStep + 0.5f)); }
  engine::GameObject& object(const std::string& name) {
    engine::GameObject* o = engine.scene()->find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  engine::PhysicsWorld& world() { return engine.scene()->system<engine::PhysicsWorld>(); }
};

// A static box whose top face is at `top`, centred on x and z.
inline engine::GameObject& makeGround(engine::Scene& s, float top = 0.f, float size = 200.f,
                                      const std::string& name = "Ground") {
  engine::GameObject& g = s.createObject(name);
  g.transform().setPosition({0.f, top - 0.5f, 0.f});
  g.addComponent<engine::BoxCollider>().setSize({size, 1.f, size});
  return g;
}

inline engine::GameObject& makeBall(engine::Scene& s, const std::string& name,
                                    const engine::Vec3& at, float radius = 0.5f, float mass = 1.f) {
  engine::GameObject& b = s.createObject(name);
  b.transform().setPosition(at);
  b.addComponent<engine::Rigidbody>().setMass(mass);
  b.addComponent<engine::SphereCollider>().setRadius(radius);
  return b;
}

}  // namespace test
