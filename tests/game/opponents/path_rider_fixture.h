// A headless scene for the path-following riders: a closed path of named waypoints along
// z, and riders made of a carrier root (path follower, lap counter, tag "Opponents") with
// its craft "Bike" (Show_turning_heavy disabled until started, clips, brake light, a frozen
// body with its box and the contact handler). Frames are one fixed step long.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/nav/path_follower.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "game/facts/path_riders.h"
#include "game/opponents/enemy_colission_detection.h"
#include "game/opponents/show_turning_heavy.h"
#include "game/tracking/get_covered_laps.h"

namespace opponents_test {

struct PathRider {
  engine::GameObject* root = nullptr;
  engine::GameObject* bike = nullptr;
  engine::PathFollower* carrier = nullptr;
  game::Show_turning_heavy* rider = nullptr;
  game::enemy_colission_detection* contacts = nullptr;
  game::get_covered_laps* laps = nullptr;
  engine::Animation* anim = nullptr;
  engine::Light* light = nullptr;
  engine::Rigidbody* body = nullptr;
};

class PathRiderFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = engine::Time::kFixedStep;
  static constexpr float kSpacing = 100.f;
  static constexpr float kStartRun = 1.f;  // seconds of the clips
  static constexpr float kBackToBike = 1.5f;

  PathRiderFixture() {
    engine.time().setTimeScale(1.f);
    engine.random().seed(11);
    // The fast riders are out already, so every figure is the scene's; the test of the
    // fast riders starts the count afresh.
    game::Show_turning_heavy::set_2_fast_biker = game::Show_turning_heavy::kFastRiders;
  }

  // Builds the scene: `build` adds to it after the waypoints are made.
  template <class Build>
  void load(Build build) {
    engine.scenes().add("path riders", [this, build](engine::Scene& s) {
      path.clear();
      for (std::size_t k = 0; k < waypointNames.size(); ++k) {
        engine::GameObject& w = s.createObject(waypointNames[k]);
        w.transform().setPosition({0.f, 0.f, kSpacing * float(k)});
        path.emplace_back(&w);
      }
      build(s);
    });
    ASSERT_TRUE(engine.loadSceneNow("path riders"));
  }

  // A rider whose carrier stands at `at` and sets off at `speed`; its ranges are all
  // (r, r) so every figure is known, unless the test sets them before the start.
  PathRider addRider(engine::Scene& s, engine::Vec3 at, float speed = 0.f, float lane = 0.f) {
    PathRider r;
    r.root = &s.createObject("rider");
    r.root->setTag(game::path_rider::kOpponents);
    r.root->transform().setPosition(at);
    r.carrier = &r.root->addComponent<engine::PathFollower>();
    r.carrier->points = path;
    r.carrier->startSpeed = speed;
    r.laps = &r.root->addComponent<game::get_covered_laps>();

    r.bike = &s.createObject(game::path_rider::kBike, r.root);
    r.bike->transform().setLocalPosition({lane, 0.f, 0.f});
    r.body = &r.bike->addComponent<engine::Rigidbody>();
    r.body->setConstraints(game::enemy_colission_detection::kAllFrozen);
    r.body->setUseGravity(false);
    r.body->setSleepAllowed(false);
    r.bike->addComponent<engine::BoxCollider>().setSize({1.f, 1.f, 2.f});
    r.anim = &r.bike->addComponent<engine::Animation>();
    addClip(*r.anim, game::path_rider::kStartRun, kStartRun, engine::WrapMode::Once);
    addClip(*r.anim, game::path_rider::kSlowRun, 1.f, engine::WrapMode::Loop);
    addClip(*r.anim, game::path_rider::kBackToBike, kBackToBike, engine::WrapMode::Once);
    r.light = &r.bike->addComponent<engine::Light>();
    r.light->intensity = 0.f;

    r.rider = &r.bike->addComponent<game::Show_turning_heavy>();
    r.rider->anim_obj = r.bike;
    r.rider->brakeLight = r.light;
    r.rider->setEnabled(false);
    r.contacts = &r.bike->addComponent<game::enemy_colission_detection>();
    return r;
  }

  static void setRanges(game::Show_turning_heavy& r, float speed, float acc, float sharp,
                        float sharpBrake, float light, float lightBrake, float error) {
    r.random_speed = {{speed, speed}};
    r.random_acc = {{acc, acc}};
    r.random_sharp_speed = {{sharp, sharp}};
    r.random_sharp_de_acc = {{sharpBrake, sharpBrake}};
    r.random_light_speed = {{light, light}};
    r.random_light_acc = {{lightBrake, lightBrake}};
    r.random_error = {{error, error}};
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  void run(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  double now() { return engine.time().timeSinceSceneLoaded(); }

  engine::Engine engine;
  std::vector<std::string> waypointNames{"Waypoint", "Waypoint", "Waypoint", "Waypoint"};
  std::vector<engine::Weak<engine::GameObject>> path;

 private:
  static void addClip(engine::Animation& anim, const char* name, float length,
                      engine::WrapMode wrap) {
    anim.addClip(std::make_shared<engine::AnimationClip>(name, length, wrap));
  }
};

}  // namespace opponents_test
