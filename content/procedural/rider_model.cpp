#include "content/procedural/rider_model.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/procedural/craft_model.h"
#include "content/procedural/mesh_builder.h"
#include "content/procedural/outfits.h"

namespace content {

using engine::Vec3;

namespace {

// Body proportions, metres: a rider of about 1.75 m.
constexpr float kUpperArm = 0.29f, kForearm = 0.27f;
constexpr float kThigh = 0.44f, kShin = 0.43f;
constexpr float kTorsoLean = 30.f;  // forward from upright, degrees
// The meshes are drawn this much thicker than the limbs' radii (which the ragdoll's
// capsules keep): a suit of true thickness is a hair's width from 50 m behind.
constexpr float kLimbBulk = 1.3f;

// The middle joint of a two-bone limb from `root` to `tip`, bent towards `pole`.
Vec3 bendJoint(Vec3 root, Vec3 tip, float upper, float lower, Vec3 pole) {
  // Law of cosines: `along` is how far down the root-to-tip line the joint lies, `out` how far it
  // stands off that line. With bones 0.44 and 0.43 and a distance of 0.6, along is about 0.307 and
  // out about 0.315. Root and tip must differ, and `pole` must not be parallel to the line between
  // them, or the normalising fails.
  const Vec3 span = tip - root;
  // Stops just short of full reach, so a target too far away gives an almost straight limb rather
  // than an unsolvable triangle.
  const float d = std::min(glm::length(span), upper + lower - 1e-3f);
  const Vec3 dir = glm::normalize(span);
  const float along = (upper * upper - lower * lower + d * d) / (2.f * d);
  const float out = std::sqrt(std::max(upper * upper - along * along, 0.f));
  // Only the part of `pole` square to the limb counts, so its length doesn't matter.
  const Vec3 side = glm::normalize(pole - dir * glm::dot(pole, dir));
  return root + dir * along + side * out;
}

Vec3 mirror(Vec3 v) {
  return {-v.x, v.y, v.z};
}

// Right-hand side of the riding pose; the left mirrors it.
struct Pose {
  Vec3 hips, lumbar, chestBase, neck, headTop;
  Vec3 shoulder, elbow, wrist, knuckles;
  Vec3 hip, knee, ankle, toe;
};

Pose ridingPose() {
  Pose p;
  const float lean = glm::radians(kTorsoLean);
  // Up and forward parts of the lean: at 30 degrees (0, 0.866, 0.5), which puts the neck at about
  // y 0.633, z 0.27.
  const Vec3 torso{0.f, std::cos(lean), std::sin(lean)};
  p.hips = {0.f, 0.1f, 0.f};
  p.lumbar = {0.f, 0.2f, 0.02f};
  p.chestBase = p.lumbar + torso * 0.17f;
  p.neck = p.lumbar + torso * 0.5f;
  p.headTop = p.neck + Vec3(0.f, std::cos(0.2f), std::sin(0.2f)) * 0.28f;

  // Hands: the grips of the bar seen from the seat.
  const CraftLayout& craft = craftLayout();
  // Index 1 is the right-hand side. Subtracting the mount moves the point from the craft's frame
  // to the rider's.
  const Vec3 grip = craft.grips[1] - craft.riderMount;
  p.shoulder = p.neck + Vec3(0.19f, -0.07f, -0.03f);
  p.wrist = grip + Vec3(-0.01f, 0.02f, -0.07f);
  // The pole sends the elbow outwards, down and back; the knee's below sends it forwards, up and a
  // little outwards.
  p.elbow = bendJoint(p.shoulder, p.wrist, kUpperArm, kForearm, Vec3(1.f, -0.5f, -0.4f));
  p.knuckles = p.wrist + Vec3(0.01f, -0.015f, 0.1f);

  const Vec3 foot = craft.footRests[1] - craft.riderMount;
  p.hip = {0.1f, 0.1f, 0.f};
  p.ankle = foot;
  p.knee = bendJoint(p.hip, p.ankle, kThigh, kShin, Vec3(0.35f, 0.6f, 1.f));
  p.toe = p.ankle + Vec3(0.02f, -0.06f, 0.2f);
  return p;
}

// Rows must stand in Limb order, since riderLimb() indexes by the enum value. The four torso rows
// are listed directly and the loop fills the rest.
std::array<LimbInfo, kLimbCount> makeLimbs() {
  const Pose p = ridingPose();
  using L = Limb;
  auto side = [](Vec3 v, bool left) { return left ? mirror(v) : v; };
  std::array<LimbInfo, kLimbCount> limbs{{
      {L::Pelvis, L::Pelvis, "Pelvis", p.hips, p.lumbar, 0.12f},
      {L::Spine, L::Pelvis, "Spine", p.lumbar, p.chestBase, 0.12f},
      {L::Chest, L::Spine, "Chest", p.chestBase, p.neck, 0.15f},
      {L::Head, L::Chest, "Head", p.neck, p.headTop, 0.14f},
  }};
  for (bool left : {true, false}) {
    // The offsets +1 and +2 rely on the enum keeping each arm as upper arm, forearm, hand and each
    // leg as thigh, shin, foot.
    const int arm = left ? int(L::UpperArmL) : int(L::UpperArmR);
    const int leg = left ? int(L::ThighL) : int(L::ThighR);
    const char* const names[6] = {
        left ? "UpperArm_L" : "UpperArm_R", left ? "Forearm_L" : "Forearm_R",
        left ? "Hand_L" : "Hand_R",         left ? "Thigh_L" : "Thigh_R",
        left ? "Shin_L" : "Shin_R",         left ? "Foot_L" : "Foot_R"};
    limbs[arm] = {L(arm), L::Chest, names[0], side(p.shoulder, left), side(p.elbow, left), 0.055f};
    limbs[arm + 1] = {L(arm + 1),          L(arm), names[1], side(p.elbow, left),
                      side(p.wrist, left), 0.048f};
    limbs[arm + 2] = {L(arm + 2), L(arm + 1), names[2], side(p.wrist, left), side(p.knuckles, left),
                      0.045f};
    limbs[leg] = {L(leg), L::Pelvis, names[3], side(p.hip, left), side(p.knee, left), 0.075f};
    limbs[leg + 1] = {L(leg + 1), L(leg), names[4], side(p.knee, left), side(p.ankle, left), 0.06f};
    limbs[leg + 2] = {L(leg + 2),          L(leg + 1),        names[5],
                      side(p.ankle, left), side(p.toe, left), 0.05f};
  }
  return limbs;
}

// Sub-rectangle of an atlas region, v0..v1 of its height.
UvRect slice(OutfitRegion r, float v0, float v1) {
  const UvRect u = outfitRegion(r);
  return {u.u0, u.v(v0), u.u1, u.v(v1)};
}

void headMesh(MeshBuilder& b, const LimbInfo& s, bool distant) {
  const Vec3 up = glm::normalize(s.end - s.joint);
  const Vec3 centre = up * 0.15f + Vec3(0.f, 0.f, 0.01f);
  b.capsule({0.f, 0.f, 0.f}, up * 0.06f, 0.055f, distant ? 4 : 6, 1,
            slice(OutfitRegion::Torso, 0.95f, 1.f));
  // A full-face helmet a little over life size, the rider's brightest dot at distance.
  b.sphere(centre, {0.15f, 0.155f, 0.165f}, distant ? 6 : 10, distant ? 4 : 7,
           outfitRegion(OutfitRegion::Helmet));
  // Visor across the front at eye level, and a chin guard under it.
  b.box(centre + Vec3(0.f, 0.005f, 0.135f), {0.22f, 0.08f, 0.06f},
        outfitRegion(OutfitRegion::Visor));
  b.box(centre + Vec3(0.f, -0.085f, 0.125f), {0.17f, 0.055f, 0.06f},
        slice(OutfitRegion::Helmet, 0.f, 0.1f));
}

}  // namespace

const std::array<LimbInfo, kLimbCount>& riderLimbs() {
  static const std::array<LimbInfo, kLimbCount> limbs = makeLimbs();
  return limbs;
}

engine::MeshData riderLimbMesh(Limb limb, bool distant) {
  const LimbInfo& s = riderLimb(limb);
  const Vec3 bone = s.end - s.joint;
  // Sides and cap rings of the round limbs, near and distant.
  const int sides = distant ? 5 : 8, vestSides = distant ? 6 : 10, caps = distant ? 1 : 2;
  MeshBuilder b;
  b.setColor(Rgba{255, 255, 255, 255});
  switch (limb) {
    case Limb::Pelvis:
      b.capsule({-0.08f, 0.03f, -0.01f}, {0.08f, 0.03f, -0.01f}, 0.115f, sides, caps,
                slice(OutfitRegion::Torso, 0.f, 0.2f), {0.f, 1.f, 0.f});
      break;
    case Limb::Spine:
      b.capsule({0.f, 0.f, 0.f}, bone, s.radius, sides, 1,
                slice(OutfitRegion::Torso, 0.15f, 0.45f));
      break;
    case Limb::Chest:
      // The vest: wider than deep, a capsule stretched across the shoulders and bulked
      // out, in the outfit's boldest colours.
      b.setTransform(glm::scale(glm::mat4(1.f), Vec3(1.4f, 1.f, 1.1f)));
      b.capsule({0.f, 0.f, 0.f}, bone - Vec3(0.f, 0.04f, 0.f), s.radius * 1.12f, vestSides, caps,
                outfitRegion(OutfitRegion::Vest));
      break;
    case Limb::Head:
      headMesh(b, s, distant);
      break;
    case Limb::HandL:
    case Limb::HandR:
      b.box(bone * 0.5f, {0.1f, 0.07f, glm::length(bone) + 0.03f},
            outfitRegion(OutfitRegion::Gloves));
      break;
    case Limb::FootL:
    case Limb::FootR:
      b.box(bone * 0.5f + Vec3(0.f, 0.015f, -0.02f), {0.1f, 0.1f, glm::length(bone) + 0.08f},
            outfitRegion(OutfitRegion::Boots));
      break;
    case Limb::UpperArmL:
    case Limb::UpperArmR:
      b.capsule({0.f, 0.f, 0.f}, bone, s.radius * kLimbBulk, sides, caps,
                outfitRegion(OutfitRegion::UpperArm));
      break;
    case Limb::ForearmL:
    case Limb::ForearmR:
      b.capsule({0.f, 0.f, 0.f}, bone, s.radius * kLimbBulk, sides, caps,
                outfitRegion(OutfitRegion::Forearm));
      break;
    default:  // thighs and shins
      b.capsule({0.f, 0.f, 0.f}, bone, s.radius * kLimbBulk, sides, caps,
                outfitRegion(OutfitRegion::Legs), {0.f, -1.f, 0.f});
      break;
  }
  return b.take();
}

// These come from the craft's own left and right points, while the pose mirrors the right side, so
// the two agree only while the craft's layout is symmetrical. The wrist joint sits slightly off
// its grip target.
std::array<Vec3, 2> riderGripTargets() {
  const CraftLayout& craft = craftLayout();
  return {craft.grips[0] - craft.riderMount, craft.grips[1] - craft.riderMount};
}

// Foot targets are ankle positions: ridingPose() puts the ankle exactly on the foot rest point.
std::array<Vec3, 2> riderFootTargets() {
  const CraftLayout& craft = craftLayout();
  return {craft.footRests[0] - craft.riderMount, craft.footRests[1] - craft.riderMount};
}

}  // namespace content
