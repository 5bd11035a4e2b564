// A headless scene with a lake and a few agents, stepped in fixed steps of 0.02 s.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/nav_world.h"
#include "lake_meshes.h"

namespace test {

inline engine::GameObject& addLake(engine::Scene& s, engine::MeshData mesh,
                                   const std::string& name = "lake") {
  auto& o = s.createObject(name);
  o.addComponent<engine::NavSurface>().mesh = std::move(mesh);
  return o;
}

inline engine::NavAgent& addAgent(engine::Scene& s, const engine::Vec3& at,
                                  const std::string& name = "agent") {
  auto& o = s.createObject(name);
  o.transform().setPosition(at);
  return o.addComponent<engine::NavAgent>();
}

struct NavFixture : ::testing::Test {
  engine::Engine engine;

  void load(std::function<void(engine::Scene&)> build) {
    engine.scenes().add("lake", std::move(build));
    engine.loadSceneNow("lake");
  }
  engine::Scene& scene() { return *engine.scene(); }
  engine::NavWorld& world() { return scene().system<engine::NavWorld>(); }
  engine::NavAgent& agent(const std::string& name = "agent") {
    return *scene().find(name)->getComponent<engine::NavAgent>();
  }
  // One frame per fixed step, so every frame moves the agents once.
  void run(float seconds) { engine.advance(seconds, engine::Time::kFixedStep); }
  void runUntil(const std::function<bool()>& done, float maxSeconds) {
    for (float t = 0.f; t < maxSeconds && !done(); t += engine::Time::kFixedStep)
      engine.frame(engine::Time::kFixedStep);
  }
};

// "name3"; built by append, which keeps g++ 12's -Wrestrict false alarm away.
inline std::string numbered(std::string name, int i) {
  return name.append(std::to_string(i));
}

inline float flatDistance(const engine::Vec3& a, const engine::Vec3& b) {
  return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace test
