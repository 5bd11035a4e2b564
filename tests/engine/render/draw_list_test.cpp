// What a camera draws, worked out on the CPU: transparent order (queue, sorting order,
// back to front), culling behind the camera and by
// the camera's layer mask, and camera-facing tags. No GL needed.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/gl/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/render_world.h"

namespace {

using engine::Vec3;

// Each test registers a scene, loads it, then calls build() and compares the result through
// names(). No frame is stepped in between, so the list reflects the poses just as the scene lambda
// set them.
struct DrawListTest : ::testing::Test {
  engine::Engine engine;
  std::shared_ptr<engine::Mesh> box =
      std::make_shared<engine::Mesh>(engine::makeBox(Vec3(1.f)), "box");
  // Alpha blending is what sends a draw to the transparent list; a default material lands in the
  // opaque one.
  std::shared_ptr<engine::Material> glass = [] {
    auto m = std::make_shared<engine::Material>();
    m->setBlend(engine::Material::Blend::Alpha);
    return m;
  }();

  engine::MeshRenderer& add(engine::Scene& s, const char* name, Vec3 at, int order,
                            std::shared_ptr<engine::Material> material) {
    auto& o = s.createObject(name);
    o.transform().setPosition(at);
    auto& r = o.addComponent<engine::MeshRenderer>(box, std::move(material));
    r.sortingOrder = order;
    return r;
  }
  // Needs a loaded scene with a main camera, since both pointers are dereferenced unchecked. The
  // list is worked out afresh on each call, so a change to the camera shows up in the next one.
  engine::DrawList build() {
    engine::Scene& s = *engine.scene();
    const engine::Camera& cam = *engine::Camera::main(s);
    const engine::Mat4 vp = cam.projectionMatrix(16.f / 9.f) * cam.viewMatrix();
    return engine::buildDrawList(engine::renderWorld(s), cam, vp);
  }
  // A draw carries no name, so it is traced back by its mesh and the translation column of its
  // matrix, compared exactly. The box mesh is shared, which leaves position as the only
  // difference: two objects at one spot would each be listed twice. A draw that matches nothing
  // adds no name.
  std::vector<std::string> names(const std::vector<engine::MeshDraw>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) {
      for (const auto& o : engine.scene()->objects())
        if (auto* r = o->getComponent<engine::MeshRenderer>())
          if (r->mesh().get() == i.mesh &&
              glm::all(glm::equal(Vec3(i.model[3]), o->transform().position())))
            out.push_back(o->name());
    }
    return out;
  }
};

// Sorting order outranks distance. By distance alone the overlay at 50 would come first; its order
// of 1000 puts it after the two at order 0, which go far (30) before near (5).
TEST_F(DrawListTest, TransparentBySortingOrderThenBackToFrontAndBehindIsCulled) {
  engine.scenes().add("s", [&](engine::Scene& s) {
    auto& cam = s.createObject("cam");
    cam.setTag("MainCamera");
    cam.addComponent<engine::Camera>();
    add(s, "near", {0.f, 0.f, 5.f}, 0, glass);
    add(s, "far", {0.f, 0.f, 30.f}, 0, glass);
    add(s, "overlay", {0.f, 0.f, 50.f}, 1000, glass);  // furthest, yet drawn last
    add(s, "behind", {0.f, 0.f, -10.f}, 0, glass);
    add(s, "solid", {1.f, 0.f, 8.f}, 0, std::make_shared<engine::Material>());
  });
  engine.loadSceneNow("s");
  const engine::DrawList list = build();
  EXPECT_EQ(names(list.transparent), (std::vector<std::string>{"far", "near", "overlay"}));
  EXPECT_EQ(names(list.opaque), (std::vector<std::string>{"solid"}));
}

TEST_F(DrawListTest, CameraDrawsOnlyTheLayersOfItsMask) {
  engine.scenes().add("s", [&](engine::Scene& s) {
    auto& cam = s.createObject("cam");
    cam.setTag("MainCamera");
    cam.addComponent<engine::Camera>();
    add(s, "default", {0.f, 0.f, 5.f}, 0, std::make_shared<engine::Material>());
    add(s, "ground", {1.f, 0.f, 6.f}, 0, std::make_shared<engine::Material>())
        .gameObject()
        .setLayer(9);
    // Layer 31 is the top bit of the 32-bit mask, the edge case for the layer shift.
    add(s, "top", {-1.f, 0.f, 7.f}, 0, glass).gameObject().setLayer(31);
  });
  engine.loadSceneNow("s");
  auto& cam = *engine::Camera::main(*engine.scene());
  const struct {
    std::uint32_t mask;
    std::vector<std::string> opaque, transparent;
  } cases[] = {
      {0xffffffffu, {"default", "ground"}, {"top"}},
      {1u << 9, {"ground"}, {}},
      {~(1u << 9), {"default"}, {"top"}},
      {1u << 31, {}, {"top"}},
      {0u, {}, {}},
  };
  for (const auto& c : cases) {
    // The mask changes on the live camera, so one loaded scene serves every case.
    cam.cullingMask = c.mask;
    const engine::DrawList list = build();
    EXPECT_EQ(names(list.opaque), c.opaque) << std::hex << c.mask;
    EXPECT_EQ(names(list.transparent), c.transparent) << std::hex << c.mask;
  }
}

