// Distant meshes: a LodGroup puts the level for its distance from the main camera on its
// renderer each frame, and the renderer's own mesh back when the camera comes near.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"

namespace {

using engine::Vec3;

TEST(LodGroup, FollowsTheMainCameraThroughItsLevelsAndBack) {
  engine::Engine engine;
  auto near = std::make_shared<engine::Mesh>(engine::makeBox(Vec3(1.f)), "near");
  auto middle = std::make_shared<engine::Mesh>(engine::makeBox(Vec3(1.f)), "middle");
  auto far = std::make_shared<engine::Mesh>(engine::makeBox(Vec3(1.f)), "far");
  engine.scenes().add("s", [&](engine::Scene& s) {
    auto& eye = s.createObject("eye");
    eye.setTag("MainCamera");
    eye.addComponent<engine::Camera>();
    auto& prop = s.createObject("prop");
    prop.addComponent<engine::MeshRenderer>(near, nullptr);
    auto& lod = prop.addComponent<engine::LodGroup>();
    lod.addLevel(50.f, middle);
    lod.addLevel(120.f, far);
  });
  engine.loadSceneNow("s");
  engine::Scene& s = *engine.scene();
  auto* renderer = s.find("prop")->getComponent<engine::MeshRenderer>();
  const struct {
    float distance;
    const char* mesh;
  } cases[] = {{10.f, "near"}, {60.f, "middle"}, {200.f, "far"}, {119.f, "middle"}, {5.f, "near"}};
  for (const auto& c : cases) {
    s.find("eye")->transform().setPosition({0.f, 0.f, -c.distance});
    engine.frame(1.f / 60.f);
    EXPECT_EQ(renderer->mesh()->name(), c.mesh) << "at " << c.distance;
  }
  // Without a main camera nothing is swapped.
  s.find("eye")->setActive(false);
  s.find("prop")->transform().setPosition({0.f, 0.f, 500.f});
  engine.frame(1.f / 60.f);
  EXPECT_EQ(renderer->mesh()->name(), "near");
}

}  // namespace
