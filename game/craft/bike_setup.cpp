// Creation and start of the craft: the two physics wheels from the records, the upgrade
// levels, the stored steering mode and the lean clips; the public step table.
#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clone_map.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/store/save_store.h"
#include "game/craft/bike_control.h"
#include "game/craft/rider_clip_hooks.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace game {

namespace {

// Named after the visible wheel, so a scene dump shows which is which.
constexpr std::string_view kWheelObjectSuffix = " Physics Wheel";
// Local positions of the brake button in the screen overlay, by steering mode.
const engine::Vec3 kBrakeButtonTilt{-441.f, -225.f, 0.f};
const engine::Vec3 kBrakeButtonButtons{295.f, -225.f, 0.f};

// An empty reference is skipped, so a scene may leave the steering buttons out.
void setActive(const engine::Weak<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

// The extremum's value stays the wheel's own.
void shapeCurve(engine::FrictionCurve& curve, const std::optional<FrictionShape>& shape) {
  // Without a shape the curve goes back to the wheel exactly as it was read; only its stiffness is
  // then set by tuneWheel.
  if (!shape) return;
  curve.extremumSlip = shape->extremumSlip;
  curve.asymptoteSlip = shape->asymptoteSlip;
  curve.asymptoteValue = shape->asymptoteValue;
}

}  // namespace

// Empty until a craft's onStart fills it; with several crafts the last one started holds it.
engine::Weak<BikeControl> BikeControl::instance;

// The order matters: the steering limit is worked out before the front wheel copies it into
// maxSteer, and both wheels exist before they are centred and tuned.
void BikeControl::onCreate() {
  // With the automatic box neither ShiftUp nor ShiftDown clears NeutralGear, so a craft set to
  // neutral in the scene would get no motor torque at all.
  if (bikeSetting.automaticGear) NeutralGear = false;
  myRigidbody = gameObject().getComponent<engine::Rigidbody>();
  // The bar's rest pose: correctAttitude turns the bar from this each frame, so the steering angle
  // never adds up from one frame to the next.
  if (bikeSetting.bikeSteer) SteerRotation = bikeSetting.bikeSteer->transform().localRotation();
  wheels = {};
  // Handling levels widen the steering limit in whole steps of 3 degrees.
  const int handling = storeInt(keys::upgradeHandling.name) + storeInt(keys::upgradeSkill.name);
  // Whole-number division drops the odd level: levels 3 and 2 make 5, 5 / 2 is 2, and the limit
  // becomes 36 degrees. The result replaces the scene's own maxSteerAngle instead of adding to it.
  bikeSetting.maxSteerAngle = 30.f + 3.f * static_cast<float>(handling / 2);
  const ConnectWheel& parts = bikeWheels.wheels;
  // Front is index 0 and back is index 1, and other code relies on it: correctAttitude reads the
  // steering angle from wheel 0, and groundContact lets only wheel 1 touch during a wheelie.
  wheels[0] = SetWheelComponent(parts.wheelFront.get(), parts.AxleFront.get(), false,
                                bikeSetting.maxSteerAngle);
  wheels[1] = SetWheelComponent(parts.wheelBack.get(), parts.AxleBack.get(), true, 0.f);
  for (WheelComponent& w : wheels) {
    if (!w.collider) continue;
    engine::Transform& t = w.collider->gameObject().transform();
    t.setLocalPosition({0.f, t.localPosition().y, t.localPosition().z});  // on the centre line
  }
  for (WheelComponent& w : wheels)
    if (w.collider) tuneWheel(*w.collider);
}

// Builds the physics wheel on a new child of the craft, placed where the visible wheel stands.
// Without a visible wheel the record comes back with no collider and drive false, which the
// gearbox and the loops in onCreate skip.
WheelComponent BikeControl::SetWheelComponent(engine::GameObject* wheel, engine::GameObject* axle,
                                              bool drive, float maxSteer) {
  WheelComponent result;
  if (!wheel) return result;  // a scene without this wheel is a configuration error
  engine::GameObject& holder =
      scene().createObject(wheel->name() + std::string(kWheelObjectSuffix), &gameObject());
  holder.transform().setPosition(wheel->transform().position());
  // The angles come from the craft and not from the visible wheel, whose own rotation is only its
  // spin.
  holder.transform().setEulerAngles(transform().eulerAngles());
  result.drive = drive;
  result.wheel = wheel;
  result.axle = axle;
  result.collider = &holder.addComponent<engine::PhysicsWheel>();
  result.maxSteer = maxSteer;
  // The axle's rest position: placeAxle holds the axle's height within the suspension travel
  // either side of it.
  if (axle) result.startPos = axle->transform().localPosition();
  return result;
}

// Spring and friction curves are read, changed and written back whole, so the values not named
// here stay the wheel's own.
void BikeControl::tuneWheel(engine::PhysicsWheel& wheel) const {
  const WheelSetting& s = bikeWheels.setting;
  wheel.setSuspensionDistance(s.Distance);
  engine::SuspensionSpring spring = wheel.suspensionSpring();
  spring.spring = bikeSetting.springs;
  spring.damper = bikeSetting.dampers;
  wheel.setSuspensionSpring(spring);
  wheel.setRadius(s.Radius);
  wheel.setMass(s.Weight);
  engine::FrictionCurve forward = wheel.forwardFriction();
  shapeCurve(forward, s.forwardFriction);
  // Only a starting value where setBackWheelGrip is applied: that divides the stiffness by slip,
  // so a slip of 2 halves the grip.
  forward.stiffness = bikeSetting.stiffness;
  wheel.setForwardFriction(forward);
  engine::FrictionCurve sideways = wheel.sidewaysFriction();
  shapeCurve(sideways, s.sidewaysFriction);
  sideways.stiffness = bikeSetting.stiffness;
  wheel.setSidewaysFriction(sideways);
}

void BikeControl::onStart() {
  instance = this;
  nitroUsed = stop = stop1 = false;
  applySteeringMode();
  bikeSpeed = 0.7f;
  applyUpgrades();
}

// Reads the stored mode and sets the buttons, the brake button's place and the lean clips to
// match. Without a save store the craft steers by tilt and nothing is written.
void BikeControl::applySteeringMode() {
  std::string mode = steering::kTilt.data();
  if (engine::SaveStore* s = store()) {
    mode = get(*s, keys::BikeControl);
    // Anything but the two stored values ("tilt" included) is repaired to tilt.
    if (mode != steering::kTilt && mode != steering::kButtons) {
      mode = steering::kTilt;
      set(*s, keys::BikeControl, steering::kTilt);
    }
  }
  if (mode == steering::kTilt) {
    tiltControl = true;
    setActive(leftSteer, false);
    setActive(rightSteer, false);
    steerAmount = 1.f;
    if (brakeBtn) brakeBtn->transform().setLocalPosition(kBrakeButtonTilt);
    SwitchToTilt();
  } else {
    tiltControl = false;
    SwitchToButtons();
    setActive(leftSteer, true);
    setActive(rightSteer, true);
    if (brakeBtn) brakeBtn->transform().setLocalPosition(kBrakeButtonButtons);
    steerAmount = 0.f;
  }
  // The lean states always leave the start in the tilt set-up; in button mode they stay
  // disabled, as SwitchToButtons left them.
  SwitchToTilt();
}

// Every two levels, speed and win counted together, add 10: with 3 and 2 the default limit of 220
// becomes 240. It adds to the current limit, so a second call on the same craft would raise it
// again.
void BikeControl::applyUpgrades() {
  const int levels = storeInt(keys::upgradeSpeed.name) + storeInt(keys::upgradeWin.name);
  bikeSetting.LimitForwardSpeed += 10.f * static_cast<float>(levels / 2);
}

// Sets tilt1 even when there is no animation. The states' enabled flag is left alone, which is why
// a call after SwitchToButtons does not bring them back.
void BikeControl::SwitchToTilt() {
  tilt1 = 5.f;
  if (!myAnim) return;
  leanLeft = myAnim->state("Left_H_DownT");
  leanRight = myAnim->state("Right_H_DownT");
  for (engine::AnimationState* s : {leanLeft, leanRight}) {
    if (!s) continue;
    s->setLayer(11);
    s->setBlendMode(engine::BlendMode::Additive);
    s->setWrapMode(engine::WrapMode::ClampForever);
    s->setWeight(1.f);
    s->setSpeed(0.f);  // posed by normalized time from the tilt, never played
  }
}

void BikeControl::SwitchToButtons() {
  if (!myAnim) return;
  leanLeft = myAnim->state("Left_H_DownT");
  leanRight = myAnim->state("Right_H_DownT");
  for (engine::AnimationState* s : {leanLeft, leanRight}) {
    if (!s) continue;
    s->setLayer(0);
    s->setBlendMode(engine::BlendMode::Blend);
    s->setWrapMode(engine::WrapMode::Once);
    s->setSpeed(1.f);
    s->setEnabled(false);
  }
}

void BikeControl::RestartGame() {
  engine().loadScene(scene().buildIndex());
}

// The crash flag is set first and does not depend on the rider: without hooks the craft still
// crashes, only no clips are played.
void BikeControl::playStunts() {
  crash = true;
  if (RiderClipHooks* h = riderHooks()) h->playStunts(*this);
}

void BikeControl::setRiderHooks(engine::Component& owner, RiderClipHooks& hooks) {
  hooksOwner_ = &owner;
  hooks_ = &hooks;
}

// The owner alone decides whether the hooks are handed out, so callers must be ready for null and
// should ask again each time instead of keeping the pointer.
RiderClipHooks* BikeControl::riderHooks() const {
  return hooksOwner_ ? hooks_ : nullptr;
}

// A missing store or key counts as level 0, which leaves the craft at its base steering and speed.
int BikeControl::storeInt(std::string_view key) const {
  const engine::SaveStore* s = store();
  return s ? s->getInt(key, 0) : 0;
}

// Built on the first call and shared by all crafts, since it holds methods and not a particular
// craft. The quoted names are plain strings and do not follow a method that is renamed.
const engine::StepTable& BikeControl::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<BikeControl>()
          .add("BikeAccelForward", &BikeControl::BikeAccelForward)
          .add("BikeAccelBack", &BikeControl::BikeAccelBack)
          .add("BikeSteer", &BikeControl::BikeSteer)
          .add("BikeHandBrake", &BikeControl::BikeHandBrake)
          .add("BikeShift", &BikeControl::BikeShift)
          .add("isRightDown", &BikeControl::isRightDown)
          .add("isRightUp", &BikeControl::isRightUp)
          .add("isLeftDown", &BikeControl::isLeftDown)
          .add("isLeftUp", &BikeControl::isLeftUp)
          .add("tiltOrButton", &BikeControl::tiltOrButton)
          .add("useNitro", &BikeControl::useNitro)
          .add("ShiftUp", &BikeControl::ShiftUp)
          .add("ShiftDown", &BikeControl::ShiftDown)
          .add("SwitchToTilt", &BikeControl::SwitchToTilt)
          .add("SwitchToButtons", &BikeControl::SwitchToButtons)
          .add("RestartGame", &BikeControl::RestartGame)
          .add("playStunts", &BikeControl::playStunts)
          .add("dropsOff", &BikeControl::dropsOff)
          .add("splashesOn", &BikeControl::splashesOn)
          .add("falseFall", &BikeControl::falseFall);
  return table;
}

