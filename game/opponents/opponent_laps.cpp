// OpponentsBikeAI's waypoint step (destinations, waypoints reached, laps) and the lap
// times it leaves in the store.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_agent.h"
#include "engine/store/save_store.h"
#include "game/facts/waypoints.h"
#include "game/opponents/opponents_bike_ai.h"
#include "game/state/counters.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace game {

// Waiting on the grid the step already sets destinations, so the path is planned by the
// launch; after a crash it idles until the revive.
void OpponentsBikeAI::fixedStep() {
  if (isDeath) return;
  closeLapIfDone();
  if (headForWaypoint()) reachWaypoint();
}

void OpponentsBikeAI::closeLapIfDone() {
  // A scene that set no lap length would close a lap every step.
  if (level_wps <= 0 || cur_wp < level_wps) return;
  if (!isPlayerCopy()) checkTime();
  cur_wp = 0;
  curr_lap += 1;
}

// False when the waypoint is missing: the scene gave fewer than level_wps.
bool OpponentsBikeAI::headForWaypoint() {
  if (!waypoint_parent || cur_wp < 0 || cur_wp >= waypoint_parent->transform().childCount())
    return false;
  curr_waypoint = &waypoint_parent->transform().child(cur_wp).gameObject();
  if (navigator) navigator->setDestination(curr_waypoint->transform().position());
  return true;
}

void OpponentsBikeAI::reachWaypoint() {
  const engine::Vec3 gap = curr_waypoint->transform().position() - transform().position();
  if (glm::length(gap) >= waypoint::kReach) return;
  cur_wp += 1;
  wps_covered = level_wps * (curr_lap - 1) + cur_wp;
}

// At each completed lap up to the last: the time record only grows (the last lap leaves
// the finishing time), and a championship adds the race time and a lap to the totals.
void OpponentsBikeAI::checkTime() {
  engine::SaveStore* s = store();
  if (!s) return;
  const std::string mode = get(*s, keys::ModeSel);
  if (curr_lap > total_Lapss || mode == mode::kTimeAttack) return;
  const RiderFloatKey record = recordKey(gameObject().name(), mode, scene().name());
  if (get(*s, record) < timer) set(*s, record, timer);
  if (mode != mode::kChampionShip) return;
  addToTotal(*s, totalTimeKey(gameObject().name()), timer);
  addToCounter(*s, finishLinesKey(gameObject().name()), 1);
}

}  // namespace game
