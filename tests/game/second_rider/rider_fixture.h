// A headless scene for the second rider: its craft (character controller, the controller
// and the ground ray, the leaning model, needle, lights, sprays and the rider's clips)
// over three ground strips tagged "road", "grass" and "stones" side by side along x.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "game/second_rider/player_movement.h"
#include "game/second_rider/regular_raycast.h"

namespace second_rider_test {

// A test calls load() first: it builds the scene and fills the pointers below, which are null
// until then. run() and startAt() then move time on in fixed steps.
class RiderFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 50.f;

  RiderFixture() {
    engine.services().provide<engine::Input>(&input);
    engine.onFrameBegin(
        [this](engine::Engine& e) { input.beginFrame(e.time().unscaledDeltaTime()); });
    // A static flag outlives the scene and the engine, so without this reset a value left by one
    // test would reach the next in the same process.
    game::player_movement::once = false;
  }

  // The road's strip is at x = 0, the grass's at 100, the stones' at 200.
  static float groundX(const std::string& tag) {
    return tag == "road" ? 0.f : tag == "grass" ? 100.f : 200.f;
  }

  void load(const std::string& ground = "road", bool withController = true) {
    // The builder runs inside loadSceneNow() below. It holds its own copies of ground and
    // withController, and writes the fixture's pointers through this.
    engine.scenes().add("Ride", [=, this](engine::Scene& s) {
      for (const char* tag : {"road", "grass", "stones"}) {
        engine::GameObject& strip = s.createObject(tag);
        strip.setTag(tag);
        strip.transform().setPosition({groundX(tag), -0.5f, 500.f});
        // Centred at y = -0.5 and 1 high, so the top face lies at y = 0. At 90 wide and 100 apart
        // the strips leave gaps of 10: the road covers x = -45 to 45, the grass 55 to 145.
        strip.addComponent<engine::BoxCollider>().setSize({90.f, 1.f, 2000.f});
      }
      engine::GameObject& craft = s.createObject("Craft");
      craft.transform().setPosition({groundX(ground), 1.05f, 0.f});
      if (withController) {
        controller = &craft.addComponent<engine::CharacterController>();
        controller->setCenter({0.f, 0.f, 0.f});
      }
      pm = &craft.addComponent<game::player_movement>();
      pm->max_speed = 100.f;
      pm->max_speed_at_grass = 40.f;
      pm->max_speed_at_stones = 50.f;
      pm->break_power = 20.f;
      pm->skid_break_intensity = 30.f;
      pm->max_acceleration = 20.f;
      pm->max_turn_angle = 80.f;
      ray = &craft.addComponent<game::regular_raycast>();
      auto child = [&](const char* name, engine::GameObject& parent) -> engine::GameObject& {
        engine::GameObject& o = s.createObject(name, &parent);
        // Hidden from the start, so a test that finds one active knows it was switched on after
        // the build.
        o.setActive(false);
        return o;
      };
      pm->bike = &s.createObject("Model", &craft);
      pm->needle = &s.createObject("Needle");
      pm->backlight1 = &child("Back1", craft);
      pm->backlight2 = &child("Back2", craft);
      pm->breaklightImg = &child("BrakeImg", craft);
      pm->AcclightImg = &child("AccImg", craft);
      pm->hard_break_particle = &child("Skid", craft);
      ray->grass_particle = &child("GrassSpray", craft);
      ray->stone_particles = &child("StoneSpray", craft);
      engine::GameObject& rider = s.createObject("Rider", &craft);
      anim = &rider.addComponent<engine::Animation>();
      for (const char* clip : {"slow_run", "stop_run", "back_walk2", "boost", "death"})
        anim->addClip(std::make_shared<engine::AnimationClip>(clip, 1.f, engine::WrapMode::Loop));
      for (const char* clip : {"back_walk", "boost_enter", "boost_exit"})
        anim->addClip(std::make_shared<engine::AnimationClip>(clip, 0.5f, engine::WrapMode::Once));
      pm->animation_obj = &rider;
    });
    // On failure ASSERT_TRUE leaves only load(), not the test that called it.
    ASSERT_TRUE(engine.loadSceneNow("Ride"));
  }

  void run(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, as the division may come out just under it: 1
    // s gives 50 frames, while 0.005 s is a quarter of a frame and gives none.
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) engine.frame(kFrame);
  }
  // Speed set for the next frame, without the clips' start-up in the way.
  void startAt(float speed) {
    run(kFrame);
    pm->current_speed = speed;
  }
  float lean() const { return pm->bike->transform().localEulerAngles().z; }

  // Must stay declared above the engine: members are destroyed in reverse order, so the input
  // outlives the engine that was given its address.
  engine::Input input;
  engine::Engine engine;
  game::player_movement* pm = nullptr;
  game::regular_raycast* ray = nullptr;
  // Stays null when load() is called with withController false.
  engine::CharacterController* controller = nullptr;
  engine::Animation* anim = nullptr;
};

}  // namespace second_rider_test
