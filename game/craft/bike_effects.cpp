// What the craft shows: brake lights (stage 4), spray and surface sounds at each wheel
// (inside stage 8g, with the "Grass" speed rule), and per frame the airborne flag, the
// landing splash, the splash trail behind the craft and the hull's wheelie.
#include <algorithm>
#include <cmath>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_wheel.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "game/craft/bike_control.h"
#include "game/craft/rider_clip_hooks.h"
#include "game/facts/tags.h"

namespace game {

namespace {

constexpr float kBrakeLightOn = 8.f;
constexpr float kGrassSpeedLimit = 25.f;
constexpr float kFallHoldSeconds = 3.f;
constexpr float kDropsSeconds = 2.f;

}  // namespace

// 4: the lights brighten while braking or standing still.
void BikeControl::updateBrakeLights() {
  const bool on = accel < 0.f || speed < 1.f;
  for (const auto& light : bikeLights.brakeLights) {
    if (!light) continue;
    light->intensity = engine::lerp(light->intensity, on ? kBrakeLightOn : 0.f, 0.1f);
    if (on)
      if (RiderClipHooks* h = riderHooks()) h->standstill(*this);
  }
}

// The spray copy of wheel `index`, made on its first counted ground contact.
engine::GameObject* BikeControl::sprayEmitter(int index) {
  auto& slot = Particle[static_cast<std::size_t>(index)];
  if (slot) return slot.get();
  const WheelComponent& w = wheels[static_cast<std::size_t>(index)];
  engine::GameObject& copy =
      scene().instantiate(*bikeParticles.brakeParticleTemplate, &gameObject());
  copy.setName("WheelParticle");
  // The template waits hidden on the craft, so that it sprays nothing itself; its copies show.
  copy.setActive(true);
  copy.transform().setPosition(w.wheel ? w.wheel->transform().position() : transform().position());
  copy.transform().setRotation(engine::Quat{1.f, 0.f, 0.f, 0.f});
  copy.addComponent<engine::AudioSource>().playWhenEnabled = false;
  slot = &copy;
  return &copy;
}

// The last matching surface entry decides the spray, the clip and the colour.
void BikeControl::wheelSpray(int index, const engine::WheelHit& hit) {
  if (!bikeParticles.brakeParticleTemplate) return;
  engine::GameObject* copy = sprayEmitter(index);
  auto* emitter = copy->getComponent<engine::ParticleEmitter>();
  auto* audio = copy->getComponent<engine::AudioSource>();
  if (!emitter || !audio) return;
  const float sideSlip = std::abs(hit.sidewaysSlip);
  const std::string_view tag =
      hit.collider ? std::string_view(hit.collider->gameObject().tag()) : std::string_view();
  bool spray = false;
  for (const HitGround& entry : bikeSetting.hitGround) {
    if (tag != entry.tag) continue;
    spray = entry.grounded;
    if ((brake || sideSlip > 0.5f) && speed > 1.f) {
      audio->setClip(entry.brakeSound);
    } else if (audio->clip() != entry.groundSound && !audio->isPlaying()) {
      audio->setClip(entry.groundSound);
    }
    emitter->startColor = entry.brakeColor;
    // On grass the throttle only pulls below walking pace; above it, it brakes.
    if (tag == game::tag::kBank && !Backward)
      accel = speed > kGrassSpeedLimit ? accelBack : accelFwd;
  }
  if (spray && speed > 5.f && !brake) {
    emitter->setEmitting(true);
    audio->setVolume(0.5f);
    if (!audio->isPlaying()) audio->play();
  } else if (brake || sideSlip > 0.6f) {
    if (speed <= 1.f) {
      stopSpray(*copy);
    } else if (accel < 0.f || index == 1) {
      if (!audio->isPlaying()) audio->play();
      emitter->setEmitting(true);
      audio->setVolume(std::clamp(speed / 60.f, 0.f, 1.f));
    }
    // A front wheel skidding under throttle keeps whatever it was doing.
  } else {
    stopSpray(*copy);
  }
}

void BikeControl::stopSpray(engine::GameObject& copy) {
  if (auto* emitter = copy.getComponent<engine::ParticleEmitter>()) emitter->setEmitting(false);
  if (auto* audio = copy.getComponent<engine::AudioSource>())
    audio->setVolume(engine::lerp(audio->volume(), 0.f, time().deltaTime() * 10.f));
}

// `fall` holds the rider's crash check off until 3 s after the last airborne frame.
void BikeControl::airborneAndLanding() {
  if (grounded) {
    stop = false;
  } else {
    stop = stop1 = true;
    setStuntsFall(true);
    cancel("falseFall");
    schedule("falseFall", kFallHoldSeconds);
  }
  if (stop1 && grounded) {  // the first frame back on the water
    if (engine::AudioSource* splash = waterSound()) splash->play();
    if (drops) drops->setActive(true);
    stop1 = false;
    schedule("dropsOff", kDropsSeconds);
  }
}

// The trail grows with speed and shrinks when slow; only being airborne hides it.
void BikeControl::splashTrail() {
  engine::GameObject* splashes = playerSplashes();
  if (!splashes) return;
  if (stop) {
    splashes->setActive(false);
    return;
  }
  const float s = riderSignedSpeed();
  if (auto* emitter = splashes->getComponent<engine::ParticleEmitter>()) {
    float& life = emitter->startLifetime;
    if (s > 30.f) {
      if (life < 0.5f) life += 0.05f;
    } else if (life > 0.f) {
      life -= 0.005f;
    }
  }
  if (s > 10.f) splashes->setActive(true);
}

// The boost's wheelie shows on the visible hull: the model, rider and all, lifts its nose
// by the wheelie angle about the back wheel, and settles back as the angle falls. The body
// and its physics wheels are left alone (the angle only takes the front wheel's grip
// there). A hull stunt playing has the model to itself.
void BikeControl::wheelieLift() {
  engine::Animation* hull = boatAnim.get();
  if (!hull || hull->isPlaying()) return;
  if (Wheelie == 0.f && shownWheelie_ == 0.f) return;
  engine::Transform& model = hull->transform();
  if (!modelRestKept_) {
    modelRest_ = model.localPosition();
    modelRestKept_ = true;
  }
  shownWheelie_ = Wheelie;
  const engine::GameObject* back = wheels[1].wheel.get();
  const engine::Vec3 pivot =
      back ? transform().inverseTransformPoint(back->transform().position()) : modelRest_;
  const engine::Quat lift = engine::fromEuler({-Wheelie, 0.f, 0.f});
  model.setLocalRotation(lift);
  model.setLocalPosition(pivot + lift * (modelRest_ - pivot));
}

void BikeControl::dropsOff() {
  if (drops) drops->setActive(false);
}

void BikeControl::splashesOn() {
  if (drops) drops->setActive(true);
}

void BikeControl::falseFall() {
  setStuntsFall(false);
}

// The boost's flame and the speed streaks follow what burns: shown only when it changes,
// so a stopped emitter's last particles run out instead of vanishing each frame.
void BikeControl::burnEffects() {
  auto show = [](const engine::Weak<engine::GameObject>& o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
  };
  show(bikeParticles.boostFlame, shifting);
  show(bikeParticles.speedStreaks, shifting || nitroUsed);
}

}  // namespace game
