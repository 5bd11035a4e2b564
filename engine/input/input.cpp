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
  down_.clear();
  up_.clear();
  // Ended touches were seen for one frame; the rest become stationary until they move.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0.f);
  }
  for (auto& [name, a] : axes_) {
    if (!a.smoothed) continue;
    // Snap through zero when reversing, as a keyboard player expects.
    if (a.target != 0.f && a.value != 0.f && (a.target > 0.f) != (a.value > 0.f)) a.value = 0.f;
    const float rate = a.target == 0.f ? kAxisGravity : kAxisSensitivity;
    a.value = moveTowards(a.value, a.target, rate * dt);
  }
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

float Input::axis(std::string_view name) const {
  auto it = axes_.find(std::string(name));
  return it == axes_.end() ? 0.f : it->second.value;
}

float Input::axisRaw(std::string_view name) const {
  auto it = axes_.find(std::string(name));
  if (it == axes_.end()) return 0.f;
  const float t = it->second.smoothed ? it->second.target : it->second.value;
  return t > 0.f ? std::ceil(t) : std::floor(t);
}

void Input::pressKey(std::string_view name) {
  auto [it, inserted] = held_.emplace(name);
  if (inserted) down_.emplace(name);
}

void Input::releaseKey(std::string_view name) {
  if (held_.erase(std::string(name)) > 0) up_.emplace(name);
}

void Input::setAxis(std::string_view name, float value) {
  Axis& a = axes_[std::string(name)];
  a.smoothed = isSmoothed(name);
  a.target = std::clamp(value, -1.f, 1.f);
  if (!a.smoothed) a.value = value;
}

void Input::setAxisImmediate(std::string_view name, float value) {
  Axis& a = axes_[std::string(name)];
  a.smoothed = isSmoothed(name);
  a.target = a.value = isSmoothed(name) ? std::clamp(value, -1.f, 1.f) : value;
}

Touch* Input::findTouch(int fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId && t.phase != TouchPhase::Ended) return &t;
  return nullptr;
}

void Input::touchBegin(int fingerId, Vec2 position) {
  if (Touch* t = findTouch(fingerId)) {
    t->position = position;
    return;
  }
  touches_.push_back({fingerId, position, Vec2(0.f), TouchPhase::Began});
}

void Input::touchMove(int fingerId, Vec2 position) {
  Touch* t = findTouch(fingerId);
  if (!t) return;
  t->deltaPosition += position - t->position;
  t->position = position;
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::touchEnd(int fingerId, Vec2 position) {
  Touch* t = findTouch(fingerId);
  if (!t) return;
  t->deltaPosition += position - t->position;
  t->position = position;
  t->phase = TouchPhase::Ended;
}

}  // namespace engine
