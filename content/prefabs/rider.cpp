#include "content/prefabs/rider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "content/prefabs/rider_clips.h"
#include "content/procedural/rider_rig.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/craft/bike_animation.h"
#include "game/craft/bike_control.h"
#include "game/craft/do_stunts.h"
#include "game/craft/rider_clip_names.h"
#include "game/craft/rider_clips.h"

namespace content {

namespace {

using engine::Vec3;
using L = Limb;

const engine::Vec4 kSuitColour{0.16f, 0.3f, 0.75f, 1.f};  // without an outfit atlas
// Ragdoll shapes sit a little inside the meshes, so limbs that touch in the riding pose
// do not push each other apart the moment they go loose.
constexpr float kShapeScale = 0.75f;

// The limbs that get a body of their own; spine, hands and feet ride on their parent's.
struct BodyPart {
  Limb limb;
  float mass;   // kg
  float swing;  // degrees off the bone, each way
  float twist;  // degrees about the bone, each way
};
constexpr std::array<BodyPart, 11> kBodyParts{{
    {L::Pelvis, 12.f, 0.f, 0.f},
    {L::Chest, 18.f, 30.f, 20.f},
    {L::Head, 5.f, 40.f, 40.f},
    {L::UpperArmL, 2.5f, 80.f, 45.f},
    {L::ForearmL, 2.f, 70.f, 10.f},
    {L::UpperArmR, 2.5f, 80.f, 45.f},
    {L::ForearmR, 2.f, 70.f, 10.f},
    {L::ThighL, 8.f, 60.f, 20.f},
    {L::ShinL, 5.f, 70.f, 5.f},
    {L::ThighR, 8.f, 60.f, 20.f},
    {L::ShinR, 5.f, 70.f, 5.f},
}};

std::optional<std::string> pathBelow(const engine::GameObject& ancestor,
                                     const engine::GameObject& object) {
  std::string path;
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    if (t == &ancestor.transform()) return path;
    path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
  }
  return std::nullopt;
}

// ---- The figure ----------------------------------------------------------------------------

std::shared_ptr<engine::Material> suit(const RiderOptions& options) {
  auto m = std::make_shared<engine::Material>(engine::shaders::kLit, "RiderSuit");
  if (options.outfit) {
    m->setMainTexture(options.outfit);
  } else {
    m->setColor(kSuitColour);
  }
  return m;
}

void dress(const RiderRig& rig, const std::shared_ptr<engine::Material>& material) {
  for (const LimbInfo& info : riderLimbs()) {
    auto mesh = std::make_shared<engine::Mesh>(riderLimbMesh(info.role), std::string(info.name));
    rig[info.role]->addComponent<engine::MeshRenderer>(std::move(mesh), material);
  }
}

// A capsule along the bone, on the bone's main axis.
void addShape(engine::GameObject& limb, const LimbInfo& info) {
  const Vec3 bone = info.end - info.joint;
  const Vec3 a = glm::abs(bone);
  const int axis = a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2);
  auto& shape = limb.addComponent<engine::CapsuleCollider>();
  shape.setAxis(axis);
  shape.setCenter(bone * 0.5f);
  shape.setRadius(info.radius * kShapeScale);
  shape.setHeight(std::max(glm::length(bone) * kShapeScale, 2.f * info.radius * kShapeScale));
  shape.setEnabled(false);  // held figures carry no shapes
}

engine::Rigidbody* bodyAbove(const RiderRig& rig, Limb limb) {
  for (Limb l = riderLimb(limb).parent;; l = riderLimb(l).parent) {
    if (auto* body = rig[l]->getComponent<engine::Rigidbody>()) return body;
    if (l == L::Pelvis) return nullptr;
  }
}

