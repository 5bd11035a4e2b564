// The showroom's orbit camera: it circles the shown object, a swipe turns it and sets the
// drift's direction, pinching and the scroll wheel zoom within the distance limits, and
// the pitch is folded and clamped to its limits.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/smoothing.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/screen.h"
#include "game/craft/touch_camera.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct Showroom : ::testing::Test {
  engine::Engine engine;
  engine::Input input;
  engine::Screen screen{800, 480};
  engine::GameObject* shown = nullptr;
  game::touchCamera* orbit = nullptr;
  engine::Rigidbody* body = nullptr;

  Showroom() {
    engine.services().provide<engine::Input>(&input);
    engine.services().provide<engine::Screen>(&screen);
    engine.onFrameBegin(
        [this](engine::Engine& e) { input.beginFrame(e.time().unscaledDeltaTime()); });
    engine.scenes().add("store", [this](engine::Scene& s) {
      shown = &s.createObject("Craft on show");
      shown->transform().setPosition({2.f, 0.5f, -1.f});
      engine::GameObject& cam = s.createObject("Showroom Camera");
      cam.transform().setEulerAngles({10.f, 30.f, 0.f});
      orbit = &cam.addComponent<game::touchCamera>();
      orbit->target = shown;
      body = &cam.addComponent<engine::Rigidbody>();
      body->setKinematic(true);
    });
    engine.loadSceneNow("store");
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.f / 60.f);
  }
  engine::Transform& pose() { return orbit->transform(); }
  float range() { return glm::length(pose().position() - shown->transform().position()); }
};

TEST_F(Showroom, CirclesTheShownObjectFromWhereItStarted) {
  frames(1);
  EXPECT_EQ(orbit->TouchArea.max, Vec2(800.f, 480.f));
  EXPECT_TRUE(any(body->constraints() & engine::Freeze::Rotation));
  EXPECT_NEAR(orbit->y, 10.f, 1e-3f);
  EXPECT_NEAR(range(), 12.5f, 1e-3f);
  EXPECT_NEAR(pose().eulerAngles().x, 10.f + game::touchCamera::kPitchOffset, 1e-3f);
  // Looks at the object: it lies straight ahead.
  const Vec3 toShown = glm::normalize(shown->transform().position() - pose().position());
  EXPECT_GT(glm::dot(pose().forward(), toShown), 0.99999f);
  // With no swipe yet it drifts anticlockwise, a quarter degree a frame.
  const float x = orbit->x;
  frames(40);
  EXPECT_NEAR(orbit->x, x - 10.f, 1e-3f);
}

TEST_F(Showroom, ASwipeTurnsItAndTheDriftFollowsTheSwipe) {
  frames(1);
  input.touchBegin(0, {100.f, 200.f});
  frames(1);
  const float x = orbit->x;
  input.touchMove(0, {190.f, 230.f});  // 90 pixels right: one degree
  frames(1);
  EXPECT_NEAR(orbit->x, x + 1.f + 0.25f, 1e-3f);
  EXPECT_TRUE(orbit->right && !orbit->left && orbit->upperRight);
  input.touchMove(0, {10.f, 100.f});  // back past the start: left and down
  frames(1);
  EXPECT_NEAR(orbit->x, x + 1.25f - 1.f - 0.25f, 1e-3f);
  EXPECT_TRUE(orbit->left && !orbit->right && orbit->upperLeft);
  input.touchEnd(0, {10.f, 100.f});
  frames(1);
  const float released = orbit->x;
  frames(4);
  EXPECT_NEAR(orbit->x, released - 1.f, 1e-3f) << "drifts on the way of the last swipe";
}

TEST_F(Showroom, TouchesOutsideTheAreaAreIgnored) {
  frames(1);
  orbit->TouchArea = {{0.f, 0.f}, {400.f, 480.f}};
  input.touchBegin(0, {500.f, 200.f});
  frames(1);
  input.touchMove(0, {700.f, 200.f});
  frames(1);
  EXPECT_FALSE(orbit->right);
}

TEST_F(Showroom, PinchAndScrollZoomWithinTheLimits) {
  frames(1);
  // Two fingers spread 40 pixels apart in a frame: 0.4 units closer.
  input.touchBegin(0, {300.f, 240.f});
  input.touchBegin(1, {500.f, 240.f});
  frames(1);
  input.touchMove(0, {280.f, 240.f});
  input.touchMove(1, {520.f, 240.f});
  frames(1);
  EXPECT_NEAR(orbit->distanceCurrent, 12.1f, 1e-3f);
  EXPECT_NEAR(range(), 12.1f, 1e-3f);
  for (int i = 0; i < 40; ++i) {  // keep spreading: stops at the nearest
    input.touchMove(0, {280.f - 10.f * i, 240.f});
    input.touchMove(1, {520.f + 10.f * i, 240.f});
    frames(1);
  }
  EXPECT_FLOAT_EQ(orbit->distanceCurrent, orbit->distanceMin);
  input.touchEnd(0, {-110.f, 240.f});  // lifted where they last were
  input.touchEnd(1, {910.f, 240.f});
  frames(1);
  input.setAxisImmediate("Mouse ScrollWheel", -1.f);  // scrolling back moves away
  frames(3);
  EXPECT_NEAR(orbit->distanceCurrent, orbit->distanceMin + 3.f, 1e-3f);
  frames(10);
  EXPECT_FLOAT_EQ(orbit->distanceCurrent, orbit->distanceMax);
}

TEST(ShowroomPitch, FoldsOnceBy180ThenClamps) {
  const std::pair<float, float> cases[] = {{200.f, 20.f}, {350.f, 80.f},  {-190.f, -10.f},
                                           {30.f, 30.f},  {-60.f, -40.f}, {95.f, 80.f}};
  for (auto [in, out] : cases)
    EXPECT_FLOAT_EQ(game::touchCamera::ClampAngle(in, -40.f, 80.f), out) << in;
}

}  // namespace
