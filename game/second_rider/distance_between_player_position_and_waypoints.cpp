/*
 * Measures progress round a closed chain of waypoints, the children of waypoint_parent, from the
 * craft's distance to the one aimed at and its heading compared with that waypoint's own. Each
 * frame frameStep passes the waypoint, steps back from it or looks for the nearest, then sets the
 * signs from the outcome. The methods share current, right_direcion and points_covered, which
 * carry that outcome between frames. Points are worked out from current_lap, which onStart zeroes,
 * so race_start must follow onStart and come before counting.
 */
#include "game/second_rider/distance_between_player_position_and_waypoints.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_text.h"
#include "game/second_rider/player_movement.h"
#include "game/state/keys.h"

namespace game {

namespace {

using Self = distance_between_player_position_and_waypoints;

// schedule, cancel and the step table must share this name, or a pending search could not be found
// or stopped.
constexpr const char* kSearchStep = "invoked_func_to_calculate_distance";
constexpr float kSearchDelay = 1.5f;
constexpr float kSearchFromSpeed = 5.f;
constexpr float kAlongWaypoint = 89.f;    // below: heading the waypoint's way
// Between 89 and 90 degrees neither test holds: at 89.5 a near waypoint is not passed and a far
// one does not count as approached backwards.
constexpr float kAgainstWaypoint = 90.f;  // above: heading against it
constexpr int kWideReach = 150, kReach = 35;
constexpr int kWideFrom = 69, kWideTo = 92;  // waypoints on the wide sweep

struct Range {
  int from, to;
};
bool within(int current, std::initializer_list<Range> ranges) {
  for (const Range& r : ranges)
    if (current >= r.from && current <= r.to) return true;
  return false;
}

// The tracks of the second controller count points only from a waypoint well past the
// start line; other scenes never count.
int firstCountedWaypoint(const std::string& scene) {
  if (scene == "Level_1" || scene == "Level_2") return 8;
  if (scene == "Level_3") return 11;
  if (scene == "Level_4") return 9;
  return -1;
}

}  // namespace

void Self::onStart() {
  instance = this;
  current = 1;
  points_covered = 0;
  total_waypoints = waypoint_parent ? waypoint_parent->transform().childCount() : 0;
  invoked_one_time = false;
  pm = gameObject().getComponent<player_movement>();
  // Nine tenths of the waypoints, cut to a whole number: 50 give 45, and is_lap_completed needs
  // more than that.
  points_to_cover = int(float(total_waypoints) / 100.f * 90.f);
  laps_completed = 0;
  current_lap = 0;
  const auto* store = services().get<engine::SaveStore>();
  total_laps = store ? get(*store, keys::Laps, keys::kSecondTrackerLaps) : keys::kSecondTrackerLaps;
}

engine::GameObject* Self::waypoint(int index) const {
  if (!waypoint_parent || index < 0 || index >= waypoint_parent->transform().childCount())
    return nullptr;
  return &waypoint_parent->transform().child(index).gameObject();
}

void Self::frameStep() {
  engine::GameObject* aim = waypoint(current);
  // A track of fewer waypoints than the one aimed at has nothing to follow.
  if (!aim) return;
  current_waypoint = aim;
  threshold = (current >= kWideFrom && current <= kWideTo) ? kWideReach : kReach;
  const float d = glm::distance(transform().position(), aim->transform().position());
  // Rounding can push the dot product of two unit vectors just past 1, where acos has no result,
  // hence the clamp.
  const float a = glm::degrees(std::acos(glm::clamp(
      glm::dot(glm::normalize(transform().forward()), glm::normalize(aim->transform().forward())),
      -1.f, 1.f)));
  if (d < float(threshold)) {
    if (a < kAlongWaypoint) passWaypoint();
    stopSearching();
  } else if (a > kAgainstWaypoint) {
    // With a reach of 35, heading against the waypoint from 50 away steps back, as 50 is under 70;
    // from 80 the search runs at once.
    if (d < 2.f * float(threshold))
      stepBack();
    else
      invoked_func_to_calculate_distance();
  } else {
    if (wrong_way) wrong_way->setActive(false);
    // The flag stays set after the search has run, so one approach schedules one search; coming
    // within reach or stepping back clears it.
    if (!invoked_one_time) {
      invoked_one_time = true;
      schedule(kSearchStep, kSearchDelay);
    }
  }
  showWrongWay();
  if (show_turn_indigator) showTurnIndicators();
}

void Self::passWaypoint() {
  countPoints();
  current = (current + 1) % total_waypoints;
  right_direcion = true;
}

void Self::countPoints() {
  const int from = firstCountedWaypoint(scene().name());
  // With 200 waypoints, waypoint 30 on lap 2 gives 200 * 1 + 30 = 230. Leaving out the first few
  // matters when the chain wraps while current_lap is still 1: waypoint 0 would drop the points
  // from 199 to 0.
  if (from >= 0 && current >= from) points_covered = total_waypoints * (current_lap - 1) + current;
}

void Self::stepBack() {
  current = current == 0 ? total_waypoints - 1 : current - 1;
  if (points_covered >= 1) points_covered -= 1;
  right_direcion = false;
  stopSearching();
}

void Self::stopSearching() {
  cancel(kSearchStep);
  invoked_one_time = false;
}

void Self::showWrongWay() {
  if (pm && pm->is_player_dead()) return;
  if (wrong_way) wrong_way->setActive(!right_direcion);
}

void Self::showTurnIndicators() {
  struct Indicator {
    ObjectRef& sign;
    bool& flag;
    std::initializer_list<Range> ranges;
  };
  const Indicator indicators[] = {
      {right_turn_45, in_45dgree_turn_right, {{12, 21}, {68, 71}}},
      {left_turn_45, in_45dgree_turn_left, {{33, 34}, {54, 55}, {62, 63}, {161, 162}}},
      {right_turn_90, in_90dgree_turn_right, {{41, 44}, {47, 51}, {82, 88}, {158, 159}}},
      {left_turn_90,
       in_90dgree_turn_left,
       {{28, 30}, {75, 76}, {135, 137}, {141, 143}, {168, 177}}},
      {right_turn_180, in_180dgree_turn_right, {{101, 107}, {147, 153}, {189, 200}}},
      {left_turn_180, in_180dgree_turn_left, {{113, 116}}},
  };
  for (const Indicator& i : indicators) {
    // flag refers to the tracker's own field, so this updates it. Waypoint 42 ridden the right way
    // lights right_turn_90; the ranges include both ends and depend on how the track's waypoints
    // are numbered.
    i.flag = right_direcion && within(current, i.ranges);
    if (i.sign) i.sign->setActive(i.flag);
  }
}

// Keeps the present target at a speed of 5 or less, or when no waypoint is nearer than 1000; on a
// tie the lower index wins.
void Self::invoked_func_to_calculate_distance() {
  if (!pm || pm->current_speed <= kSearchFromSpeed) return;
  float best = 1000.f;
  for (int i = 0; i < total_waypoints; ++i)
    if (engine::GameObject* w = waypoint(i)) {
      const float d = glm::distance(transform().position(), w->transform().position());
      if (d < best) {
        best = d;
        current = i;
      }
    }
}

engine::Vec3 Self::current_waypoint_position() const {
  const engine::GameObject* w = waypoint(current);
  return w ? w->transform().position() : engine::Vec3(0.f);
}

engine::Vec3 Self::current_waypoint_angles() const {
  const engine::GameObject* w = waypoint(current);
  return w ? w->transform().localEulerAngles() : engine::Vec3(0.f);
}

void Self::lap_completed() {
  laps_completed += 1;
  // After race_start has made this 1, the first completed lap leaves laps_completed at 1 and
  // current_lap at 2.
  current_lap += 1;
  if (current_lap_text) current_lap_text->setText(std::to_string(current_lap));
}

const engine::StepTable& Self::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<Self>()
          .add("lap_completed", &Self::lap_completed)
          .add("race_start", &Self::race_start)
          .add("moving_wrong_way", &Self::moving_wrong_way)
          .add(kSearchStep, &Self::invoked_func_to_calculate_distance);
  return table;
}

}  // namespace game
