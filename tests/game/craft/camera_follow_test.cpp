// The chase camera on the real craft: it follows from behind with a smoothed heading,
// keeps its line of sight (a wall on a masked layer pulls it in), widens with speed,
// cycles the fixed views, looks at the rider after a crash, and answers the desktop keys
// and the on-screen drive buttons.
#include <cmath>

#include "camera_fixture.h"
#include "engine/core/smoothing.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "game/craft/craft_lights.h"

namespace {

using engine::Vec3;
using test::angleGap;

constexpr int kWallLayer = 8;

struct ChaseCamera : test::CameraFixture {
  void SetUp() override { store->setString("BikeControl", "Buttons"); }
};

TEST_F(ChaseCamera, RidesBehindAndAboveTheCraftAtTheSpeedsDistance) {
  buildRig();
  throttle();
  seconds(12.f);
  ASSERT_GT(bike().speed, 100.f);
  const Vec3 toCamera = camPose().position() - pivot();
  EXPECT_LT(glm::dot(toCamera, craft.root->transform().forward()), 0.f) << "behind";
  EXPECT_NEAR(camPose().eulerAngles().x, cam().Angle, 0.01f) << "looking down at the pivot";
  EXPECT_NEAR(angleGap(heading(), camPose().eulerAngles().y), 0.f, 2.f);
  // At speed 40 or more the distance eases towards 4 units.
  EXPECT_NEAR(cam().distance, 4.f, 0.05f);
  EXPECT_NEAR(camDistance(), cam().distance, 1e-3f);
}

TEST_F(ChaseCamera, HeadingFollowsATurnSmoothly) {
  buildRig();
  frames(5);
  const float before = camPose().eulerAngles().y;
  craft.root->transform().setRotation(engine::fromEuler({0.f, 90.f, 0.f}));
  frames(1);
  const float turned = angleGap(before, camPose().eulerAngles().y);
  EXPECT_GT(turned, 0.1f) << "turns the short way, clockwise";
  EXPECT_LT(turned, 30.f) << "not at once";
  frames(120);
  EXPECT_NEAR(angleGap(90.f, camPose().eulerAngles().y), 0.f, 1.f);
}

struct Sight {
  const char* what;
  std::uint32_t mask;
  int wallLayer;
  bool trigger;
  bool pulledIn;
};

TEST_F(ChaseCamera, AWallOnTheMaskedLayersPullsTheCameraIn) {
  const Sight cases[] = {
      {"wall on the mask", 1u << kWallLayer, kWallLayer, false, true},
      {"empty mask", 0u, kWallLayer, false, false},
      {"wall on another layer", 1u << kWallLayer, 0, false, false},
      {"trigger volume", 1u << kWallLayer, kWallLayer, true, false},
  };
  for (const Sight& c : cases) {
    SCOPED_TRACE(c.what);
    options.lineOfSightMask = c.mask;
    // A wall across the course 3 units behind the craft, between it and the camera.
    alsoBuild = [&c](engine::Scene& s, game::BikeControl& b) {
      engine::GameObject& wall = s.createObject("Wall");
      wall.setLayer(c.wallLayer);
      wall.transform().setPosition(b.transform().position() + Vec3(0.f, 1.f, -3.f));
      auto& box = wall.addComponent<engine::BoxCollider>();
      box.setSize({20.f, 6.f, 0.4f});
      box.setTrigger(c.trigger);
    };
    buildRig();
    frames(1);
    // The back ray climbs 20 degrees: it meets the wall's near face (2.8 units
    // behind) about 2.98 units out; unblocked the distance has barely eased from 5.
    if (c.pulledIn) {
      EXPECT_NEAR(camDistance(), 2.8f / std::cos(glm::radians(20.f)), 0.05f);
    } else {
      EXPECT_GT(camDistance(), 4.9f);
    }
  }
}

// The race's rig sets the lens 4.5 units back from the chase point: a wall anywhere between
// the craft and the lens pulls the lens in to it, even where the chase point is in front of
// the wall or ahead of the craft.
TEST_F(ChaseCamera, AWallBetweenTheCraftAndTheSetBackLensPullsTheLensIn) {
  options.lineOfSightMask = 1u << kWallLayer;
  options.lensOffset = {0.f, 0.f, -4.5f};
  const float climb = std::cos(glm::radians(20.f));
  for (const float behind : {8.f, 2.f, 0.f}) {
    SCOPED_TRACE(behind);
    alsoBuild = [behind](engine::Scene& s, game::BikeControl& b) {
      if (behind == 0.f) return;  // no wall
      engine::GameObject& wall = s.createObject("Wall");
      wall.setLayer(kWallLayer);
      wall.transform().setPosition(b.transform().position() + Vec3(0.f, 1.f, -behind - 0.2f));
      wall.addComponent<engine::BoxCollider>().setSize({20.f, 12.f, 0.4f});
    };
    buildRig();
    frames(1);
    const float lens = glm::length(rig.camera->transform().position() - pivot());
    if (behind > 0.f) {
      EXPECT_NEAR(lens, behind / climb, 0.05f);
    } else {
      EXPECT_NEAR(lens, cam().distance + 4.5f, 0.05f);
    }
  }
}

TEST_F(ChaseCamera, FieldOfViewWidensWithSpeedWithinItsLimits) {
  buildRig();
  const std::pair<float, float> speeds[] = {
      {0.f, 60.f}, {55.f, 65.5f}, {250.f, 85.f}, {300.f, 90.f}, {420.f, 90.f}};
  for (auto [speed, fov] : speeds) {
    SCOPED_TRACE(speed);
    pin->speed = speed;
    frames(1);
    EXPECT_NEAR(rig.view->fieldOfView, fov, 1e-4f);
  }
}

TEST_F(ChaseCamera, CameraSwitchCyclesTheCraftsFixedViews) {
  buildRig();
  frames(1);
  ASSERT_EQ(cam().cameraSwitchView.size(), 2u) << "taken from the craft on start";
  for (int expected : {1, 2, 0, 1}) {
    cam().CameraSwitch();
    EXPECT_EQ(cam().Switch, expected);
  }
  input.pressKey("c");  // the desktop key does the same
  frames(1);
  input.releaseKey("c");
  ASSERT_EQ(cam().Switch, 2);
  frames(90);
  const engine::Transform& bow = cam().cameraSwitchView[1]->transform();
  EXPECT_NEAR(glm::length(camPose().position() - bow.position()), 0.f, 1e-3f);
  EXPECT_GT(std::abs(glm::dot(camPose().rotation(), bow.rotation())), 0.999f)
      << "turned into the view";
}

// The drawing camera stays put and turns to the rider, also when the rig sets it back (the
// rig then moves round it), with the rider thrown high above.
TEST_F(ChaseCamera, LooksAtTheRiderAfterACrashWithoutMoving) {
  for (const Vec3 lens : {Vec3(0.f), Vec3(0.f, 0.45f, -4.5f)}) {
    SCOPED_TRACE(lens.z);
    options.lensOffset = lens;
    buildRig();
    frames(3);
    rider->transform().setPosition(position() + Vec3(1.f, 6.f, 2.f));
    bike().crash = true;
    const engine::Transform& view = rig.camera->transform();
    const Vec3 at = view.position();
    frames(2);
    EXPECT_NEAR(glm::length(view.position() - at), 0.f, 1e-4f);
    const Vec3 toRider = glm::normalize(rider->transform().position() - at);
    EXPECT_GT(glm::dot(view.forward(), toRider), 0.9999f);
  }
}

TEST_F(ChaseCamera, ResetKeyLiftsTheCraftOnceInTwoSeconds) {
  buildRig();
  seconds(1.f);
  input.pressKey("g");
  steps(1);
  input.releaseKey("g");
  EXPECT_FLOAT_EQ(cam().restTime, 2.f - engine::Time::kFixedStep) << "cooling from this frame";
  steps(1);
  EXPECT_GT(craft.body->velocity().y, 1.f) << "thrown up to be righted";
  const float cooling = cam().restTime;
  input.pressKey("g");
  steps(1);
  input.releaseKey("g");
  EXPECT_LT(cam().restTime, cooling) << "a second press while cooling down does nothing";
}

// On open water the reset hops the craft clear of the water and sets it back riding on it:
// the full lift threw it a dozen units up and it came down through the water.
TEST_F(ChaseCamera, ResetOnOpenWaterHopsTheCraftAndSetsItBackOnTheWater) {
  buildRig();
  seconds(2.f);
  const float riding = position().y;
  input.pressKey("g");
  steps(1);
  input.releaseKey("g");
  float highest = riding;
  for (int i = 0; i < 150; ++i) {
    steps(1);
    highest = std::max(highest, position().y);
  }
  EXPECT_GT(highest, riding + 0.5f) << "lifted";
  EXPECT_LT(highest, riding + 3.f);
  EXPECT_NEAR(position().y, riding, 0.1f) << "back on the water";
  EXPECT_TRUE(bike().grounded);
}

TEST_F(ChaseCamera, ReloadKeyStartsTheSceneAgain) {
  buildRig();
  seconds(1.f);
  input.pressKey("r");
  steps(1);
  input.releaseKey("r");
  EXPECT_LT(engine.time().timeSinceSceneLoaded(), 0.05);
}

TEST_F(ChaseCamera, LightsKeyTogglesTheCraftsLamps) {
  engine::Light* lamp = nullptr;
  alsoBuild = [&lamp](engine::Scene& s, game::BikeControl& b) {
    engine::GameObject& o = s.createObject("HeadLamp", &b.gameObject());
    lamp = &o.addComponent<engine::Light>();
    b.gameObject().addComponent<game::CraftLights>().lamps.push_back(lamp);
  };
  buildRig();
  auto pressE = [&] {
    input.pressKey("e");
    frames(1);
    input.releaseKey("e");
    frames(1);
  };
  frames(1);
  EXPECT_FALSE(lamp->enabled());
  pressE();
  EXPECT_EQ(cam().PLValue, 1);
  EXPECT_TRUE(lamp->enabled());
  pressE();
  EXPECT_EQ(cam().PLValue, 0);
  EXPECT_FALSE(lamp->enabled());
}

TEST_F(ChaseCamera, LightsKeyDoesNothingWithoutLamps) {
  buildRig();
  input.pressKey("e");
  frames(1);
  EXPECT_EQ(cam().PLValue, 0);
}

TEST_F(ChaseCamera, DriveButtonsReachTheCraftThroughTheCamerasHandlers) {
  content::DriveButtons buttons;
  alsoBuild = [&](engine::Scene& s, game::BikeControl&) {
    engine::GameObject& canvas = s.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    auto button = [&](const char* name) {
      engine::GameObject& o = s.createObject(name, &canvas);
      o.addComponent<engine::UiRect>();
      return &o.addComponent<engine::UiButton>();
    };
    buttons = {button("accel"), button("brake"), button("hand"),
               button("boost"), button("left"),  button("right")};
    content::bindDriveButtons(cam(), buttons);
  };
  buildRig();
  frames(1);
  buttons.accelerate->press();
  buttons.brake->press();
  buttons.handBrake->press();
  buttons.boost->press();
  buttons.steerRight->press();
  EXPECT_EQ(bike().accelFwd, 1.f);
  EXPECT_EQ(bike().accelBack, -1.f);
  EXPECT_TRUE(bike().brake);
  EXPECT_TRUE(bike().shift);
  EXPECT_EQ(bike().steerAmount, 1.f);
  buttons.steerRight->release();
  buttons.steerLeft->press();
  EXPECT_EQ(bike().steerAmount, -1.f);
  for (engine::UiButton* b :
       {buttons.accelerate, buttons.brake, buttons.handBrake, buttons.boost, buttons.steerLeft})
    b->release();
  EXPECT_EQ(bike().accelFwd, 0.f);
  EXPECT_EQ(bike().accelBack, 0.f);
  EXPECT_FALSE(bike().brake);
  EXPECT_FALSE(bike().shift);
  EXPECT_EQ(bike().steerAmount, 0.f);
}

}  // namespace
