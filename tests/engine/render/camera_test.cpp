// Cameras: which one is main, and the left-handed world-to-screen and ray helpers.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"

namespace {

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

// The member called engine does not hide the namespace: a name before :: is looked up only among
// namespaces and types, so engine::Scene still resolves inside the fixture.
struct CameraTest : ::testing::Test {
  engine::Engine engine;
  const Vec2 screen{1280.f, 720.f};

  // The scene has to be loaded before scene() is dereferenced. The returned reference belongs to
  // the fixture's engine.
  engine::Scene& load(std::function<void(engine::Scene&)> build) {
    engine.scenes().add("s", std::move(build));
    engine.loadSceneNow("s");
    return *engine.scene();
  }
};

TEST_F(CameraTest, MainIsTheEnabledCameraOnTheTaggedObject) {
  auto& s = load([](engine::Scene& s) {
    // Each decoy misses one condition: minimap is enabled but untagged, off is tagged but
    // disabled. Because off is created before chase, stopping at the first tagged object would
    // fail.
    s.createObject("minimap").addComponent<Camera>();
    auto& off = s.createObject("off");
    off.setTag("MainCamera");
    off.addComponent<Camera>().setEnabled(false);
    auto& chase = s.createObject("chase");
    chase.setTag("MainCamera");
    chase.addComponent<Camera>();
  });
  ASSERT_NE(Camera::main(s), nullptr);
  EXPECT_EQ(Camera::main(s)->gameObject().name(), "chase");
  // The camera component itself stays enabled; its inactive object alone rules it out, and the
  // untagged minimap is no substitute.
  s.find("chase")->setActive(false);
  EXPECT_EQ(Camera::main(s), nullptr);
}

TEST_F(CameraTest, WorldToScreenFollowsLeftHandedAxes) {
  auto& s = load([](engine::Scene& s) {
    auto& o = s.createObject("cam");
    o.transform().setPosition({0.f, 2.f, -10.f});
    o.addComponent<Camera>();
  });
  const Camera& cam = *s.find("cam")->getComponent<Camera>();

  const Vec3 centre = cam.worldToScreenPoint({0.f, 2.f, 0.f}, screen);
  EXPECT_NEAR(centre.x, 640.f, 0.01f);
  EXPECT_NEAR(centre.y, 360.f, 0.01f);
  // z is the depth along the view, not a pixel: the eye is at z -10 and the point at 0, which
  // gives 10.
  EXPECT_NEAR(centre.z, 10.f, 1e-4f);
  EXPECT_TRUE(cam.isOnScreen({0.f, 2.f, 0.f}, screen));

  // x right lands right, y up lands up (pixels from the bottom-left).
  EXPECT_GT(cam.worldToScreenPoint({3.f, 2.f, 0.f}, screen).x, 700.f);
  EXPECT_GT(cam.worldToScreenPoint({0.f, 4.f, 0.f}, screen).y, 400.f);

  // Straight behind would mirror onto the centre: it must not count as on screen.
  const Vec3 behind{0.f, 2.f, -20.f};
  // The sign of z is what tells front from back, here -20 - (-10) = -10.
  EXPECT_LT(cam.worldToScreenPoint(behind, screen).z, 0.f);
  EXPECT_FALSE(cam.isOnScreen(behind, screen));
  EXPECT_FALSE(cam.isOnScreen({500.f, 2.f, 0.f}, screen));  // far off to the side
}

TEST_F(CameraTest, ScreenRayGoesBackThroughTheProjectedPoint) {
  auto& s = load([](engine::Scene& s) {
    auto& o = s.createObject("cam");
    o.transform().setPosition({5.f, 3.f, 1.f});
    o.transform().setEulerAngles({15.f, 120.f, 0.f});
    auto& c = o.addComponent<Camera>();
    c.fieldOfView = 70.f;
    // Half the width starting at 0.5 covers pixels 640 to 1280, hence the check on p.x below.
    c.viewport = {0.5f, 0.f, 0.5f, 1.f};  // right half of the window
  });
  const Camera& cam = *s.find("cam")->getComponent<Camera>();
  const Vec3 target = cam.transform().position() + cam.transform().forward() * 20.f +
                      cam.transform().right() * 3.f + Vec3(0.f, -2.f, 0.f);
  const Vec3 p = cam.worldToScreenPoint(target, screen);
  EXPECT_GT(p.x, 640.f);
  const engine::Ray ray = cam.screenPointToRay(Vec2(p), screen);
  // The distance is measured from ray.origin, so the check holds even if the ray does not start at
  // the eye.
  EXPECT_NEAR(glm::distance(ray.point(glm::distance(ray.origin, target)), target), 0.f, 1e-2f);
}

TEST_F(CameraTest, ScreenSizeComesFromTheProvidedBackend) {
  auto& s = load([](engine::Scene&) {});
  // Without a provided backend the size falls back to 1280 x 720.
  EXPECT_EQ(engine::screenSize(s), Vec2(1280.f, 720.f));
  engine::NullRenderBackend backend(800, 480);
  engine.services().provide<engine::RenderBackend>(&backend);
  EXPECT_EQ(engine::screenSize(s), Vec2(800.f, 480.f));
  backend.render(s);
  backend.render(s);
  EXPECT_EQ(backend.frameCount(), 2);
  EXPECT_TRUE(backend.screenshot().empty());
}

}  // namespace
