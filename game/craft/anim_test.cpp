/*
 * Start fetches the two lean states and sets their speed to 0; each frame then writes their times
 * by hand, so the input axis alone moves the pose.
 */
#include "game/craft/anim_test.h"

#include "engine/anim/animation.h"
#include "engine/core/clone_map.h"
#include "engine/core/services.h"
#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/craft/rider_clip_names.h"

namespace game {

namespace {
constexpr int kLeanLayer = 10;
}

void animTest::onStart() {
  tilt1 = 1.f;
  if (!myAnim) return;
  leanLeft = myAnim->state(clips::kLeftHDown);
  leanRight = myAnim->state(clips::kRightHDown);
  for (engine::AnimationState* s : {leanLeft, leanRight}) {
    if (!s) continue;
    s->setLayer(kLeanLayer);
    s->setBlendMode(engine::BlendMode::Additive);
    s->setWrapMode(engine::WrapMode::ClampForever);
    s->setEnabled(true);
    s->setWeight(1.f);
    s->setSpeed(0.f);
  }
  if (engine::AnimationState* run = myAnim->state(clips::kSlowRun))
    run->setWrapMode(engine::WrapMode::Loop);
  myAnim->play(clips::kSlowRun);
}

// The axis in tenths; the left lean follows the right one, mirrored.
void animTest::frameStep() {
  const engine::Input* input = services().get<engine::Input>();
  if (!input || !leanLeft || !leanRight) return;
  // An axis of 0.37 becomes 3.7, rounds to 4 and gives 0.4.
  const float target = engine::roundHalfEven(input->axis("Horizontal") * 10.f) / 10.f;
  const float t = time().deltaTime() * tilt1;
  leanRight->setTime(engine::lerp(leanRight->time(), target, t));
  // The right time read here is already this frame's, so the left goes a second step: from 0
  // towards 1 with t 0.02, right gets 0.02 and left -0.0396.
  leanLeft->setTime(-engine::lerp(leanRight->time(), target, t));
}

void animTest::remapReferences(const engine::CloneMap& map) {
  myAnim = map.map(myAnim.get());
  // These point into the source's animation; while they are null, frameStep returns early.
  leanLeft = leanRight = nullptr;
}

}  // namespace game
