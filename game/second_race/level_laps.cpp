#include "game/second_race/level_laps.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/second_race/second_race_flow.h"
#include "game/second_rider/distance_between_player_position_and_waypoints.h"
#include "game/tracking/get_covered_laps.h"

namespace game {

int LevelLaps::ridersHome() const {
  const int laps = tracker ? tracker->total_laps : 0;
  int home = 0;
  for (const auto& r : riders)
    if (r && r->laps_covered > laps) ++home;
  return home;
}

void LevelLaps::frameStep() {
  if (finished_ || !tracker || !finishLine) return;
  const SecondRaceFlow* flow = SecondRaceFlow::instance.get();
  if (flow && flow->phase() != SecondRaceFlow::Phase::kRacing) return;
  if (crossedForwards()) completeLap();
}

// From behind the line to in front of it, between its ends.
bool LevelLaps::crossedForwards() {
  const engine::Transform& line = finishLine->transform();
  const engine::Vec3 offset = transform().position() - line.position();
  const float side = glm::dot(offset, line.forward());
  const float across = std::abs(glm::dot(offset, line.right()));
  const bool crossed = sideKnown_ && lastSide_ < 0.f && side >= 0.f && across < halfWidth;
  sideKnown_ = true;
  lastSide_ = side;
  return crossed;
}

// The tracker's points run on over the laps; this lap counts only once nine tenths of
// its own waypoints are covered, so a turn back over the line counts nothing.
void LevelLaps::completeLap() {
  distance_between_player_position_and_waypoints& t = *tracker;
  if (t.points_covered <= t.points_to_cover + t.laps_completed * t.total_waypoints) return;
  t.lap_completed();
  if (!t.either_covered_all_laps()) return;
  finished_ = true;
  if (SecondRaceFlow* flow = SecondRaceFlow::instance.get()) flow->finishRace(ridersHome() + 1);
}

}  // namespace game
