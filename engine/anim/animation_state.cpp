/*
 * Keeps one clip's time, weight and fade. step() advances them, collects the crossed events and
 * returns true when the clip ran out or faded out; the stopping itself is left to the caller.
 */
#include "engine/anim/animation_state.h"

#include <cmath>

#include "engine/anim/clip_time.h"

namespace engine {

AnimationState::AnimationState(std::string name, ClipPtr clip)
    : name_(std::move(name)), clip_(std::move(clip)), wrapMode_(clip_->wrapMode()) {}

void AnimationState::setEnabled(bool enabled) {
  if (enabled && !enabled_) justStarted_ = true;
  enabled_ = enabled;
}

void AnimationState::setWeight(float weight) {
  weight_ = weight;
  fading_ = false;
}

float AnimationState::normalizedTime() const {
  const float l = length();
  // step() does not wrap the time, so a looping 1 s clip can give 2.5 here.
  return l > 0.f ? time_ / l : 0.f;
}

void AnimationState::start(WrapMode effective) {
  const bool wraps = effective == WrapMode::Loop || effective == WrapMode::PingPong;
  // From time 0 a backwards once clip would run out on its first step, so it begins at the end.
  if (!enabled_ && !wraps && speed_ < 0.f && time_ == 0.f) time_ = length();
  setEnabled(true);
}

void AnimationState::stopAndRewind() {
  enabled_ = false;
  time_ = 0.f;
  fading_ = false;
  justStarted_ = false;
}

void AnimationState::fadeTo(float target, float seconds, bool stopWhenDone) {
  fading_ = true;
  fadeTarget_ = target;
  fadeRate_ = std::abs(target - weight_) / seconds;
  stopWhenFaded_ = stopWhenDone;
}

bool AnimationState::step(float dt, WrapMode effective, std::vector<AnimationEvent>& due) {
  const float from = time_;
  time_ += speed_ * dt;
  // Silent clips (weight 0 and not fading in) fire nothing.
  if (weight_ > 0.f || (fading_ && fadeTarget_ > 0.f))
    for (int i : crossedEvents(*clip_, effective, from, time_, justStarted_))
      due.push_back(clip_->events()[i]);
  justStarted_ = false;
  const bool moved = speed_ * dt != 0.f;
  const bool ranOut =
      effective == WrapMode::Once && moved && (speed_ > 0.f ? time_ >= length() : time_ <= 0.f);
  // Stepped before the return, so that || cannot skip the fade when the clip ran out.
  const bool fadedOut = stepFade(dt);
  return ranOut || fadedOut;
}

bool AnimationState::stepFade(float dt) {
  if (!fading_) return false;
  const float step = fadeRate_ * dt;
  // Lands on the target instead of passing it: weight 0.15 fading to 0 by a step of 0.2 becomes 0,
  // not -0.05.
  if (std::abs(fadeTarget_ - weight_) <= step) {
    weight_ = fadeTarget_;
    fading_ = false;
    return stopWhenFaded_ && fadeTarget_ == 0.f;
  }
  weight_ += weight_ < fadeTarget_ ? step : -step;
  return false;
}

}  // namespace engine