// Bodies held kinematic until a fall, joined at the figure's joints.
void addRagdoll(const RiderRig& rig) {
  for (const LimbInfo& info : riderLimbs()) addShape(*rig[info.role], info);
  for (const BodyPart& part : kBodyParts) {
    auto& body = rig[part.limb]->addComponent<engine::Rigidbody>();
    body.setMass(part.mass);
    body.setKinematic(true);
  }
  for (const BodyPart& part : kBodyParts) {
    if (part.limb == L::Pelvis) continue;
    const LimbInfo& info = riderLimb(part.limb);
    auto& joint = rig[part.limb]->addComponent<engine::Joint>();
    joint.setType(engine::JointType::Ball);
    joint.setConnectedBody(bodyAbove(rig, part.limb));
    joint.setAnchor(Vec3(0.f));
    joint.setAxis(glm::normalize(info.end - info.joint));
    joint.setSwingLimit(part.swing);
    joint.setTwistLimit(part.twist);
  }
}

RiderRig figure(engine::Scene& scene, engine::GameObject& mount, const char* name,
                const RiderOptions& options, const std::shared_ptr<engine::Material>& material) {
  RiderRig rig = buildRiderRig(scene, &mount);
  rig.root->setName(name);
  rig.root->transform().setLocalPosition(options.seat);
  dress(rig, material);
  addRagdoll(rig);
  return rig;
}

// ---- Animator and limb targets ------------------------------------------------------------

// The head looks where the craft is going: into the turn, down at the water when airborne.
void lookAhead(engine::Animator& a) {
  if (!a.limbsSolved()) return;  // the head is turned in the limb pass alone
  const engine::Transform& t = a.transform();
  const float right = a.getFloat("right");
  const float lift = a.getBool("grounded") ? 0.8f : -2.f;
  a.setLookAtPosition(t.position() + t.forward() * 10.f + t.right() * (right * 6.f) +
                      t.up() * lift);
  a.setLookAtWeight(std::clamp(0.3f + std::abs(a.getFloat("speed")) / 200.f, 0.3f, 0.7f));
}

engine::Animator& addAnimator(engine::GameObject& rider) {
  auto& animator = rider.addComponent<engine::Animator>();
  using engine::LimbGoal;
  auto limb = [&](LimbGoal goal, L upper, L lower, L end) {
    animator.setLimb(goal, riderLimbPath(upper), riderLimbPath(lower), riderLimbPath(end));
  };
  limb(LimbGoal::LeftHand, L::UpperArmL, L::ForearmL, L::HandL);
  limb(LimbGoal::RightHand, L::UpperArmR, L::ForearmR, L::HandR);
  limb(LimbGoal::LeftFoot, L::ThighL, L::ShinL, L::FootL);
  limb(LimbGoal::RightFoot, L::ThighR, L::ShinR, L::FootR);
  animator.setHead(riderLimbPath(L::Head));
  animator.setDriver(lookAhead);
  // Only the eye reads the riding figure's limbs: the ragdoll seen falling is the other
  // figure, posed by its own clip, and this one is hidden before its bodies are let loose.
  animator.setCullWhenUnwatched(true);
  return animator;
}

// A target where the riding pose has the limb's end joint, so the pose holds at rest.
engine::GameObject& target(engine::Scene& scene, engine::GameObject& mount, const char* name,
                           const RiderOptions& options, Limb end, engine::GameObject* follow) {
  engine::GameObject& o = scene.createObject(name, &mount);
  o.transform().setLocalPosition(options.seat + riderLimb(end).joint);
  if (follow) o.transform().setParent(&follow->transform());
  return o;
}

game::IKPointsClass limbTargets(engine::Scene& scene, engine::GameObject& mount,
                                const RiderOptions& options, game::BikeControl& bike) {
  engine::GameObject* bar = bike.bikeSetting.bikeSteer.get();
  game::IKPointsClass points;
  points.leftHand = &target(scene, mount, "GripL", options, L::HandL, bar);
  points.rightHand = &target(scene, mount, "GripR", options, L::HandR, bar);
  points.leftFoot = &target(scene, mount, "FootRestL", options, L::FootL, nullptr);
  points.rightFoot = &target(scene, mount, "FootRestR", options, L::FootR, nullptr);
  return points;
}

// ---- Clips -----------------------------------------------------------------------------

