// The craft fixture with the chase camera rig behind the craft (and its two fixed views),
// a rider stand-in to look at after a crash, and a pin that holds the craft's speed for
// the cameras' frame step, so the speed rules see exact values.
#pragma once

#include <functional>
#include <optional>

#include "content/prefabs/chase_camera.h"
#include "craft_fixture.h"
#include "engine/render/camera.h"
#include "game/craft/bike_camera.h"

namespace test {

// Runs after the fixed steps and before the cameras' frame step while `speed` is set.
class CameraSpeedPin : public engine::ComponentOf<CameraSpeedPin> {
 public:
  game::BikeControl* bike = nullptr;
  std::optional<float> speed;
  int executionOrder() const override { return -5; }

 protected:
  void frameStep() override {
    if (speed && bike) bike->speed = *speed;
  }
};

struct CameraFixture : CraftFixture {
  content::ChaseCameraOptions options;
  content::ChaseCamera rig;
  engine::GameObject* rider = nullptr;
  CameraSpeedPin* pin = nullptr;
  // More of the scene, made after the rig and before the scene starts.
  std::function<void(engine::Scene&, game::BikeControl&)> alsoBuild;

  void buildRig(const CraftWorld& world = {}) {
    beforeStart = [this](game::BikeControl& b) {
      engine::Scene& s = b.scene();
      rider = &s.createObject("Rider stand-in");
      rider->transform().setPosition(b.transform().position() + engine::Vec3(4.f, 0.f, 6.f));
      rig = content::buildChaseCamera(s, *craft.root, rider, options);
      pin = &s.createObject("SpeedPin").addComponent<CameraSpeedPin>();
      pin->bike = &b;
      if (alsoBuild) alsoBuild(s, b);
    };
    build(world);
  }

  game::BikeCamera& cam() { return *rig.bikeCamera; }
  engine::Transform& camPose() { return rig.root->transform(); }
  // Where the chase puts the camera's pivot: above the craft.
  engine::Vec3 pivot() { return position() + engine::Vec3(0.f, cam().height, 0.f); }
  float camDistance() { return glm::length(camPose().position() - pivot()); }
  void frames(int count, float dt = 1.f / 60.f) {
    for (int i = 0; i < count; ++i) engine.frame(dt);
  }
};

// Signed difference of two headings in degrees, -180..180.
inline float angleGap(float a, float b) {
  float d = std::fmod(b - a + 540.f, 360.f) - 180.f;
  return d;
}

}  // namespace test
