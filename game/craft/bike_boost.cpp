// Boost and nitro. The boost reserve (`powerShift`, 0..100) lends `shiftPower` while the
// shift control is held at full throttle from gear 2 up; it runs once per wheel pass, so
// it drains and refills at twice the written rates. The nitro burns a full stunt-filled
// bar for 10 s at torque 1000.
#include "engine/core/game_object.h"
#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/craft/bike_control.h"
#include "game/craft/rider_clip_hooks.h"
#include "game/state/keys.h"

namespace game {

namespace {

constexpr float kBoostMinSpeed = 50.f;
constexpr float kBoostUsableAbove = 20.f;  // the reserve it must refill to
constexpr float kBoostRefillRate = 5.f;
constexpr float kNitroPower = 1000.f;
constexpr float kEmptyNitroPower = 200.f;
constexpr float kNitroBurnSeconds = 10.f;

}  // namespace

// 8e. The boost wants the throttle at exactly 1: a partly pressed control never boosts.
void BikeControl::boostPass(float dt) {
  if (shift && currentGear >= 2 && speed > kBoostMinSpeed && shifmotor && accelFwd == 1.f) {
    boostOn(dt);
  } else {
    boostOff(dt);
  }
}

void BikeControl::boostOn(float dt) {
  shifting = true;
  if (powerShift == 0.f) shifmotor = false;
  const int levels = storeInt(keys::upgradeNitro.name) + storeInt(keys::upgradeXp.name);
  const float drain = 10.f - static_cast<float>(levels) * 0.5f / 1.2f;
  powerShift = engine::moveTowards(powerShift, 0.f, dt * drain);
  boostSound(true, dt);
  curTorque = powerShift > 0.f ? bikeSetting.shiftPower : bikeSetting.bikePower;
  if (RiderClipHooks* h = riderHooks()) h->wheelieClip(*this, true);
}

void BikeControl::boostOff(float dt) {
  shifting = false;
  if (powerShift > kBoostUsableAbove) shifmotor = true;
  boostSound(false, dt);
  powerShift = engine::moveTowards(powerShift, 100.f, dt * kBoostRefillRate);
  curTorque = bikeSetting.bikePower;
  if (RiderClipHooks* h = riderHooks()) h->wheelieClip(*this, false);
}

void BikeControl::useNitro() {
  nitroUsed = true;
  bikeSetting.bikePower = kNitroPower;
  if (bikeParticles.shiftParticle1) bikeParticles.shiftParticle1->setActive(true);
  if (bikeParticles.shiftParticle2) bikeParticles.shiftParticle2->setActive(true);
}

// First in the frame step. Whenever the bar is empty the normal torque is 200, whatever
// the scene set: that is how the nitro hands the engine back.
void BikeControl::nitroBarUpkeep() {
  engine::UiImage* bar = nitroBar();
  if (!bar) return;
  const float dt = time().deltaTime();
  if (nitroUsed) bar->setFillAmount(bar->fillAmount() - dt / kNitroBurnSeconds);
  if (bar->fillAmount() == 0.f) {
    nitroUsed = false;
    bikeSetting.bikePower = kEmptyNitroPower;
    if (bikeParticles.shiftParticle1) bikeParticles.shiftParticle1->setActive(false);
    if (bikeParticles.shiftParticle2) bikeParticles.shiftParticle2->setActive(false);
  }
  if (nitroBtn)
    if (auto* button = nitroBtn->getComponent<engine::UiButton>())
      button->setInteractable(bar->fillAmount() == 1.f);
  if (stuntsNitro()) {
    if (bar->fillAmount() < 1.f) {
      bar->setFillAmount(bar->fillAmount() + dt);
    } else {
      clearStuntsNitro();
    }
  }
}

}  // namespace game
