/*
 * Builds a display scene from plain parts: a floor and wall, a turntable, two point lamps, a focus
 * point, and the craft or rider to be shown. The stage comes first, because its turntable is the
 * parent for a craft or standing rider and its focus can be the target of the orbiting camera; a
 * seated rider hangs from a craft instead. Model builders return the new root with one renderer,
 * the hull's or the first limb's. Both rider builders share the same rig and outfit, and differ in
 * whether the rig is turned out of its riding pose.
 */
#include "content/prefabs/showroom.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/prefabs/craft_assets.h"
#include "content/prefabs/look_textures.h"
#include "content/procedural/colour.h"
#include "content/procedural/craft_model.h"
#include "content/procedural/rider_rig.h"
#include "content/procedural/showroom_stage.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/craft/rotate_bike.h"
#include "game/craft/touch_camera.h"

namespace content {
namespace {

using engine::Quat;
using engine::Vec3;
using engine::Vec4;
using L = Limb;

// Each call makes a new material, so a texture set on one part does not show on another.
std::shared_ptr<engine::Material> lit(std::string name) {
  auto m = std::make_shared<engine::Material>(engine::shaders::kLit, std::move(name));
  m->setColor(Vec4(1.f));
  return m;
}

void model(engine::GameObject& o, engine::MeshData mesh, std::string name,
           std::shared_ptr<engine::Material> material) {
  auto shared = std::make_shared<engine::Mesh>(std::move(mesh), name);
  o.addComponent<engine::MeshRenderer>(std::move(shared), std::move(material));
}

void lamp(engine::Scene& scene, engine::GameObject& parent, Vec3 at, std::uint32_t colour,
          float intensity) {
  engine::GameObject& o = scene.createObject("Lamp", &parent);
  o.transform().setLocalPosition(at);
  auto& light = o.addComponent<engine::Light>();
  light.type = engine::Light::Type::Point;
  light.color = toVec4(hex(colour));
  light.intensity = intensity;
  // The two lamps hang about 7.0 and 5.6 units from the stage's origin, so this range takes in the
  // turntable from both.
  light.range = 14.f;
}

// Each limb and its mesh, sharing the one outfit material.
engine::MeshRenderer* dress(const RiderRig& rig, int outfit) {
  auto material = lit("RiderSuit");
  material->setMainTexture(outfitTexture(outfit));
  engine::MeshRenderer* first = nullptr;
  for (const LimbInfo& info : riderLimbs()) {
    auto mesh = std::make_shared<engine::Mesh>(riderLimbMesh(info.role), std::string(info.name));
    auto& r = rig[info.role]->addComponent<engine::MeshRenderer>(std::move(mesh), material);
    // Every limb is given the same material pointer, so one renderer is enough to stand for the
    // outfit. The result is null only if there are no limbs.
    if (!first) first = &r;
  }
  return first;
}

// The turn that takes direction `from` onto `to`.
Quat turnOnto(Vec3 from, Vec3 to) {
  from = glm::normalize(from);
  to = glm::normalize(to);
  const Vec3 axis = glm::cross(from, to);
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
  const float along = std::clamp(glm::dot(from, to), -1.f, 1.f);
  // Parallel directions give a cross product of almost no length, which cannot be normalised into
  // an axis.
  if (glm::length(axis) < 1e-5f) return Quat(1.f, 0.f, 0.f, 0.f);
  return glm::angleAxis(std::acos(along), glm::normalize(axis));
}

// Standing up out of the riding pose: every bone is turned in the rider's frame to where
// it hangs or stands, and each limb keeps only its own part of that turn (its rest is
// identity, so a limb's frame is the product of its ancestors' turns).
void standUp(const RiderRig& rig) {
  std::array<Quat, kLimbCount> turn;
  // Limbs given no turn below, such as the pelvis and feet, keep their riding-pose orientation in
  // the rider's frame. A foot still gets a local rotation, which cancels the turn of its shin.
  turn.fill(Quat(1.f, 0.f, 0.f, 0.f));
  auto bone = [](Limb l) { return riderLimb(l).end - riderLimb(l).joint; };
  for (Limb l : {L::Spine, L::Chest}) turn[int(l)] = turnOnto(bone(l), {0.f, 1.f, 0.f});
  turn[int(L::Head)] = turnOnto(bone(L::Head), {0.f, 1.f, 0.12f});
  // Left is -x, so multiplying by the side mirrors each direction. The upper arm's 0.22 out for 1
  // down is about 12 degrees away from the body.
  for (float side : {-1.f, 1.f}) {
    const bool left = side < 0.f;
    const Limb upper = left ? L::UpperArmL : L::UpperArmR;
    turn[int(upper)] = turnOnto(bone(upper), {side * 0.22f, -1.f, 0.02f});
    for (Limb l : {left ? L::ForearmL : L::ForearmR, left ? L::HandL : L::HandR})
      turn[int(l)] = turnOnto(bone(l), {side * 0.12f, -1.f, 0.12f});
    for (Limb l : {left ? L::ThighL : L::ThighR, left ? L::ShinL : L::ShinR})
      turn[int(l)] = turnOnto(bone(l), {side * 0.04f, -1.f, 0.f});
  }
  for (const LimbInfo& info : riderLimbs()) {
    // The pelvis has no limb above it, so its parent turn is the identity.
    const Quat above = info.role == L::Pelvis ? Quat(1.f, 0.f, 0.f, 0.f) : turn[int(info.parent)];
    // Undoing the parent's turn leaves the limb's own share: with the chest turned 20 degrees and
    // the head 30 about the same axis, the head's local rotation is 10.
    rig[info.role]->transform().setLocalRotation(glm::inverse(above) * turn[int(info.role)]);
  }
}

}  // namespace

ShowroomStage buildShowroomStage(engine::Scene& scene, engine::GameObject* parent, Vec3 at,
                                 float focusHeight) {
  ShowroomStage stage;
  stage.root = &scene.createObject("Showroom", parent);
  stage.root->transform().setLocalPosition(at);
  model(scene.createObject("Floor", stage.root), showroomFloor(), "ShowroomFloor",
        lit("ShowroomFloor"));
  model(scene.createObject("Wall", stage.root), showroomWall(), "ShowroomWall",
        lit("ShowroomWall"));
  // Floor, wall, lamps and focus hang from the root, so turning the turntable moves just what is
  // parented to it.
  stage.turntable = &scene.createObject("Turntable", stage.root);
  model(*stage.turntable, turntableMesh(), "Turntable", lit("Turntable"));
  stage.turntable->addComponent<game::rotateBike>();
  stage.focus = &scene.createObject("Focus", stage.root);
  stage.focus->transform().setLocalPosition({0.f, kTurntableHeight + focusHeight, 0.f});
  // A warmer, stronger light from the front on the +x side, and a cooler, weaker one from behind
  // on the other.
  lamp(scene, *stage.root, {3.5f, 4.5f, 4.f}, 0xFFF3E0, 1.4f);
  lamp(scene, *stage.root, {-4.f, 3.f, -2.5f}, 0x9FD8FF, 1.f);
  return stage;
}

ShowroomModel buildShowroomCraft(engine::Scene& scene, engine::GameObject& turntable, int paint) {
  const CraftModelAssets art = proceduralCraftModel(paint);
  ShowroomModel out;
  out.root = &scene.createObject("Craft", &turntable);
  // The hull's lowest point sits a little under the craft's origin.
  out.root->transform().setLocalPosition({0.f, kTurntableHeight + 0.25f, 0.f});
  auto hullPaint = lit("CraftPaint");
  hullPaint->setMainTexture(art.paint);
  engine::GameObject& hull = scene.createObject("Hull", out.root);
  // The hull alone wears the paint texture, so its renderer is the one returned; seat and
  // handlebar have materials of their own.
  out.renderer = &hull.addComponent<engine::MeshRenderer>(art.hull, hullPaint);
  scene.createObject("Seat", out.root).addComponent<engine::MeshRenderer>(art.seat, lit("Seat"));
  engine::GameObject& bar = scene.createObject("Handlebar", out.root);
  bar.transform().setLocalPosition(craftLayout().handlebarPivot);
  bar.addComponent<engine::MeshRenderer>(art.handlebar, lit("Handlebar"));
  return out;
}

ShowroomModel buildStandingRider(engine::Scene& scene, engine::GameObject& turntable, int outfit) {
  const RiderRig rig = buildRiderRig(scene, &turntable);
  ShowroomModel out{rig.root, dress(rig, outfit)};
  // This must come before the ankles are measured, since straightening the legs moves them.
  standUp(rig);
  // Soles on the turntable: the boots reach about 7 cm under the ankle joints.
  const float ankle =
      std::min(rig[L::FootL]->transform().position().y, rig[L::FootR]->transform().position().y) -
      rig.root->transform().position().y;
  // With the lower ankle 0.5 below the root, the root goes 0.57 above the turntable's top, leaving
  // that ankle 0.07 above it.
  rig.root->transform().setLocalPosition({0.f, kTurntableHeight + 0.07f - ankle, 0.f});
  return out;
}

// The rig's rest is already the riding pose, so no limb is turned here. The mount is a position in
// the craft's own frame, so pass the craft's root, not the turntable.
ShowroomModel buildSeatedRider(engine::Scene& scene, engine::GameObject& craft, int outfit) {
  const RiderRig rig = buildRiderRig(scene, &craft);
  rig.root->transform().setLocalPosition(craftLayout().riderMount);
  return {rig.root, dress(rig, outfit)};
}

game::touchCamera& buildShowroomCamera(engine::Scene& scene, engine::GameObject* parent,
                                       engine::GameObject& focus, const OrbitRange& range,
                                       float depth) {
  engine::GameObject& eye = scene.createObject("ShowroomCamera", parent);
  // Level, facing the model's front; the orbit adds its own downward tilt. A pitch read
  // back above the orbit's limits would fold onto the limit, so it starts at 0.
  eye.transform().setEulerAngles({0.f, 180.f, 0.f});
  auto& camera = eye.addComponent<engine::Camera>();
  camera.clear = engine::Camera::Clear::SolidColor;
  camera.clearColor = toVec4(hex(0x0B1422));
  camera.depth = depth;
  camera.farClip = 120.f;
  auto& orbit = eye.addComponent<game::touchCamera>();
  orbit.target = &focus;
  orbit.distanceMin = range.nearest;
  orbit.distanceMax = range.farthest;
  orbit.distanceInitial = range.initial;
  return orbit;
}

}  // namespace content
