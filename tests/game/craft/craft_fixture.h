// A headless race-less scene for the craft: flat water (tag "Water"), optionally a grass
// bank and a ramp, the player's craft from the prefab with the real tuning file, an
// in-memory store and scripted input. Step it by fixed steps or seconds.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "content/prefabs/player_craft.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/save_store.h"
#include "game/craft/bike_control.h"
#include "game/facts/tags.h"
#include "tests/game/game_texts_given.h"

namespace test {

struct CraftWorld {
  bool grass = false;      // a "Grass" strip from z = 40 onward, level with the water
  bool ramp = false;       // a ramp (tag "ramp") rising along +z at z = 60
  float rampAngle = 12.f;  // degrees
};

struct CraftFixture : ::testing::Test {
  engine::Engine engine;
  GameTextsGiven gameTexts{engine};
  std::unique_ptr<engine::SaveStore> store = engine::SaveStore::openInMemory();
  engine::Input input;
  content::CraftTuning tuning = content::loadCraftTuning();
  content::PlayerCraft craft;
  content::CraftAssets assets;  // none by default: no meshes, clips or textures
  // Runs inside the scene builder, after the craft is made and before the scene starts.
  std::function<void(game::BikeControl&)> beforeStart;

  CraftFixture() {
    engine.services().provide<engine::SaveStore>(store.get());
    engine.services().provide<engine::Input>(&input);
    engine.onFrameBegin(
        [this](engine::Engine& e) { input.beginFrame(e.time().unscaledDeltaTime()); });
  }

  static engine::GameObject& slab(engine::Scene& s, const char* name, const char* tag,
                                  const engine::Vec3& centre, const engine::Vec3& size,
                                  float pitch = 0.f) {
    engine::GameObject& g = s.createObject(name);
    g.setTag(tag);
    g.transform().setPosition(centre);
    g.transform().setEulerAngles({pitch, 0.f, 0.f});
    g.addComponent<engine::BoxCollider>().setSize(size);
    return g;
  }

  void build(const CraftWorld& world = {}, float heading = 0.f) {
    engine.scenes().add("craft", [this, world, heading](engine::Scene& s) {
      slab(s, "Water", game::tag::kWater, {0.f, -0.5f, 0.f}, {4000.f, 1.f, 4000.f});
      if (world.grass) slab(s, "Bank", game::tag::kBank, {0.f, -0.49f, 540.f}, {60.f, 1.f, 1000.f});
      if (world.ramp) {
        const float length = 14.f;
        const float a = glm::radians(world.rampAngle);
        // Tilted slab whose top surface starts at the water line at z = 60.
        const engine::Vec3 centre{0.f, std::sin(a) * length * 0.5f - 0.5f * std::cos(a),
                                  60.f + std::cos(a) * length * 0.5f + 0.5f * std::sin(a)};
        slab(s, "Ramp", game::tag::kRamp, centre, {8.f, 1.f, length}, -world.rampAngle);
      }
      craft = content::buildPlayerCraft(s, tuning, {{0.f, 0.f, 0.f}, heading}, assets);
      if (beforeStart) beforeStart(*craft.control);
    });
    engine.loadSceneNow("craft");
  }

  game::BikeControl& bike() { return *craft.control; }
  void steps(int count) {
    for (int i = 0; i < count; ++i) engine.frame(engine::Time::kFixedStep);
  }
  void seconds(float s) { steps(static_cast<int>(std::lround(s / engine::Time::kFixedStep))); }
  // Steps until `done` holds or `limit` seconds pass; the time it took, or -1.
  float secondsUntil(const std::function<bool()>& done, float limit) {
    for (int i = 0; i * engine::Time::kFixedStep < limit; ++i) {
      if (done()) return static_cast<float>(i) * engine::Time::kFixedStep;
      steps(1);
    }
    return -1.f;
  }

  engine::Vec3 position() { return craft.root->transform().position(); }
  float heading() { return craft.root->transform().eulerAngles().y; }
  // Full throttle through the on-screen handler, as a thumb on the pedal would.
  void throttle(float v = 1.f) { bike().BikeAccelForward(v); }
};

}  // namespace test
