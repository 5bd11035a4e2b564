// Meshes: well formed (indices, normals, winding), within the triangle budgets, the
// craft the intended size, and the rider's tree jointed where the pose says.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/procedural/craft_model.h"
#include "content/procedural/props.h"
#include "content/procedural/rider_model.h"
#include "content/procedural/rider_rig.h"
#include "content/procedural/scenery.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace content {
namespace {

using engine::Vec3;

// Builds the procedural meshes and checks them as plain data, then assembles the rider in a scene
// and checks its joints. everyMesh pairs each mesh with a triangle budget, expectWellFormed checks
// its structure, and boundsOf measures it for the tests of size and placement. The craft's layout
// points and the rider's limb table are held against those measurements, so moving a shape without
// its points, or a point without its shape, can fail here. RiderRigTest supplies the engine and
// scene that the rig needs, while the other tests need neither.
struct Bounds {
  // The box starts inside out so that the first point sets both corners: x = 2 gives min(1e9, 2) =
  // 2 and max(-1e9, 2) = 2. A mesh without positions keeps the inverted box and a negative size.
  Vec3 lo{1e9f}, hi{-1e9f};
  Vec3 size() const { return hi - lo; }
};

Bounds boundsOf(const engine::MeshData& m) {
  Bounds b;
  for (const Vec3& p : m.positions) {
    b.lo = glm::min(b.lo, p);
    b.hi = glm::max(b.hi, p);
  }
  return b;
}

// Every index in range, one normal, uv and colour per position, unit normals, and each
// triangle wound counter-clockwise seen from the side its normals face.
void expectWellFormed(const engine::MeshData& m, const std::string& name) {
  SCOPED_TRACE(name);
  // A failed ASSERT leaves this function but not its caller, so the budget and repeat checks still
  // run for a malformed mesh.
  ASSERT_FALSE(m.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  ASSERT_EQ(m.normals.size(), m.positions.size());
  ASSERT_EQ(m.uvs.size(), m.positions.size());
  ASSERT_EQ(m.colors.size(), m.positions.size());
  // Has to come before the winding loop, which uses these indices to read positions and normals
  // unchecked.
  for (std::uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
  for (const Vec3& n : m.normals) ASSERT_NEAR(glm::length(n), 1.f, 1e-3f);
  // Counts the triangles wound the wrong way, so a failure tells how many there are. A triangle
  // without area has a zero cross product, which is not below 0, and so is not counted.
  int against = 0;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 &a = m.positions[m.indices[t]], &b = m.positions[m.indices[t + 1]],
               &c = m.positions[m.indices[t + 2]];
    // The sum of the corner normals points to the side the triangle faces. It need not be unit
    // length, since only the sign of the dot product matters.
    const Vec3 n =
        m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
    // Left-handed axes: counter-clockwise from outside puts cross(c - a, b - a) outwards.
    against += glm::dot(glm::cross(c - a, b - a), n) < 0.f;
  }
  EXPECT_EQ(against, 0);
}

struct NamedMesh {
  std::string name;
  std::function<engine::MeshData()> make;
  // The largest triangle count allowed, itself included: the brake light may have exactly 2.
  std::size_t budget;
};

std::vector<NamedMesh> everyMesh() {
  // Each function builds its mesh from nothing, so calling one twice really compares two builds.
  // The numbers passed to the rock, trees and house are fixed to keep the runs alike.
  std::vector<NamedMesh> all = {
      {"craft hull", [] { return buildCraftModel().hull; }, 1500},
      {"craft seat", [] { return buildCraftModel().seat; }, 400},
      {"craft handlebar", [] { return buildCraftModel().handlebar; }, 300},
      {"brake light", [] { return buildCraftModel().brakeLight; }, 2},
      {"buoy", [] { return buoyMesh(); }, 300},
      {"rock", [] { return rockMesh(1); }, 400},
      {"ramp", [] { return rampMesh(); }, 100},
      {"gantry frame", [] { return finishGantry().frame; }, 300},
      {"gantry banner", [] { return finishGantry().banner; }, 4},
      {"palm", [] { return palmTree(3); }, 400},
      {"pine", [] { return pineTree(4); }, 200},
      {"house", [] { return houseMesh(5); }, 200},
      {"boathouse", [] { return boathouseMesh(); }, 300},
      {"pier", [] { return pierMesh(); }, 600},
  };
  // The limbs come from the rider's own table, so a limb added there is checked without a change
  // here; each may have up to 200 triangles.
  for (int i = 0; i < kLimbCount; ++i)
    all.push_back({std::string(riderLimbs()[i].name), [i] { return riderLimbMesh(Limb(i)); }, 200});
  return all;
}

TEST(ProceduralMeshes, EveryMeshIsWellFormedWithinBudgetAndDeterministic) {
  for (const NamedMesh& m : everyMesh()) {
    const engine::MeshData mesh = m.make();
    expectWellFormed(mesh, m.name);
    EXPECT_LE(mesh.triangleCount(), m.budget) << m.name;
    EXPECT_EQ(mesh.positions, m.make().positions) << m.name;
    EXPECT_EQ(mesh.indices, m.make().indices) << m.name;
  }
}

TEST(ProceduralMeshes, WholeCraftAndWholeRiderStayUnderTheirBudgets) {
  const CraftModel craft = buildCraftModel();
  // The brake light is a single mesh counted twice. The hull's own budget is also 1500, so this
  // total is the tighter limit: a hull that used all of its budget would fail here.
  const std::size_t craftTriangles = craft.hull.triangleCount() + craft.seat.triangleCount() +
                                     craft.handlebar.triangleCount() +
                                     2 * craft.brakeLight.triangleCount();
  EXPECT_LT(craftTriangles, 1500u);
  std::size_t riderTriangles = 0;
  for (int i = 0; i < kLimbCount; ++i) riderTriangles += riderLimbMesh(Limb(i)).triangleCount();
  EXPECT_LT(riderTriangles, 1000u);
}

// A far rider and craft swaps to its distant meshes: each must be well formed, keep its
// near twin's outline (a silhouette that jumps at the swap would show) and cost far less.
TEST(ProceduralMeshes, DistantCraftAndRiderKeepTheShapeWithFewerTriangles) {
  const CraftModel nearCraft = buildCraftModel(), farCraft = buildCraftModel(true);
  struct Pair {
    std::string name;
    engine::MeshData near, far;
  };
  std::vector<Pair> pairs{{"hull", nearCraft.hull, farCraft.hull},
                          {"seat", nearCraft.seat, farCraft.seat},
                          {"handlebar", nearCraft.handlebar, farCraft.handlebar}};
  for (int i = 0; i < kLimbCount; ++i)
    pairs.push_back(
        {std::string(riderLimbs()[i].name), riderLimbMesh(Limb(i)), riderLimbMesh(Limb(i), true)});
  std::size_t nearTriangles = 0, farTriangles = 0;
  for (const Pair& p : pairs) {
    expectWellFormed(p.far, p.name + " distant");
    EXPECT_LE(p.far.triangleCount(), p.near.triangleCount()) << p.name;
    const Bounds n = boundsOf(p.near), f = boundsOf(p.far);
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(f.lo[a], n.lo[a], 0.03f) << p.name << " axis " << a;
      EXPECT_NEAR(f.hi[a], n.hi[a], 0.03f) << p.name << " axis " << a;
    }
    nearTriangles += p.near.triangleCount();
    farTriangles += p.far.triangleCount();
  }
  EXPECT_LT(farTriangles * 2, nearTriangles);
}

TEST(ProceduralMeshes, CraftHasThePlannedSizeAndItsPointsSitInsideIt) {
  const CraftModel craft = buildCraftModel();
  const Bounds hull = boundsOf(craft.hull);
  // Length runs along z and width along x. The length may be 0.15 off the planned value, the width
  // only 0.05.
  EXPECT_NEAR(hull.size().z, kCraftLength, 0.15f);
  EXPECT_NEAR(hull.size().x, kCraftWidth, 0.05f);
  EXPECT_NEAR(hull.lo.y, 0.f, 0.02f);  // flat bottom on y = 0
  EXPECT_LT(hull.size().y, 0.8f);
  EXPECT_NEAR(hull.lo.x, -hull.hi.x, 1e-3f);  // symmetric

  const CraftLayout& l = craft.layout;
  // Wheels on the centre line, front under the bow, back under the stern, in the hull.
  for (const Vec3& w : {l.frontWheel, l.backWheel}) {
    // Compared exactly, so the wheels must be placed at x = 0 and not merely close to it.
    EXPECT_EQ(w.x, 0.f);
    EXPECT_GT(w.z, hull.lo.z);
    EXPECT_LT(w.z, hull.hi.z);
    EXPECT_LT(w.y, hull.hi.y);
  }
  EXPECT_GT(l.frontWheel.z, 0.3f);
  EXPECT_LT(l.backWheel.z, -0.3f);
  // Brake lights at the stern, facing back.
  for (const Vec3& p : l.brakeLightPositions) EXPECT_LT(p.z, -kCraftLength / 2);
  // The normals are unit length, so a z below -0.99 keeps them within about 8 degrees of straight
  // back.
  for (const Vec3& n : craft.brakeLight.normals) EXPECT_LT(n.z, -0.99f);
  // The rider sits on the seat, the grips are above the hull and level with each other.
  EXPECT_NEAR(l.riderMount.y, boundsOf(craft.seat).hi.y, 0.02f);
  EXPECT_GT(l.grips[0].y, hull.hi.y);
  // The heights must be identical, not just close, so both grips have to come from the same value.
  EXPECT_EQ(l.grips[0].y, l.grips[1].y);
  EXPECT_LT(l.grips[0].x, 0.f);
  EXPECT_GT(l.grips[1].x, 0.f);
  EXPECT_NEAR(l.bowTip.z, hull.hi.z, 0.01f);
}

TEST(ProceduralMeshes, HandlebarTurnsAboutItsOwnOrigin) {
  const CraftModel craft = buildCraftModel();
  const Bounds bar = boundsOf(craft.handlebar);
  // The pivot is at the column's foot: the bar spans both sides above it.
  EXPECT_LT(bar.lo.x, -0.3f);
  EXPECT_GT(bar.hi.x, 0.3f);
  // Allows the lowest point to lie between 0.13 and 0.03 below the pivot, so the bar reaches
  // slightly under the point it turns about.
  EXPECT_NEAR(bar.lo.y, -0.08f, 0.05f);
  for (const Vec3& g : craft.layout.grips) {
    // The grips are given in the craft's space and the bar's mesh relative to its pivot, so the
    // pivot is subtracted before the two are compared.
    const Vec3 local = g - craft.layout.handlebarPivot;
    EXPECT_GE(local.x, bar.lo.x);
    EXPECT_LE(local.x, bar.hi.x);
  }
}

TEST(ProceduralMeshes, RidingPoseHoldsTheGripsAndStandsOnTheFootRests) {
  const auto grips = riderGripTargets(), feet = riderFootTargets();
  const Limb hands[2] = {Limb::HandL, Limb::HandR}, ankles[2] = {Limb::FootL, Limb::FootR};
  for (int side = 0; side < 2; ++side) {
    // A hand's joint may be up to 0.1 from its grip, as the hand itself reaches on from there. The
    // ankles must meet their targets to within 0.01.
    EXPECT_LT(glm::distance(riderLimb(hands[side]).joint, grips[side]), 0.1f) << side;
    EXPECT_LT(glm::distance(riderLimb(ankles[side]).joint, feet[side]), 0.01f) << side;
  }
  // Limbs keep their lengths: the elbow and knee were bent, not stretched.
  auto length = [](Limb l) { return glm::distance(riderLimb(l).joint, riderLimb(l).end); };
  EXPECT_NEAR(length(Limb::UpperArmR), length(Limb::UpperArmL), 1e-4f);
  // The pose may bend the knee but must leave the thigh at 0.44 and the shin at 0.43, give or take
  // 0.01.
  EXPECT_NEAR(length(Limb::ThighR), 0.44f, 0.01f);
  EXPECT_NEAR(length(Limb::ShinR), 0.43f, 0.01f);
  EXPECT_GT(riderLimb(Limb::Head).joint.y, riderLimb(Limb::Chest).joint.y);
}

TEST(ProceduralMeshes, EveryLimbMeshStartsAtItsJointAndReachesItsBoneEnd) {
  for (const LimbInfo& s : riderLimbs()) {
    if (s.role == Limb::Pelvis) continue;  // the pelvis is a block round the hips
    const engine::MeshData m = riderLimbMesh(s.role);
    // A limb's mesh has its joint at the origin, while joint and end are both in the figure's
    // space. The difference is the bone as the mesh sees it.
    const Vec3 bone = s.end - s.joint;
    float nearJoint = 1e9f, farthest = 0.f;
    for (const Vec3& p : m.positions) {
      nearJoint = std::min(nearJoint, glm::length(p));
      // Measures reach along the bone, so a limb that is only thick sideways does not pass. For a
      // bone 0.44 long, some vertex must reach beyond 0.352.
      farthest = std::max(farthest, glm::dot(p, glm::normalize(bone)));
    }
    EXPECT_LT(nearJoint, s.radius * 2.f) << s.name;
    EXPECT_GT(farthest, glm::length(bone) * 0.8f) << s.name;
  }
}

class RiderRigTest : public ::testing::Test {
 protected:
  // Must stay declared before scene_, which is constructed with it; members are destroyed in
  // reverse order, so the scene goes first.
  engine::Engine engine_;
  engine::Scene scene_{engine_, "rig", 0};
};

TEST_F(RiderRigTest, BuildsEveryLimbUnderItsParentAtItsJoint) {
  engine::GameObject& mount = scene_.createObject("MainBody");
  const Vec3 seat = craftLayout().riderMount;
  // Moves the mount off the origin, so that a rig ignoring its parent would show up in the
  // position check below.
  mount.transform().setLocalPosition(seat);
  const RiderRig rig = buildRiderRig(scene_, &mount);
  ASSERT_NE(rig.root, nullptr);
  EXPECT_EQ(rig.root->transform().parent(), &mount.transform());
  for (const LimbInfo& s : riderLimbs()) {
    engine::GameObject* limb = rig[s.role];
    ASSERT_NE(limb, nullptr) << s.name;
    EXPECT_EQ(limb->name(), s.name);
    // The pelvis is the top of the limb tree and hangs from the rig's root instead of another
    // limb.
    const engine::GameObject* parent = s.role == Limb::Pelvis ? rig.root : rig[s.parent];
    EXPECT_EQ(limb->transform().parent(), &parent->transform()) << s.name;
    // The table's joints are in the figure's space. The mount is moved but not turned, so adding
    // the seat gives the expected world position.
    EXPECT_LT(glm::distance(limb->transform().position(), seat + s.joint), 1e-4f) << s.name;
  }
  // These paths are walked from the root by name, so they check the names and the nesting
  // together, down to the end of an arm and a leg.
  EXPECT_NE(rig.root->transform().find("Pelvis/Spine/Chest/UpperArm_R/Forearm_R/Hand_R"), nullptr);
  EXPECT_NE(rig.root->transform().find("Pelvis/Thigh_L/Shin_L/Foot_L"), nullptr);
}

TEST_F(RiderRigTest, TurningALimbBendsTheFigureAtThatJoint) {
  // Without a parent the figure stands at the origin, so world positions equal the table's joints;
  // the check on the left foot relies on that.
  const RiderRig rig = buildRiderRig(scene_, nullptr);
  auto& thigh = rig[Limb::ThighR]->transform();
  // The positions are copied before the turn, as the transforms give the new ones afterwards.
  const Vec3 hip = thigh.position(), knee = rig[Limb::ShinR]->transform().position();
  const Vec3 foot = rig[Limb::FootR]->transform().position();
  // With a thigh of about 0.44, a turn of 30 degrees moves the knee by at most 2 * 0.44 * sin(15
  // degrees), about 0.23, so the check for more than 0.1 leaves room.
  thigh.setLocalEulerAngles({-30.f, 0.f, 0.f});
  EXPECT_LT(glm::distance(thigh.position(), hip), 1e-5f);  // the hip stays put
  EXPECT_GT(glm::distance(rig[Limb::ShinR]->transform().position(), knee), 0.1f);
  // The leg swings as one piece round the hip: distances from the hip are kept.
  EXPECT_NEAR(glm::distance(rig[Limb::FootR]->transform().position(), hip),
              glm::distance(foot, hip), 1e-4f);
  EXPECT_LT(glm::distance(rig[Limb::FootL]->transform().position(), riderLimb(Limb::FootL).joint),
            1e-5f);  // the other leg is untouched
}

TEST(ProceduralMeshes, RocksVaryWithTheirSeed) {
  EXPECT_NE(rockMesh(1).positions, rockMesh(2).positions);
  const Bounds b = boundsOf(rockMesh(7, 2.f));
  // With 2 as the second argument, the width along x must lie between 1 and 3.5 times that number.
  EXPECT_GT(b.size().x, 2.f);
  EXPECT_LT(b.size().x, 7.f);
}

}  // namespace
}  // namespace content
