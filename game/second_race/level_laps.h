// The lap referee of a "Level_" course: the second rider's tracker counts the waypoints,
// and a lap is done when the craft crosses the finish line forwards with nine tenths of
// that lap's waypoints behind it. After the last lap the race is over; the place is one
// more than the path-following riders already home.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
}

namespace game {

class distance_between_player_position_and_waypoints;
class get_covered_laps;

class LevelLaps : public engine::ComponentOf<LevelLaps> {
 public:
  // The line: its position, and its forward the way the course runs over it.
  engine::Weak<engine::GameObject> finishLine;
  float halfWidth = 30.f;  // metres each side of the line's centre that count
  engine::Weak<distance_between_player_position_and_waypoints> tracker;
  // The riders' lap counters; a rider is home after crossing the line laps + 1 times
  // (the first crossing is its start from behind the line).
  std::vector<engine::Weak<get_covered_laps>> riders;

  // Riders home, as the place is counted from.
  int ridersHome() const;

 protected:
  void frameStep() override;

 private:
  bool crossedForwards();
  void completeLap();

  bool sideKnown_ = false;
  float lastSide_ = 0.f;
  bool finished_ = false;
};

}  // namespace game
