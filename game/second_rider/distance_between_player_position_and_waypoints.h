// The second rider's waypoint tracker: the waypoint it aims at (passed when near and
// heading the waypoint's way, stepped back when near and heading against it, searched
// afresh when lost), the points covered, the wrong-way sign and the turn indicators.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace game {

class player_movement;

class distance_between_player_position_and_waypoints
    : public engine::ComponentOf<distance_between_player_position_and_waypoints> {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;

  static inline engine::Weak<distance_between_player_position_and_waypoints> instance;

  ObjectRef waypoint_parent;
  ObjectRef wrong_way;
  ObjectRef cam_handler;
  ObjectRef race_over_obj;
  ObjectRef left_turn_45, right_turn_45;
  ObjectRef left_turn_90, right_turn_90;
  ObjectRef left_turn_180, right_turn_180;
  ObjectRef current_waypoint;
  int threshold = 35;
  int current_lap = 0;
  int total_laps = 0;
  int points_covered = 0;
  bool right_direcion = true;
  int current = 1;  // 0-based index of the waypoint aimed at
  int total_waypoints = 0;
  int points_to_cover = 0;
  bool invoked_one_time = false;
  bool in_45dgree_turn_left = false, in_45dgree_turn_right = false;
  bool in_90dgree_turn_left = false, in_90dgree_turn_right = false;
  bool in_180dgree_turn_left = false, in_180dgree_turn_right = false;
  engine::Weak<player_movement> pm;
  int laps_completed = 0;
  engine::Weak<engine::UiText> current_lap_text;
  bool show_turn_indigator = false;

  // ---- reads and counts for the second controller ----
  int return_current() const { return current; }
  engine::Vec3 current_waypoint_position() const;
  engine::Vec3 current_waypoint_angles() const;
  int return_points_covered() const { return points_covered; }
  bool direction() const { return right_direcion; }
  bool is_lap_completed() const { return points_covered > points_to_cover; }
  bool either_covered_all_laps() const { return laps_completed >= total_laps; }
  int return_current_lap() const { return current_lap; }
  void lap_completed();
  void race_start() { current_lap += 1; }
  void moving_wrong_way() { current_lap -= 1; }
  // Scheduled (and cancelled) by name: aim at the nearest waypoint.
  void invoked_func_to_calculate_distance();

  const engine::StepTable& steps() const override;

 protected:
  void onStart() override;
  void frameStep() override;

 private:
  engine::GameObject* waypoint(int index) const;
  void passWaypoint();
  void stepBack();
  void stopSearching();
  void countPoints();
  void showWrongWay();
  void showTurnIndicators();
};

}  // namespace game
