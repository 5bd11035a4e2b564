// Bodies the game moves by hand every step (frozen bodies following something else) and
// large static triangle meshes: contacts must arrive on the very step the shapes meet, and
// rays must find a moved body where it is, however the world keeps its bounds.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "craft_rig.h"
#include "physics_fixture.h"

namespace {

using engine::Freeze;
using engine::MeshData;
using engine::Rigidbody;
using engine::Vec3;

class ContactLog : public engine::ComponentOf<ContactLog> {
 public:
  std::vector<engine::Contact> contacts;

 protected:
  void onContactEnter(const engine::Contact& c) override { contacts.push_back(c); }
};

// A world-space grid of triangles over x in [x0, x0 + sizeX], z in [-sizeZ/2, sizeZ/2],
// `cell` metres a square, its height given by `height(x)`.
std::shared_ptr<const MeshData> gridMesh(float x0, float sizeX, float sizeZ, float cell,
                                         const std::function<float(float)>& height) {
  auto mesh = std::make_shared<MeshData>();
  const int nx = static_cast<int>(sizeX / cell), nz = static_cast<int>(sizeZ / cell);
  for (int i = 0; i <= nx; ++i)
    for (int k = 0; k <= nz; ++k) {
      const float x = x0 + static_cast<float>(i) * cell;
      mesh->positions.push_back({x, height(x), -sizeZ * 0.5f + static_cast<float>(k) * cell});
    }
  auto at = [nz](int i, int k) { return static_cast<std::uint32_t>(i * (nz + 1) + k); };
  for (int i = 0; i < nx; ++i)
    for (int k = 0; k < nz; ++k) {
      for (std::uint32_t v : {at(i, k), at(i, k + 1), at(i + 1, k)}) mesh->indices.push_back(v);
      for (std::uint32_t v : {at(i + 1, k), at(i, k + 1), at(i + 1, k + 1)})
        mesh->indices.push_back(v);
    }
  return mesh;
}

// The eight corners of a block; as a convex mesh collider that is the block.
std::shared_ptr<const MeshData> blockMesh(const Vec3& lo, const Vec3& hi) {
  auto mesh = std::make_shared<MeshData>();
  for (int i = 0; i < 8; ++i)
    mesh->positions.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
  mesh->indices = {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5,
                   2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7};
  return mesh;
}

// Flat at 0 with a pit (down to -5) before x = -10 and a hill (up to 10) after x = 60, so
// that the mesh's bounds hold a body riding on it with room to spare, as a track's banks
// do. A floor may also have a slope up to 1 between x = 30 and x = 31.
float pitAndHill(float x) {
  return x < -10.f ? -5.f : (x > 60.f ? 10.f : 0.f);
}
float floorWithSlope(float x) {
  return pitAndHill(x) + std::clamp(x - 30.f, 0.f, 1.f);
}

// A rider-like body: held fully frozen, a 1 x 0.6 x 1 box whose bottom is 0.2 above its
// object.
engine::GameObject& makeFrozenBox(engine::Scene& s, const std::string& name, const Vec3& at) {
  engine::GameObject& o = s.createObject(name);
  o.transform().setPosition(at);
  o.addComponent<Rigidbody>().setConstraints(Freeze::All);
  auto& box = o.addComponent<engine::BoxCollider>();
  box.setSize({1.f, 0.6f, 1.f});
  box.setCenter({0.f, 0.5f, 0.f});
  o.addComponent<ContactLog>();
  return o;
}

struct MovedBodyTest : test::PhysicsTest {
  ContactLog& log(const std::string& name) { return *object(name).getComponent<ContactLog>(); }
  // Whether a ray straight down through `at` hits the named object first.
  bool rayDownHits(const Vec3& at, const std::string& name) {
    auto hit = world().raycast(at + Vec3(0.f, 5.f, 0.f), {0.f, -1.f, 0.f}, 10.f);
    return hit && hit->object == &object(name);
  }
};

struct Target {
  const char* what;
  std::function<void(engine::Scene&)> build;  // names the thing met "Target"
};

// The mover starts with its front face at 0.8 and goes 1 m a step along +x; whatever it
// meets has its near side at x = 30.2, which the front face first passes on move 30 (at
// move 29 it is still 0.4 short).
class MeetsWhatItReaches : public MovedBodyTest, public ::testing::WithParamInterface<Target> {};

TEST_P(MeetsWhatItReaches, OnTheStepItGetsThere) {
  load([](engine::Scene& s) {
    GetParam().build(s);
    makeFrozenBox(s, "Mover", {0.3f, 0.f, 0.f});
  });
  steps(5);
  int firstContact = -1;
  for (int move = 1; move <= 34 && firstContact < 0; ++move) {
    object("Mover").transform().translate({1.f, 0.f, 0.f});
    steps(1);
    if (move < 29) {
      ASSERT_TRUE(rayDownHits(object("Mover").transform().position(), "Mover")) << "move " << move;
    }
    if (!log("Mover").contacts.empty()) firstContact = move;
  }
  EXPECT_EQ(firstContact, 30) << GetParam().what;
  ASSERT_FALSE(log("Mover").contacts.empty());
  EXPECT_EQ(log("Mover").contacts[0].other, &object("Target")) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, MeetsWhatItReaches,
    ::testing::Values(Target{"a static box",
                             [](engine::Scene& s) {
                               auto& wall = s.createObject("Target");
                               wall.transform().setPosition({30.7f, 1.f, 0.f});
                               wall.addComponent<engine::BoxCollider>().setSize({1.f, 2.f, 6.f});
                             }},
                      Target{"a large triangle mesh rising from under it",
                             [](engine::Scene& s) {
                               auto& ground = s.createObject("Target");
                               auto& mesh = ground.addComponent<engine::MeshCollider>();
                               mesh.setMesh(gridMesh(-20.f, 120.f, 40.f, 1.f, floorWithSlope));
                             }},
                      Target{"a convex hull",
                             [](engine::Scene& s) {
                               auto& ramp = s.createObject("Target");
                               auto& mesh = ramp.addComponent<engine::MeshCollider>();
                               mesh.setMesh(blockMesh({30.2f, 0.f, -2.f}, {32.2f, 1.f, 2.f}));
                               mesh.setConvex(true);
                             }},
                      Target{"another frozen body", [](engine::Scene& s) {
                               makeFrozenBox(s, "Target", {30.7f, 0.f, 0.f});
                             }}));

// Falling from high over a large mesh, a body lands once, rests on it, and lands again
// each time it is lifted and dropped, at whatever step it is lifted.
TEST_F(MovedBodyTest, LandsAndRestsOnALargeMesh) {
  load([](engine::Scene& s) {
    auto& ground = s.createObject("Ground");
    ground.addComponent<engine::MeshCollider>().setMesh(
        gridMesh(-60.f, 130.f, 120.f, 2.f, pitAndHill));
    auto& box = s.createObject("Box");
    box.transform().setPosition({3.3f, 12.f, -2.7f});
    box.addComponent<Rigidbody>();
    box.addComponent<engine::BoxCollider>().setSize({1.f, 1.f, 1.f});
    box.addComponent<ContactLog>();
  });
  seconds(3.f);
  EXPECT_NEAR(object("Box").transform().position().y, 0.5f, 0.05f);
  ASSERT_EQ(log("Box").contacts.size(), 1u);
  EXPECT_EQ(log("Box").contacts[0].other, &object("Ground"));
  EXPECT_NEAR(log("Box").contacts[0].point.y, 0.f, 0.05f);

  for (int drop = 0; drop < 4; ++drop) {
    steps(drop);
    object("Box").transform().setPosition({20.f + static_cast<float>(drop), 6.f, 10.f});
    seconds(2.5f);
    EXPECT_NEAR(object("Box").transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(log("Box").contacts.size(), 2u + static_cast<std::size_t>(drop)) << drop;
  }
}

// A mesh moved by hand meets a body that has hung still above it all along.
TEST_F(MovedBodyTest, MeshMovedUpToAStillBody) {
  load([](engine::Scene& s) {
    auto& ground = s.createObject("Ground");
    ground.transform().setPosition({0.f, -5.f, 0.f});
    ground.addComponent<engine::MeshCollider>().setMesh(
        gridMesh(-60.f, 130.f, 120.f, 2.f, pitAndHill));
    makeFrozenBox(s, "Box", {0.3f, 0.f, 0.3f});
  });
  steps(20);
  EXPECT_TRUE(log("Box").contacts.empty());
  object("Ground").transform().setPosition({0.f, 0.5f, 0.f});
  steps(1);
  ASSERT_EQ(log("Box").contacts.size(), 1u);
  EXPECT_EQ(log("Box").contacts[0].other, &object("Ground"));
}

// A fully frozen body stays exactly where its object was put, turned as it was, step after
// step; freed along one axis it falls again and is caught by the ground.
TEST_F(MovedBodyTest, FrozenBodyKeepsItsPoseAndFallsOnceFreed) {
  load([](engine::Scene& s) {
    test::makeGround(s);
    makeFrozenBox(s, "Box", {1.f, 3.f, 2.f});
  });
  const engine::Quat turn = engine::fromEuler({3.f, 37.f, -5.f});
  object("Box").transform().setRotation(turn);
  const engine::Quat set = object("Box").transform().rotation();
  const Vec3 at = object("Box").transform().position();
  steps(100);
  const engine::Quat now = object("Box").transform().rotation();
  EXPECT_EQ(object("Box").transform().position(), at);
  EXPECT_TRUE(now.x == set.x && now.y == set.y && now.z == set.z && now.w == set.w);

  auto* body = object("Box").getComponent<Rigidbody>();
  body->setConstraints(Freeze::All & ~Freeze::PositionY);
  body->wakeUp();  // held still so long, it has fallen asleep
  seconds(2.f);
  // Tilted as it was set (its turn stays frozen), it rests on its lowest corner: about
  // 0.07 above where a level box's bottom would sit on the ground.
  EXPECT_NEAR(object("Box").transform().position().y, -0.13f, 0.03f);
  EXPECT_FLOAT_EQ(object("Box").transform().position().x, 1.f);
  EXPECT_EQ(log("Box").contacts.size(), 1u);
}

// A wheel's ray is cast inside the step, after the hand-made moves: it finds a frozen plank
// on the very step the plank is slid under it.
TEST_F(MovedBodyTest, WheelFindsAPlankSlidUnderItThatStep) {
  test::Craft craft;
  load([&](engine::Scene& s) {
    test::makeGround(s, 0.f, 200.f);
    craft = test::makeCraft(s, "Craft", {0.f, 1.f, 0.f});
    auto& plank = s.createObject("Plank");
    plank.transform().setPosition({-20.3f, 0.f, 0.f});
    plank.addComponent<Rigidbody>().setConstraints(Freeze::All);
    auto& box = plank.addComponent<engine::BoxCollider>();
    box.setSize({1.f, 0.1f, 4.f});
    box.setCenter({0.f, 0.05f, 0.f});
  });
  seconds(2.f);
  auto* plank = object("Plank").getComponent<engine::BoxCollider>();
  // The plank covers the wheels (at x = 0) from move 20 on.
  for (int move = 1; move <= 20; ++move) {
    object("Plank").transform().translate({1.f, 0.f, 0.f});
    steps(1);
    ASSERT_TRUE(craft.back->groundHit());
    EXPECT_EQ(craft.back->groundHit()->collider == plank, move == 20) << "move " << move;
  }
}

}  // namespace
