/*
 * Builds a clip from keys and events. Adding a key finds or creates the track for its path; keys
 * and events alike stretch the length to reach their time, and the add calls return the clip so
 * they can be chained.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), length_(std::max(length, 0.f)), wrapMode_(wrapMode) {}

void AnimationClip::setLength(float seconds) {
  length_ = std::max(seconds, 0.f);
}

void AnimationClip::stretchTo(float time) {
  length_ = std::max(length_, time);
}

// The reference holds only until another new path is added, as that may move the tracks in memory;
// the callers use it at once.
ClipTrack& AnimationClip::track(std::string_view path) {
  for (auto& t : tracks_)
    if (t.path == path) return t;
  tracks_.push_back(ClipTrack{std::string(path), {}, {}, {}, {}, {}});
  return tracks_.back();
}

AnimationClip& AnimationClip::addPositionKey(std::string_view path, float time, const Vec3& p) {
  track(path).position.add(time, p);
  stretchTo(time);
  return *this;
}

AnimationClip& AnimationClip::addEulerKey(std::string_view path, float time, const Vec3& d) {
  track(path).euler.add(time, d);
  stretchTo(time);
  return *this;
}

AnimationClip& AnimationClip::addRotationKey(std::string_view path, float time, const Quat& q) {
  track(path).rotation.add(time, glm::normalize(q));
  stretchTo(time);
  return *this;
}

AnimationClip& AnimationClip::addScaleKey(std::string_view path, float time, const Vec3& s) {
  track(path).scale.add(time, s);
  stretchTo(time);
  return *this;
}

AnimationClip& AnimationClip::addActiveKey(std::string_view path, float time, bool active) {
  track(path).active.add(time, active);
  stretchTo(time);
  return *this;
}

AnimationClip& AnimationClip::addEvent(float time, std::string step, StepValue value) {
  time = std::max(time, 0.f);
  // Inserting after events of equal time keeps them in the order they were added: with events at
  // 0.5 and 1, another at 0.5 goes to index 1.
  auto it = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(it, AnimationEvent{time, std::move(step), std::move(value)});
  stretchTo(time);
  return *this;
}

}  // namespace engine
