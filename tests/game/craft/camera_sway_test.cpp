// The sway rig under the chase camera: it rolls against the tilt while the craft nearly
// stands, and slides out by the tilt at speed, whichever way the device leans.
#include "camera_fixture.h"
#include "engine/core/smoothing.h"
#include "game/craft/cam_movements.h"

namespace {

struct Sway {
  float speed, tilt;
  float roll;    // degrees the rig settles at
  float slideX;  // local x it settles at, from 0.3
};

struct CameraSway : test::CameraFixture {
  void SetUp() override {
    store->setString("BikeControl", "Buttons");  // the tilt leaves the craft's steering alone
    buildRig();
    input.setHasTilt(true);  // a phone's sensor, unless a test says otherwise
  }
  engine::Transform& swayPose() { return rig.camera->transform(); }
};

TEST_F(CameraSway, RollsWhenStandingAndSlidesAtSpeed) {
  const Sway rows[] = {
      {0.f, 0.5f, -35.f, 0.3f},   // standing: rolls against the tilt, slides nowhere
      {3.f, -0.2f, 14.f, 0.3f},   //
      {3.f, 0.005f, 0.f, 0.f},    // inside the dead zone: level
      {20.f, 0.5f, 0.f, 0.f},     // between: level and centred
      {50.f, 0.5f, 0.f, -0.5f},   // at speed: slides out by the tilt ...
      {50.f, -0.5f, 0.f, -0.5f},  // ... to the left either way
      {50.f, 0.f, 0.f, 0.f},
  };
  for (const Sway& r : rows) {
    SCOPED_TRACE(testing::Message() << "speed " << r.speed << " tilt " << r.tilt);
    swayPose().setLocalPosition({0.3f, 0.f, 0.f});
    swayPose().setLocalEulerAngles({0.f, 0.f, 10.f});
    pin->speed = r.speed;
    input.setAcceleration({r.tilt, -1.f, 0.f});
    frames(600);  // ten seconds: the slow slide is within a hundredth of its end
    EXPECT_NEAR(engine::deltaAngle(r.roll, swayPose().localEulerAngles().z), 0.f, 0.05f);
    EXPECT_NEAR(swayPose().localPosition().x, r.slideX, 0.01f);
    EXPECT_FLOAT_EQ(rig.sway->distance, r.tilt);
  }
}

// On a desktop the steering keys stand in for the tilt: they still slide the view at
// speed, but a held key at a standstill must not tip the picture on its side.
TEST_F(CameraSway, KeysStandingInForTheTiltNeverRollTheView) {
  input.setHasTilt(false);
  swayPose().setLocalEulerAngles({0.f, 0.f, 10.f});
  pin->speed = 0.f;
  input.setAcceleration({1.f, -1.f, 0.f});
  frames(600);
  EXPECT_NEAR(engine::deltaAngle(0.f, swayPose().localEulerAngles().z), 0.f, 0.05f);
  pin->speed = 50.f;
  frames(600);
  EXPECT_NEAR(swayPose().localPosition().x, -1.f, 0.01f);
}

TEST_F(CameraSway, HoldsItsSlideAtExactlyThirtyWithATilt) {
  pin->speed = 50.f;
  input.setAcceleration({0.5f, -1.f, 0.f});
  frames(60);
  const float slid = swayPose().localPosition().x;
  ASSERT_LT(slid, -0.1f);
  pin->speed = 30.f;
  frames(60);
  EXPECT_FLOAT_EQ(swayPose().localPosition().x, slid);
}

}  // namespace
