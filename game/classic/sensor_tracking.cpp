#include "game/classic/sensor_tracking.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/classic/position_sensor.h"

namespace game {

namespace {

// Objects without a sensor component still stand in the list; they read as number 0
// rather than stopping the race.
int numberOf(const engine::GameObject& sensor) {
  const position_sensor* s = sensor.getComponent<position_sensor>();
  return s ? s->positionnumber : 0;
}

float distanceSquared(const engine::GameObject& object, const engine::Vec3& at) {
  const engine::Vec3 d = object.transform().position() - at;
  return glm::dot(d, d);
}

}  // namespace

bool SensorTracking::isAheadOf(const SensorTracking& other) const {
  if (effectiveLaps() != other.effectiveLaps()) return effectiveLaps() > other.effectiveLaps();
  if (positionn != other.positionn) return positionn > other.positionn;
  return positionpercenage > other.positionpercenage;
}

void SensorTracking::collectSensors(const engine::Scene& scene) {
  for (const auto& object : scene.objects())
    if (!object->destroyed() && object->activeInHierarchy() &&
        object->name() == kPositionSensorName)
      positionobjectarray.emplace_back(object.get());
}

void SensorTracking::trackSensors(const engine::Vec3& at) {
  if (closest) takeSensorChange();
  findClosest(at);
  if (closest) measureProgress(at);
}

void SensorTracking::takeSensorChange() {
  lastposition = positionn;
  positionn = numberOf(*closest);
  if (lastposition == numberofpositions && positionn == 0) {
    if (numbergoneback <= 0)
      currentlap += 1;
    else
      numbergoneback -= 1;
  } else if (lastposition == 0 && positionn == numberofpositions) {
    numbergoneback += 1;
  }
}

void SensorTracking::findClosest(const engine::Vec3& at) {
  if (engine::GameObject* best = nearestSensor(at, std::nullopt)) closest = best;
}

// The first listed wins among equal distances; sensors removed since the start are passed.
engine::GameObject* SensorTracking::nearestSensor(const engine::Vec3& at,
                                                  std::optional<int> number) const {
  engine::GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const ObjectRef& sensor : positionobjectarray) {
    if (!sensor || (number && numberOf(*sensor) != *number)) continue;
    const float d = distanceSquared(*sensor, at);
    if (d < bestDistance) {
      bestDistance = d;
      best = sensor.get();
    }
  }
  return best;
}

void SensorTracking::measureProgress(const engine::Vec3& at) {
  const int n = numberOf(*closest);
  const int last = numberofpositions;
  const int next = n == last ? 0 : n + 1;
  const int previous = n == last ? last - 1 : (n == 0 ? last : n - 1);
  const engine::GameObject* before = nearestSensor(at, previous);
  const engine::GameObject* after = nearestSensor(at, next);
  // A missing neighbour, or two that stand on one spot, leave nothing to measure
  // against: keep the last figure instead of dividing by zero.
  if (!before || !after) return;
  const engine::Vec3 from = before->transform().position();
  const float span = glm::distance(from, after->transform().position());
  if (span <= 0.f) return;
  positionpercenage = glm::distance(from, at) / span * 100.f;
}

}  // namespace game
