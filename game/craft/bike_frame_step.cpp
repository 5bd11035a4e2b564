// The craft's frame steps: nitro bar, landing and splash trail, gear keys, then the
// attitude correction that turns the steering bar, grows and settles the wheelie and
// holds the roll at 0 (rolling a craft a crash left on its back upright); after the frame, the
// rider's turn clips.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigidbody.h"
#include "game/craft/bike_control.h"
#include "game/craft/rider_clip_hooks.h"

namespace game {

void BikeControl::frameStep() {
  nitroBarUpkeep();
  airborneAndLanding();
  splashTrail();
  burnEffects();
  wheelieLift();
  gearKeys();
  correctAttitude();
}

void BikeControl::afterFrameStep() {
  if (RiderClipHooks* h = riderHooks()) h->turnClips(*this);
}

void BikeControl::correctAttitude() {
  const float dt = time().deltaTime();
  if (bikeSetting.bikeSteer && wheels[0].collider) {
    const float angle = wheels[0].collider->steerAngle();
    bikeSetting.bikeSteer->transform().setLocalRotation(SteerRotation *
                                                        engine::angleAxis(angle, engine::kUp));
  }
  if (crash) {
    if (bikeSetting.MainBody)
      bikeSetting.MainBody->transform().setLocalRotation(engine::Quat{1.f, 0.f, 0.f, 0.f});
    Wheelie = 0.f;
    return;
  }
  const float worldRoll = transform().eulerAngles().z;
  flipRotate = worldRoll > 90.f && worldRoll < 270.f ? 180.f : 0.f;
  // Riding, the body cannot roll, so only a crash leaves the craft on its back. Held there
  // its wheels would face the sky and it could never drive again (a phone has no key to
  // put it back), so the rider climbing back on rolls it upright like any other roll.
  Wheelie = std::clamp(Wheelie, 0.f, bikeSetting.maxWheelie);
  if (shifting) {
    // Rises faster at low speed; the boost only runs above speed 50.
    if (speed > 0.f) Wheelie += bikeSetting.speedWheelie * dt / (speed / 50.f);
  } else {
    Wheelie = engine::moveTowards(Wheelie, 0.f, bikeSetting.speedWheelie * 2.f * dt * 1.3f);
  }
  // Bow or stern straight up, the roll angle means nothing (any turn about the vertical
  // reads as roll) and holding it would pin the craft on its end: let it fall first.
  constexpr float kOnEnd = 0.9f;
  if (myRigidbody && std::abs(transform().forward().y) < kOnEnd) {
    const float roll = transform().localEulerAngles().z;
    myRigidbody->moveRotation(myRigidbody->rotation() * engine::angleAxis(-roll, engine::kForward));
  }
}

}  // namespace game
