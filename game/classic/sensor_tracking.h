// The tracking a computer car and the player's craft share in the classic kit: the
// sensor nearest each frame, laps over the finish line (backward crossings made good
// first), progress between the neighbouring sensors, and who is ahead of whom.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

// Sensor objects carry this name; at start every active one joins the racer's list.
inline constexpr const char* kPositionSensorName = "PositionSensor";

class SensorTracking {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;

  int numberofpositions = 0;  // N, the highest sensor number
  std::vector<ObjectRef> positionobjectarray;
  ObjectRef closest;
  int positionn = 0;
  int lastposition = 0;
  int currentlap = 1;
  int numbergoneback = 0;
  float positionpercenage = 0.f;
  int raceposition = 0;

  // Laps that count: a backward crossing of the line is owed before the next forward one.
  int effectiveLaps() const { return currentlap - numbergoneback; }
  // Laps first, then the sensor, then the progress past it; full ties put neither ahead.
  bool isAheadOf(const SensorTracking& other) const;

 protected:
  // On start: every active object named "PositionSensor", after what the scene listed.
  void collectSensors(const engine::Scene& scene);
  // Steps 3 to 6 of every frame, for a racer standing at `at`.
  void trackSensors(const engine::Vec3& at);

 private:
  void takeSensorChange();
  void findClosest(const engine::Vec3& at);
  void measureProgress(const engine::Vec3& at);
  // Of all sensors, or of those with the given number.
  engine::GameObject* nearestSensor(const engine::Vec3& at, std::optional<int> number) const;
};

}  // namespace game