engine::Animation& riderClips(game::BikeControl& bike, engine::GameObject& rider) {
  engine::Animation* player = bike.myAnim.get();
  std::optional<std::string> prefix;
  if (player) prefix = pathBelow(player->gameObject(), rider);
  if (!prefix) {  // the craft has no clip player above the rider: the rider gets its own
    player = &rider.addComponent<engine::Animation>();
    prefix = "";
    bike.myAnim = player;
  } else if (!prefix->empty()) {
    *prefix += "/";
  }
  for (const engine::ClipPtr& clip : buildRiderClips(*prefix)) player->addClip(clip);
  player->setDefaultClip(std::string(game::clips::kSlowRun));
  // It poses the riding figure alone (the rules read its clips' states and events, which
  // run unwatched as ever).
  player->setCullWhenUnwatched(true);
  return *player;
}

engine::Animation& hullClips(game::BikeControl& bike, engine::GameObject& mount) {
  engine::Animation* player = bike.boatAnim.get();
  if (!player) {
    player = &mount.addComponent<engine::Animation>();
    bike.boatAnim = player;
  }
  const Vec3 rest = player->gameObject().transform().localPosition();
  for (const engine::ClipPtr& clip : buildHullStuntClips(rest)) player->addClip(clip);
  return *player;
}

// ---- The craft's side ------------------------------------------------------------------

// Just ahead of the hull's bow, a little above its middle, pointing where the craft points.
engine::GameObject& impactRayOrigin(engine::Scene& scene, engine::GameObject& craft) {
  Vec3 at{0.f, 0.3f, 1.4f};
  float bow = -1e9f;  // of the hull's boxes, the one that reaches furthest forward
  for (auto* hull : craft.getComponents<engine::BoxCollider>()) {
    const float front = hull->center().z + hull->size().z * 0.5f;
    if (front <= bow) continue;
    bow = front;
    at = {0.f, hull->center().y + hull->size().y * 0.25f, front + 0.05f};
  }
  engine::GameObject& o = scene.createObject("EventPoint", &craft);
  o.transform().setLocalPosition(at);
  return o;
}

}  // namespace

RiderParts buildRider(engine::Scene& scene, engine::GameObject& mountPoint, game::BikeControl& bike,
                      const RiderOptions& options) {
  if (!bike.bikeSetting.MainBody) bike.bikeSetting.MainBody = &mountPoint;
  engine::GameObject& craft = bike.gameObject();
  const auto material = suit(options);

  RiderParts parts;
  const RiderRig rider = figure(scene, mountPoint, "Rider", options, material);
  const RiderRig ragdoll = figure(scene, mountPoint, "RiderRagdoll", options, material);
  ragdoll.root->addComponent<engine::Animation>().addClip(buildRagdollPoseClip());
  ragdoll.root->setActive(false);
  parts.rider = rider.root;
  parts.ragdoll = ragdoll.root;
  parts.lookAt = ragdoll[L::Pelvis];
  bike.bikeSetting.bikerMan = parts.lookAt;

  parts.animator = &addAnimator(*rider.root);
  parts.clips = &riderClips(bike, *rider.root);
  parts.hullClips = &hullClips(bike, mountPoint);
  parts.eventPoint = &impactRayOrigin(scene, craft);

  engine::GameObject& side = scene.createObject("RiderSide", &craft);
  parts.side = &side;
  auto& sound = side.addComponent<engine::AudioSource>();
  sound.setClip(options.crashSound);
  sound.playWhenEnabled = false;

  auto& anim = side.addComponent<game::BikeAnimation>();
  anim.myBike = &craft;
  anim.player = rider.root;
  anim.HeavyPlayer = rider.root;
  anim.RagdollObj = ragdoll.root;
  anim.Heavybike = &parts.clips->gameObject();
  anim.eventPoint = parts.eventPoint;
  anim.crashSound = &sound;
  anim.RestTime = options.restTime;
  anim.ikActive = options.ikActive;
  anim.IKPoints = limbTargets(scene, mountPoint, options, bike);
  parts.bikeAnimation = &anim;

  auto& clips = side.addComponent<game::RiderClips>();
  clips.bike = &bike;
  parts.riderClips = &clips;
  return parts;
}

game::DoStunts& buildStunts(engine::Scene& scene) {
  return scene.createObject("DoStunts").addComponent<game::DoStunts>();
}

}  // namespace content
