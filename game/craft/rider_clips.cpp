// The rider's clip logic. Cross-fades are 0.2 s and stop every other clip unless a step
// says otherwise; the scheduled steps are this component's own.
#include "game/craft/rider_clips.h"

#include "engine/anim/animation.h"
#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "game/craft/bike_animation.h"
#include "game/craft/bike_control.h"
#include "game/craft/rider_clip_names.h"

namespace game {

namespace {

using engine::PlayMode;

constexpr float kFade = 0.2f;
constexpr float kRideOffSpeed = 3.f;
constexpr float kRideOffPart = 0.25f;      // of "Ride_H"'s length, before the riding loop
constexpr float kStayOneWheelLead = 0.3f;  // seconds before "OneWheel" ends
constexpr float kWheelieMinSpeed = 50.f;
constexpr float kKneeToLeanTime = 0.3f;  // where the lean picks up from a knee-down

}  // namespace

void RiderClips::onCreate() {
  if (!bike) bike = gameObject().getComponentInParent<BikeControl>();
  if (bike) bike->setRiderHooks(*this, *this);
}

engine::Animation* RiderClips::clips() const {
  return bike ? bike->myAnim.get() : nullptr;
}

bool RiderClips::playing(std::string_view clip) const {
  const engine::Animation* a = clips();
  return a && a->isPlaying(clip);
}

// Many steps ask for the same cross-fade every frame. Asking again for the clip already
// fading in changes nothing but would start the others' fade-out over from their present
// weight, so they would never quite reach 0 and stop.
void RiderClips::fadeIn(std::string_view clip, engine::PlayMode mode) {
  engine::Animation* a = clips();
  if (!a) return;
  if (clip == fadingIn_ && a->isPlaying(clip)) return;
  if (a->crossFade(clip, kFade, mode)) fadingIn_ = clip;
}

void RiderClips::setNormalizedTime(std::string_view clip, float t) {
  engine::Animation* a = clips();
  if (engine::AnimationState* s = a ? a->state(clip) : nullptr) s->setNormalizedTime(t);
}

// ---- Riding off, standing, the riding loop ------------------------------------------

void RiderClips::rideOff(BikeControl& b) {
  engine::Animation* a = clips();
  engine::AnimationState* ride = a ? a->state(clips::kRideH) : nullptr;
  if (!ride) return;
  if (playing(clips::kRightHDown) && playing(clips::kLeftHDown) && playing(clips::kLeftHDownT) &&
      playing(clips::kRightHDownT))
    return;
  cancel("playSlowRun");
  ride->setSpeed(kRideOffSpeed);
  fadeIn(clips::kRideH, PlayMode::StopAll);
  schedule("playSlowRun", ride->length() * kRideOffPart);
  b.isStarted = true;
}

void RiderClips::standstill(BikeControl& b) {
  if (b.speed >= 1.f || b.isStanded) return;
  engine::Animation* a = clips();
  if (!a) return;
  fadeIn(clips::kStandH, PlayMode::StopAll);
  b.isStarted = false;
  b.isStanded = true;
}

// In tilt mode the additive lean on layer 11 keeps playing under the riding loop.
void RiderClips::playSlowRun() {
  engine::Animation* a = clips();
  if (!a) return;
  fadeIn(clips::kSlowRun, bike->tiltControl ? PlayMode::StopSameLayer : PlayMode::StopAll);
  bike->isStanded = false;
}

void RiderClips::clipUpkeep(BikeControl& b) {
  keepTiltLeanOn(b);
  bool any = false;
  for (std::string_view clip : clips::kUpkeepClips) any = any || playing(clip);
  if (!any) playSlowRun();
  if (playing(clips::kSlowRun) && b.tiltControl) b.SwitchToTilt();
}

// The tilt sets the lean states' times, which show only while the states play; a
// cross-fade that stops all clips would fade them out, so they are put back every step.
// Keyboard play never poses them, and there they stay off so the upkeep can run.
void RiderClips::keepTiltLeanOn(BikeControl& b) {
  if (!b.tiltControl || b.controlMode != ControlMode::touch) return;
  for (engine::AnimationState* s : {b.leanLeft, b.leanRight}) {
    if (!s) continue;
    s->setWeight(1.f);  // also ends a fade-out
    s->setEnabled(true);
  }
}

// ---- Wheelie ---------------------------------------------------------------------------

void RiderClips::wheelieClip(BikeControl& /*bike*/, bool boosting) {
  engine::Animation* a = clips();
  engine::AnimationState* rise = a ? a->state(clips::kOneWheel) : nullptr;
  if (!rise) return;
  if (boosting) {
    if (!playing(clips::kSlowRun)) return;
    cancel("playStayOneWheel");
    rise->setSpeed(1.f);
    fadeIn(clips::kOneWheel, PlayMode::StopAll);
    schedule("playStayOneWheel", rise->length() - kStayOneWheelLead);
    return;
  }
  // Coming down plays the rise backwards, from its top when the wheelie was held.
  if (rise->speed() != 1.f || !(playing(clips::kOneWheel) || playing(clips::kStayOneWheel))) return;
  if (playing(clips::kStayOneWheel)) rise->setNormalizedTime(1.f);
  a->stop(clips::kStayOneWheel);
  rise->setSpeed(-1.f);
  fadeIn(clips::kOneWheel, PlayMode::StopAll);
}

void RiderClips::playStayOneWheel() {
  engine::Animation* a = clips();
  if (!a) return;
  if (bike->shift && bike->speed > kWheelieMinSpeed && bike->shifmotor)
    fadeIn(clips::kStayOneWheel, PlayMode::StopAll);
}

// ---- Turn clips, at the end of every frame ----------------------------------------------

void RiderClips::turnClips(BikeControl& b) {
  if (!clips()) return;
  if (b.isRight) {
    turnRight(b);
  } else if (playing(clips::kRightKneeDown) || playing(clips::kRightHDown)) {
    if (playing(clips::kRightKneeDown)) setNormalizedTime(clips::kRightHDown, kKneeToLeanTime);
    turnRightRecover(b);
  }
  if (b.isLeft) {
    turnLeft(b);
  } else if (playing(clips::kLeftKneeDown) || playing(clips::kLeftHDown)) {
    if (playing(clips::kLeftKneeDown)) setNormalizedTime(clips::kLeftHDown, kKneeToLeanTime);
    turnLeftRecover(b);
  }
}

void RiderClips::turnRight(BikeControl& b) {
  if (playing(clips::kBackH2) || playing(clips::kBackH) || playing(clips::kStandH)) return;
  engine::Animation* a = clips();
  engine::AnimationState* lean = a->state(clips::kRightHDown);
  if (!lean) return;
  if (b.steer > 0.f && b.steer != 1.f) {
    if (playing(clips::kRightHDown)) return;
    lean->setSpeed(1.f);
    fadeIn(clips::kRightHDown, PlayMode::StopAll);
    if (lean->normalizedTime() > 1.f) lean->setNormalizedTime(1.f);
  } else if (b.steer == 1.f && !playing(clips::kRightKneeDown)) {
    fadeIn(clips::kRightKneeDown, PlayMode::StopAll);
  }
}

// Unlike the right side, the left lean is faded in again every frame it is held.
void RiderClips::turnLeft(BikeControl& b) {
  if (playing(clips::kBackH2) || playing(clips::kBackH) || playing(clips::kStandH)) return;
  engine::Animation* a = clips();
  engine::AnimationState* lean = a->state(clips::kLeftHDown);
  if (!lean) return;
  if (b.steer < 0.f && b.steer != -1.f) {
    lean->setSpeed(1.f);
    fadeIn(clips::kLeftHDown, PlayMode::StopAll);
    if (lean->normalizedTime() > 1.f) lean->setNormalizedTime(1.f);
  } else if (b.steer == -1.f && !playing(clips::kLeftKneeDown)) {
    fadeIn(clips::kLeftKneeDown, PlayMode::StopAll);
  }
}

// The lean plays back to upright.
void RiderClips::turnRightRecover(BikeControl& /*bike*/) {
  engine::Animation* a = clips();
  engine::AnimationState* lean = a->state(clips::kRightHDown);
  if (!lean) return;
  lean->setSpeed(-1.f);
  fadeIn(clips::kRightHDown, PlayMode::StopAll);
  if (lean->normalizedTime() < 0.f) lean->setNormalizedTime(0.f);
}

void RiderClips::turnLeftRecover(BikeControl& /*bike*/) {
  engine::Animation* a = clips();
  engine::AnimationState* lean = a->state(clips::kLeftHDown);
  if (!lean) return;
  lean->setSpeed(-1.f);
  fadeIn(clips::kLeftHDown, PlayMode::StopAll);
  if (lean->normalizedTime() < 0.f) lean->setNormalizedTime(0.f);
}

void RiderClips::playRightKnee() {
  fadeIn(clips::kRightKneeDown, PlayMode::StopAll);
}

void RiderClips::playLeftKnee() {
  fadeIn(clips::kLeftKneeDown, PlayMode::StopAll);
}

// ---- Thrown off by a swipe on the water -------------------------------------------------

void RiderClips::playStunts(BikeControl& /*bike*/) {
  if (BikeAnimation* rider = BikeAnimation::instance.get()) rider->fallOff();
}

const engine::StepTable& RiderClips::steps() const {
  static const engine::StepTable table = engine::StepTable::of<RiderClips>()
                                             .add("playSlowRun", &RiderClips::playSlowRun)
                                             .add("playStayOneWheel", &RiderClips::playStayOneWheel)
                                             .add("playRightKnee", &RiderClips::playRightKnee)
                                             .add("playLeftKnee", &RiderClips::playLeftKnee);
  return table;
}

void RiderClips::remapReferences(const engine::CloneMap& map) {
  bike = map.map(bike.get());
}

}  // namespace game