// Points a copied craft's references at the copy's own parts. A new object or component reference
// in the settings records has to be added here too, or the copy goes on using the source's.
void BikeControl::remapReferences(const engine::CloneMap& map) {
  auto remap = [&](engine::Weak<engine::GameObject>& o) { o = map.map(o.get()); };
  auto remapComponent = [&](auto& c) { c = map.map(c.get()); };
  for (auto* o :
       {&drops, &brakeBtn, &nitroBtn, &leftSteer, &rightSteer, &bikeWheels.wheels.wheelFront,
        &bikeWheels.wheels.wheelBack, &bikeWheels.wheels.AxleFront, &bikeWheels.wheels.AxleBack,
        &bikeParticles.brakeParticleTemplate, &bikeParticles.shiftParticle1,
        &bikeParticles.shiftParticle2, &bikeParticles.boostFlame, &bikeParticles.speedStreaks,
        &bikeSetting.bikerMan, &bikeSetting.MainBody, &bikeSetting.bikeSteer})
    remap(*o);
  for (auto& o : bikeSetting.cameraSwitchView) remap(o);
  for (auto& o : Particle) remap(o);
  remapComponent(myAnim);
  remapComponent(boatAnim);
  for (auto* s : {&bikeSounds.IdleEngine, &bikeSounds.LowEngine, &bikeSounds.HighEngine,
                  &bikeSounds.lowCrash, &bikeSounds.nitro, &bikeSounds.switchGear})
    remapComponent(*s);
  for (auto& l : bikeLights.brakeLights) remapComponent(l);
  // A copy makes its own wheels on creation; the lean states are looked up again there.
  wheels = {};
  leanLeft = leanRight = nullptr;
  // The copy starts without rider hooks, so it cannot drive the source's rider; setRiderHooks has
  // to be called for it.
  hooksOwner_ = nullptr;
  hooks_ = nullptr;
}

}  // namespace game
