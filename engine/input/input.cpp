/*
 * Collects key, axis and touch events between frames and turns them into per-frame state. Presses
 * and releases wait in the arrived sets until beginFrame() publishes them, while held keys and
 * touch positions change at once. Smoothed axes store a target that beginFrame() approaches. Three
 * vectors describe the touches and share one index, so they must grow, shrink and clear together.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/smoothing.h"

namespace engine {
namespace {

bool isSmoothed(std::string_view name) {
  return name == "Horizontal" || name == "Vertical";
}

}  // namespace

void Input::beginFrame(float dt) {
  down_ = std::move(arrivedDown_);
  up_ = std::move(arrivedUp_);
  taken_.clear();
  // A moved-from set has unspecified contents, so both are emptied before new events arrive.
  arrivedDown_.clear();
  arrivedUp_.clear();
  device_ = arrivedDevice_;
  text_.publish();
  publishTouches();
  for (auto& [name, a] : axes_) {
    if (!a.smoothed) continue;
    // Snap through zero when reversing, as a keyboard player expects.
    if (a.target != 0.f && a.value != 0.f && (a.target > 0.f) != (a.value > 0.f)) a.value = 0.f;
    // At 3 units per second and dt 0.1 the value moves by up to 0.3, so a full press from rest
    // takes about a third of a second.
    const float rate = a.target == 0.f ? kAxisGravity : kAxisSensitivity;
    a.value = moveTowards(a.value, a.target, rate * dt);
  }
}

void Input::publishTouches() {
  // An ended touch is seen by one frame, then dropped; one that a frame has seen and that
  // has not moved since is stationary.
  std::vector<Touch> kept;
  std::vector<bool> reported;
  // A touch that began and ended between two frames is still kept once, with phase Ended, because
  // no frame has seen it yet.
  for (size_t i = 0; i < touches_.size(); ++i) {
    Touch t = touches_[i];
    const bool seen = touchReported_[i];
    const bool over = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (seen && over && !touchChanged_[i]) continue;
    if (seen && !touchChanged_[i]) {
      t.phase = TouchPhase::Stationary;
      t.deltaPosition = Vec2(0.f);
    }
    kept.push_back(t);
    reported.push_back(true);
  }
  touches_ = std::move(kept);
  touchReported_ = std::move(reported);
  touchChanged_.assign(touches_.size(), false);
}

bool Input::key(std::string_view name) const {
  return held_.count(std::string(name)) > 0;
}
bool Input::keyDown(std::string_view name) const {
  return down_.count(std::string(name)) > 0;
}
bool Input::keyUp(std::string_view name) const {
  return up_.count(std::string(name)) > 0;
}

bool Input::takeKeyUp(std::string_view name) {
  // The release is tested first, so asking about a key that was not released marks nothing as
  // taken. insert() reports true for the first taker and false afterwards, until beginFrame()
  // clears the set.
  return keyUp(name) && taken_.insert(std::string(name)).second;
}

float Input::axis(std::string_view name) const {
  auto it = axes_.find(std::string(name));
  return it == axes_.end() ? 0.f : it->second.value;
}

float Input::axisRaw(std::string_view name) const {
  auto it = axes_.find(std::string(name));
  if (it == axes_.end()) return 0.f;
  // A smoothed axis answers with its target, skipping the glide. Rounding goes away from zero: 0.2
  // gives 1, -0.2 gives -1 and 0 stays 0.
  const float t = it->second.smoothed ? it->second.target : it->second.value;
  return t > 0.f ? std::ceil(t) : std::floor(t);
}

void Input::pressKey(std::string_view name, InputDevice from) {
  arrivedDevice_ = from;
  auto [it, inserted] = held_.emplace(name);
  // Pressing a key already held is no new press. A quick press and release between frames shows in
  // both keyDown() and keyUp(), though key() is already false.
  if (inserted) arrivedDown_.emplace(name);
}

void Input::releaseKey(std::string_view name) {
  if (held_.erase(std::string(name)) > 0) arrivedUp_.emplace(name);
}

void Input::setAxis(std::string_view name, float value) {
  Axis& a = axes_[std::string(name)];
  a.smoothed = isSmoothed(name);
  a.target = std::clamp(value, -1.f, 1.f);
  // Other axes take the value unclamped and at once; the smoothed ones wait for beginFrame().
  if (!a.smoothed) a.value = value;
}

void Input::setAxisImmediate(std::string_view name, float value) {
  Axis& a = axes_[std::string(name)];
  a.smoothed = isSmoothed(name);
  a.target = a.value = isSmoothed(name) ? std::clamp(value, -1.f, 1.f) : value;
}

int Input::findTouch(int fingerId) const {
  for (size_t i = 0; i < touches_.size(); ++i) {
    const Touch& t = touches_[i];
    // Finished touches are skipped, so a finger id used again before the old entry is dropped gets
    // an entry of its own.
    if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      return static_cast<int>(i);
  }
  return -1;
}

void Input::changeTouch(int index, Vec2 position, TouchPhase phase) {
  Touch& t = touches_[static_cast<size_t>(index)];
  // The first change after a frame saw the touch starts a fresh movement.
  if (touchReported_[static_cast<size_t>(index)] && !touchChanged_[static_cast<size_t>(index)])
    t.deltaPosition = Vec2(0.f);
  // Moves between frames add up: a touch seen at x 10 that goes to 14 and then 20 reports a delta
  // of 10.
  t.deltaPosition += position - t.position;
  t.position = position;
  // A touch that moves before any frame saw it stays Began, so the game does not miss its start;
  // an end overrides even that.
  if (phase == TouchPhase::Ended || t.phase != TouchPhase::Began ||
      touchReported_[static_cast<size_t>(index)])
    t.phase = phase;
  touchChanged_[static_cast<size_t>(index)] = true;
}

void Input::touchBegin(int fingerId, Vec2 position) {
  arrivedDevice_ = InputDevice::Touch;
  // A second begin for a finger still down counts as a move, which keeps one live entry per
  // finger.
  if (const int i = findTouch(fingerId); i >= 0) {
    changeTouch(i, position, TouchPhase::Moved);
    return;
  }
  touches_.push_back({fingerId, position, Vec2(0.f), TouchPhase::Began});
  touchReported_.push_back(false);
  touchChanged_.push_back(true);
}

void Input::touchMove(int fingerId, Vec2 position) {
  arrivedDevice_ = InputDevice::Touch;
  if (const int i = findTouch(fingerId); i >= 0) changeTouch(i, position, TouchPhase::Moved);
}

void Input::touchEnd(int fingerId, Vec2 position) {
  if (const int i = findTouch(fingerId); i >= 0) changeTouch(i, position, TouchPhase::Ended);
}

void Input::clearTouches() {
  touches_.clear();
  touchReported_.clear();
  touchChanged_.clear();
}

}  // namespace engine
