// Distant meshes: a LodGroup puts the level for its distance from the eye the renderer
// draws from on its renderer, and the renderer's own mesh back when the eye comes near.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"

namespace {

using engine::Vec3;

TEST(LodGroup, FollowsTheEyeThroughItsLevelsAndBack) {
  engine::Engine engine;
  auto near = std::make_shared<engine::Mesh>(engine::makeBox(Vec3(1.f)), "near");
  auto middle = std::make_shared<engine::Mesh>(engine::makeBox(Vec3(1.f)), "middle");
  auto far = std::make_shared<engine::Mesh>(engine::makeBox(Vec3(1.f)), "far");
  engine.scenes().add("s", [&](engine::Scene& s) {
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
    s.system<engine::LodSystem>().chooseFor({0.f, 0.f, -c.distance});
    EXPECT_EQ(renderer->mesh()->name(), c.mesh) << "at " << c.distance;
  }
}

}  // namespace
