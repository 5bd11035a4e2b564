// The rider's frame: count the rest time down, look for a head-on impact, throw the
// rider off or put the rider back, then feed the animator. The ragdoll switches and the
// limb targets are below the frame.
#include "game/craft/bike_animation.h"

#include <initializer_list>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/craft/bike_control.h"
#include "game/craft/do_stunts.h"
#include "game/craft/rider_clip_names.h"
#include "game/facts/tags.h"

namespace game {

namespace {

constexpr float kFade = 0.2f;
constexpr float kRayLength = 1.f;
// Off the water the ray dips a little, to catch what the craft lands on.
const engine::Vec3 kAirborneRay{0.f, -0.25f, 1.f};
constexpr float kRideableNormal = 0.5f;  // a hit surface facing up more than this is ridden
constexpr float kCrashSpeed = 50.f;      // strictly above this a head-on hit throws the rider
constexpr float kDropsSeconds = 2.f;
constexpr float kSteerReturnRate = 10.f;
constexpr float kContactHold = 2.f;       // groundedTime at contact ...
constexpr float kContactHoldRate = 10.f;  // ... running out in 0.2 s

}  // namespace

engine::Weak<BikeAnimation> BikeAnimation::instance;

void BikeAnimation::onCreate() {
  BikeScript = myBike ? myBike->getComponent<BikeControl>() : nullptr;
  animator = player ? player->getComponent<engine::Animator>() : nullptr;
  if (player) {
    myPosition = player->transform().localPosition();
    myRotation = player->transform().localRotation();
    playerPose_ = capturePose(*player);
  }
  if (RagdollObj) {
    ragdollPos = RagdollObj->transform().localPosition();
    ragdollRot = RagdollObj->transform().localRotation();
    ragdollPose_ = capturePose(*RagdollObj);
  }
  DisableRagdoll(true);
  DisableRagdollObj(true);
  HeavyAnim = Heavybike ? Heavybike->getComponent<engine::Animation>() : nullptr;
  if (HeavyAnim) HeavyAnim->crossFade(clips::kStandH, kFade, engine::PlayMode::StopAll);
  instance = this;
  if (animator) animator->addLimbPassHook(*this, [this](engine::Animator&, int) { limbTargets(); });
}

void BikeAnimation::frameStep() {
  if (!BikeScript) return;
  const float dt = time().deltaTime();
  countDown(dt);
  if (isImpact(castImpactRay())) throwOff();
  if (timer == 0.f) putBack();
  if (!animatorEnabled()) return;
  followSteering(dt);
  holdContact(dt);
  measureSpeed();
  feedAnimator();
}

// ---- The frame, step by step ------------------------------------------------------------

void BikeAnimation::countDown(float dt) {
  if (timer != 0.f) timer = engine::moveTowards(timer, 0.f, dt);
}

std::optional<engine::RaycastHit> BikeAnimation::castImpactRay() const {
  if (!eventPoint) return std::nullopt;
  const engine::Transform& from = eventPoint->transform();
  const engine::Vec3 direction =
      BikeScript->grounded ? from.forward() : from.transformDirection(kAirborneRay);
  // Triggers are skipped by the query itself: the ray looks through them.
  return scene().system<engine::PhysicsWorld>().raycast(
      from.position(), direction, kRayLength, engine::kAllLayers, engine::QueryTriggers::Ignore);
}

bool BikeAnimation::isImpact(const std::optional<engine::RaycastHit>& hit) {
  if (!hit || !hit->collider) return false;
  if (BikeScript->speed <= kCrashSpeed) return false;
  // In the air, and for a while after landing, nothing counts as head-on.
  if (const DoStunts* stunts = DoStunts::instance.get(); stunts && stunts->fall) return false;
  if (hit->root == &transform().root().gameObject()) return false;
  // A kicker's riding surface rising ahead of the bow is the way on, not a wall: at full
  // speed the ray met it a metre ahead on the steep part, and every jump threw the rider.
  // Its sides and back wall still count.
  if (hit->collider->gameObject().compareTag(tag::kRamp) && hit->normal.y > kRideableNormal)
    return false;
  return !hit->collider->isTrigger();
}

void BikeAnimation::throwOff() {
  if (player && player->transform().parent()) {
    if (crashSound) crashSound->play();
    player->transform().setParent(nullptr);
    if (RagdollObj) RagdollObj->transform().setParent(nullptr);
  }
  setSkins(true);
  if (RagdollObj) RagdollObj->setActive(true);
  DisableRagdollObj(true);
  if (BikeControl* craft = BikeControl::instance.get(); craft && craft->drops) {
    craft->drops->setActive(true);
    schedule("dropsOff", kDropsSeconds);
  }
  DisableRagdoll(true);
  setAnimatorEnabled(false);
  BikeScript->crash = true;
  timer = RestTime;
}

// Runs on every riding frame, so the rider is re-seated whatever moved it.
void BikeAnimation::putBack() {
  setAnimatorEnabled(true);
  DisableRagdoll(false);
  setSkins(false);
  DisableRagdollObj(false);
  if (RagdollObj) {
    if (auto* pose = RagdollObj->getComponent<engine::Animation>()) pose->play(clips::kRagdollAnim);
    RagdollObj->setActive(false);
  }
  if (player) reseat(*player, myPosition, myRotation);
  if (RagdollObj) reseat(*RagdollObj, ragdollPos, ragdollRot);
  if (BikeScript->crash) BikeScript->crash = false;
}

void BikeAnimation::followSteering(float dt) {
  if (BikeScript->speed > kCrashSpeed && grounded) {
    steer = BikeScript->steer;
  } else {
    steer = engine::moveTowards(steer, 0.f, dt * kSteerReturnRate);
  }
}

void BikeAnimation::holdContact(float dt) {
  if (BikeScript->grounded) {
    grounded = true;
    groundedTime = kContactHold;
    return;
  }
  groundedTime = engine::moveTowards(groundedTime, 0.f, dt * kContactHoldRate);
  if (groundedTime == 0.f) grounded = false;
}

void BikeAnimation::measureSpeed() {
  const bool reversing = BikeScript->currentGear < 1 && BikeScript->Backward;
  speed = reversing ? -BikeScript->speed : BikeScript->speed;
}

void BikeAnimation::feedAnimator() {
  animator->setFloat("speed", speed);
  animator->setFloat("right", steer);
  animator->setBool("grounded", grounded);
}

// ---- Thrown off by a swipe ----------------------------------------------------------------

void BikeAnimation::fallOff() {
  setSkins(true);
  if (BikeScript) BikeScript->crash = true;
  if (RagdollObj) RagdollObj->setActive(true);
  DisableRagdollObj(true);
  setAnimatorEnabled(false);
  timer = RestTime;
}

void BikeAnimation::dropsOff() {
  if (BikeControl* craft = BikeControl::instance.get(); craft && craft->drops)
    craft->drops->setActive(false);
}

// ---- Limb targets --------------------------------------------------------------------------

void BikeAnimation::limbTargets() {
  if (!animatorEnabled()) return;
  using engine::LimbGoal;
  if (!ikActive) {
    animator->setGoalPositionWeight(LimbGoal::RightHand, 0.f);
    animator->setGoalRotationWeight(LimbGoal::RightHand, 0.f);
    return;
  }
  for (LimbGoal goal :
       {LimbGoal::RightHand, LimbGoal::LeftHand, LimbGoal::RightFoot, LimbGoal::LeftFoot}) {
    animator->setGoalPositionWeight(goal, 1.f);
    animator->setGoalRotationWeight(goal, 1.f);
  }
  const std::pair<const engine::Weak<engine::GameObject>*, LimbGoal> pins[] = {
      {&IKPoints.leftHand, LimbGoal::LeftHand},
      {&IKPoints.rightHand, LimbGoal::RightHand},
      {&IKPoints.rightFoot, LimbGoal::RightFoot},
      {&IKPoints.leftFoot, LimbGoal::LeftFoot}};
  for (const auto& [target, goal] : pins) {
    if (!*target) continue;
    animator->setGoalPosition(goal, (*target)->transform().position());
    animator->setGoalRotation(goal, (*target)->transform().rotation());
  }
}

// ---- Ragdolls, skins, the animator ---------------------------------------------------------

void BikeAnimation::DisableRagdoll(bool active) {
  if (!player) return;
  setRagdoll(*player, active);
}

void BikeAnimation::DisableRagdollObj(bool active) {
  if (HeavyPlayer) HeavyPlayer->setActive(!active);
  if (RagdollObj) setRagdoll(*RagdollObj, active);
}

// Held, the figure's bodies, joints and shapes are out of the physics world altogether:
// a seated rider is posed by the animator alone, and costs the world nothing. Let loose,
// the bodies go in where the animated pose has the limbs and fly on with the craft.
void BikeAnimation::setRagdoll(engine::GameObject& root, bool loose) {
  const bool isPlayer = &root == player.get();
  bool& wasLoose = isPlayer ? playerLoose_ : ragdollLoose_;
  bool& held = isPlayer ? playerHeld_ : ragdollHeld_;
  // Held and held already: only this step lets the figure loose, so the riding frames skip
  // the walk through it.
  if (!loose && !wasLoose && held) return;
  const auto bodies = root.getComponentsInChildren<engine::Rigidbody>(true);
  const auto shapes = root.getComponentsInChildren<engine::Collider>(true);
  const auto joints = root.getComponentsInChildren<engine::Joint>(true);
  if (loose) {
    const engine::Rigidbody* craftBody = BikeScript ? BikeScript->myRigidbody.get() : nullptr;
    const engine::Vec3 carried = craftBody ? craftBody->velocity() : engine::Vec3(0.f);
    // Bodies first, so the shapes and joints coming in find their own bodies.
    for (engine::Rigidbody* body : bodies) {
      if (body->isKinematic() || !body->enabled()) {
        body->setKinematic(false);
        body->setVelocity(carried);
      }
      body->setEnabled(true);
    }
    for (engine::Collider* shape : shapes) shape->setEnabled(true);
    for (engine::Joint* joint : joints) joint->setEnabled(true);
  } else {
    // Shapes first: a shape whose body has gone would count as part of the craft's.
    for (engine::Collider* shape : shapes) shape->setEnabled(false);
    for (engine::Joint* joint : joints) joint->setEnabled(false);
    for (engine::Rigidbody* body : bodies) {
      body->setKinematic(true);
      body->setEnabled(false);
    }
  }
  // The physics left the limbs where they fell: the held figure takes its seated pose.
  if (!loose && wasLoose) restorePose(isPlayer ? playerPose_ : ragdollPose_);
  wasLoose = loose;
  held = !loose;
}

void BikeAnimation::setSkins(bool on) {
  for (const auto* skin : {&bikeSkin, &playerSkin}) {
    if (!*skin) continue;
    for (engine::MeshRenderer* r : (*skin)->getComponents<engine::MeshRenderer>())
      r->setEnabled(on);
  }
}

void BikeAnimation::setAnimatorEnabled(bool on) {
  if (animator) animator->setEnabled(on);
}

bool BikeAnimation::animatorEnabled() const {
  return animator && animator->enabled();
}

void BikeAnimation::reseat(engine::GameObject& figure, const engine::Vec3& position,
                           const engine::Quat& rotation) {
  engine::GameObject* mount = BikeScript->bikeSetting.MainBody.get();
  if (!mount) return;
  engine::Transform& t = figure.transform();
  if (t.parent() != &mount->transform()) t.setParent(&mount->transform(), false);
  t.setLocalPosition(position);
  t.setLocalRotation(rotation);
}

std::vector<BikeAnimation::LimbPose> BikeAnimation::capturePose(engine::GameObject& figure) {
  std::vector<LimbPose> pose;
  std::vector<engine::Transform*> open{&figure.transform()};
  while (!open.empty()) {
    engine::Transform* t = open.back();
    open.pop_back();
    for (int i = 0; i < t->childCount(); ++i) {
      engine::Transform& c = t->child(i);
      pose.push_back({&c.gameObject(), c.localPosition(), c.localRotation()});
      open.push_back(&c);
    }
  }
  return pose;
}

void BikeAnimation::restorePose(const std::vector<LimbPose>& pose) {
  for (const LimbPose& limb : pose) {
    if (!limb.object) continue;
    limb.object->transform().setLocalPosition(limb.position);
    limb.object->transform().setLocalRotation(limb.rotation);
  }
}

const engine::StepTable& BikeAnimation::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<BikeAnimation>()
          .add("DisableRagdoll", &BikeAnimation::DisableRagdoll)
          .add("DisableRagdollObj", &BikeAnimation::DisableRagdollObj)
          .add("dropsOff", &BikeAnimation::dropsOff);
  return table;
}

void BikeAnimation::remapReferences(const engine::CloneMap& map) {
  for (auto* o : {&myBike, &player, &RagdollObj, &bikeSkin, &playerSkin, &HeavyPlayer, &Heavybike,
                  &eventPoint, &IKPoints.rightHand, &IKPoints.leftHand, &IKPoints.rightFoot,
                  &IKPoints.leftFoot})
    *o = map.map(o->get());
  crashSound = map.map(crashSound.get());
  // A copy finds its own craft, animator and poses on creation.
  animator = nullptr;
  BikeScript = nullptr;
  HeavyAnim = nullptr;
  playerPose_.clear();
  ragdollPose_.clear();
  playerLoose_ = ragdollLoose_ = false;
}

}  // namespace game