TEST_F(DrawListTest, TaggedObjectsFaceTheCamera) {
  engine.scenes().add("s", [&](engine::Scene& s) {
    auto& cam = s.createObject("cam");
    cam.setTag("MainCamera");
    // Turned before the objects are added, because their positions are taken from its forward
    // direction. The tilt also makes an unturned model fail the checks below.
    cam.transform().setEulerAngles({20.f, 35.f, 0.f});
    cam.addComponent<engine::Camera>();
    auto& tag = add(s, "tag", cam.transform().forward() * 10.f, 0, glass);
    // An uneven scale shows whether turning the object to the camera keeps its size: the first
    // matrix column must still be 2 long.
    tag.transform().setLocalScale({2.f, 1.f, 1.f});
    tag.gameObject().addComponent<engine::Billboard>();
    add(s, "upright", cam.transform().forward() * 12.f, 0, glass)
        .gameObject()
        .addComponent<engine::Billboard>()
        .mode = engine::Billboard::Mode::Upright;
  });
  engine.loadSceneNow("s");
  const auto& camera = engine.scene()->find("cam")->transform();
  const engine::DrawList list = build();
  ASSERT_EQ(list.transparent.size(), 2u);
  const engine::Mat4& upright = list.transparent[0].model;  // further away: first
  const engine::Mat4& tag = list.transparent[1].model;
  // Full: the camera's own axes, scale kept.
  EXPECT_NEAR(glm::length(Vec3(tag[0])), 2.f, 1e-4f);
  // Columns are normalised to strip the scale, so a dot product of 1 means the same direction: the
  // object's z axis points away from the camera, along its view.
  EXPECT_NEAR(glm::dot(glm::normalize(Vec3(tag[2])), camera.forward()), 1.f, 1e-4f);
  EXPECT_NEAR(glm::dot(glm::normalize(Vec3(tag[1])), camera.up()), 1.f, 1e-4f);
  // Upright: standing straight, turned to the camera's heading.
  EXPECT_NEAR(glm::dot(glm::normalize(Vec3(upright[1])), engine::kUp), 1.f, 1e-4f);
  Vec3 heading = camera.forward();
  // Dropping the height leaves only the heading, shorter than one unit because the camera is
  // pitched, hence the normalising below.
  heading.y = 0.f;
  EXPECT_NEAR(glm::dot(glm::normalize(Vec3(upright[2])), glm::normalize(heading)), 1.f, 1e-4f);
}

// What stands clear of the water is drawn after it; whatever reaches down to the highest
// crest (a hull, a bank, a buoy) stays in the depth the water reads, and with the eye at or
// under that height, or a pose gone bad, nothing moves.
TEST(TakeAboveWaterTest, OnlyDrawsWhollyAboveTheHighestCrestForAnEyeAboveIt) {
  // Makes a box 2 high standing on the given bottom. The name travels in the mesh pointer, which
  // labels() casts back; string literals outlive the draws, so the pointer stays valid.
  const auto draw = [](const char* name, float bottom) {
    engine::MeshDraw d;
    d.mesh = reinterpret_cast<const engine::Mesh*>(name);  // a label, never read
    d.box = {Vec3(0.f, bottom, 0.f), Vec3(1.f, bottom + 2.f, 1.f)};
    return d;
  };
  const auto labels = [](const std::vector<engine::MeshDraw>& v) {
    std::string s;
    for (const auto& d : v) s += std::string(reinterpret_cast<const char*>(d.mesh)) + " ";
    return s;
  };
  // Comparisons with NaN are false, so a draw with such a box never counts as above the water and
  // stays in the opaque list.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // With the crest at 0.5 and the eye at 3, tree (0.6) and rider (0.9) move out, while bank, whose
  // bottom is exactly 0.5, stays. Both lists keep the original order, and each label ends in a
  // space.
  const struct {
    float eyeY;
    const char* kept;
    const char* above;
  } cases[] = {
      {3.f, "hull bank bad ", "tree rider "},
      {0.5f, "hull tree bank rider bad ", ""},  // the eye at the crests' height
      {0.2f, "hull tree bank rider bad ", ""},
  };
  for (const auto& c : cases) {
    // Built anew for each case, because the call below removes what it returns from this vector.
    std::vector<engine::MeshDraw> opaque = {draw("hull", -0.4f), draw("tree", 0.6f),
                                            draw("bank", 0.5f), draw("rider", 0.9f),
                                            draw("bad", nan)};
    const auto above = engine::takeAboveWater(opaque, 0.5f, Vec3(0.f, c.eyeY, 0.f));
    EXPECT_EQ(labels(opaque), c.kept) << c.eyeY;
    EXPECT_EQ(labels(above), c.above) << c.eyeY;
  }
}

}  // namespace
