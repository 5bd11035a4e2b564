// Clip-time arithmetic shared by the player: where a running time falls inside a
// clip for each wrap mode, and which events a step of playback crosses.
#pragma once

#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

// The time inside the clip that a running time samples. Running times are not
// wrapped: a looping clip's time keeps growing, a clamp-forever clip's time runs on
// past its end while the pose holds.
float clipLocalTime(float time, WrapMode mode, float length);

// Indices into clip.events() crossed when the running time goes from `from` to `to`,
// in the order playback meets them. The end at `to` counts, the start at `from` only
// when `includeStart` (a clip just set going), so one crossing fires once. Events at a
// loop's seam fire every lap; a ping-pong turn fires once.
std::vector<int> crossedEvents(const AnimationClip& clip, WrapMode mode, float from, float to,
                               bool includeStart);

}  // namespace engine
