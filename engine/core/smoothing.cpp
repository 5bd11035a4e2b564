/*
 * Stateless helpers for interpolation, angles and smoothing. The angle functions all go through
 * deltaAngle(), which builds on repeat(), and then hand plain numbers to the linear versions.
 * smoothDamp() keeps its only state in the caller's velocity, so each smoothed value needs a
 * variable of its own.
 */
#include "engine/core/smoothing.h"

#include <algorithm>
#include <cmath>

namespace engine {

float clamp01(float t) {
  return std::clamp(t, 0.f, 1.f);
}

float lerp(float a, float b, float t) {
  return a + (b - a) * clamp01(t);
}

Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * clamp01(t);
}

float lerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}

float inverseLerp(float a, float b, float value) {
  // Avoids dividing by zero on an empty range.
  if (a == b) return 0.f;
  return clamp01((value - a) / (b - a));
}

float repeat(float t, float length) {
  if (length <= 0.f) return 0.f;
  // floor() rounds down, so negative input wraps upwards: repeat(-30, 360) is -30 + 360 = 330. The
  // clamp catches rounding that lands just outside the range.
  return std::clamp(t - std::floor(t / length) * length, 0.f, length);
}

float pingPong(float t, float length) {
  if (length <= 0.f) return 0.f;
  const float r = repeat(t, length * 2.f);
  // For t = 7 and length 5, r is 7 and the result is 5 - 2 = 3, already on the way back.
  return length - std::abs(r - length);
}

float deltaAngle(float current, float target) {
  float d = repeat(target - current, 360.f);
  // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
  if (d > 180.f) d -= 360.f;
  return d;
}

float lerpAngle(float a, float b, float t) {
  return a + deltaAngle(a, b) * clamp01(t);
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  const Vec3 to = target - current;
  const float dist = glm::length(to);
  // The second test prevents a division by zero when maxDelta is negative and the points coincide.
  if (dist <= maxDelta || dist < 1e-9f) return target;
  return current + to / dist * maxDelta;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
  const float d = deltaAngle(current, target);
  // Returns the target as given, so going from 350 to 10 ends on 10 and not on 370.
  if (-maxDelta < d && d < maxDelta) return target;
  return moveTowards(current, current + d, maxDelta);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed) {
  // Closed-form critically damped spring (Game Programming Gems 4, 1.10).
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float originalTarget = target;
  // Limiting the distance the spring sees limits its speed; the target is then moved to match, and
  // the real one is kept for the overshoot test.
  const float change = std::clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((originalTarget - current > 0.f) == (result > originalTarget)) {
    result = originalTarget;
    velocity = dt > 0.f ? (result - originalTarget) / dt : 0.f;
  }
  return result;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt,
                      float maxSpeed) {
  // Restates the target within half a turn of current, so the result may leave 0..360: from 350 to
  // 10 it heads for 370.
  target = current + deltaAngle(current, target);
  return smoothDamp(current, target, velocity, smoothTime, dt, maxSpeed);
}

float roundHalfEven(float value) {
  const float floorValue = std::floor(value);
  const float diff = value - floorValue;
  if (diff < 0.5f) return floorValue;
  if (diff > 0.5f) return floorValue + 1.f;
  // Exactly half way: 2.5 has the even floor 2 and keeps it, while -2.5 has the odd floor -3 and
  // goes up to -2.
  return std::fmod(floorValue, 2.f) == 0.f ? floorValue : floorValue + 1.f;
}

int roundToInt(float value) {
  return static_cast<int>(roundHalfEven(value));
}

Quat slerp(const Quat& a, const Quat& b, float t) {
  return glm::slerp(a, b, clamp01(t));
}

}  // namespace engine
