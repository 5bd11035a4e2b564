// The small numeric helpers the game's components lean on every frame: clamped
// interpolation, angle interpolation the shorter way round, move-towards, critically
// damped smoothing, and rounding halves to even.
#pragma once

#include "engine/core/math.h"

namespace engine {

float clamp01(float t);
// a + (b - a) * t with t clamped to 0..1.
float lerp(float a, float b, float t);
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
float lerpUnclamped(float a, float b, float t);
// Where t falls between a and b, clamped to 0..1 (0 when a == b).
float inverseLerp(float a, float b, float value);
// Shortest signed difference from `current` to `target` in degrees, -180..180.
float deltaAngle(float current, float target);
// Interpolates angles in degrees the shorter way round; t clamped to 0..1.
float lerpAngle(float a, float b, float t);
// Steps `current` towards `target` by at most `maxDelta` (negative moves away).
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float moveTowardsAngle(float current, float target, float maxDelta);
// Critically damped spring towards `target`; `velocity` carries state between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = 1e30f);
// As smoothDamp, for angles in degrees, the shorter way round.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt,
                      float maxSpeed = 1e30f);
// Rounds to the nearest whole number; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
float roundHalfEven(float value);
int roundToInt(float value);
// Wraps t into 0..length.
float repeat(float t, float length);
// Bounces t between 0 and length.
float pingPong(float t, float length);
Quat slerp(const Quat& a, const Quat& b, float t);

}  // namespace engine
