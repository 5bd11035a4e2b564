// The "Level_" courses as the second rider meets them: at every waypoint the turn indicator
// the tracker shows points the way the course itself bends there, and the bends it calls
// 180 are sharper than its 90s, which are sharper than its 45s; and the path-following
// riders find a turn marker of the same hand on the way into each.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/facts/path_riders.h"
#include "game/second_rider/distance_between_player_position_and_waypoints.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

using Tracker = game::distance_between_player_position_and_waypoints;

float wrap(float d) {
  while (d > 180.f) d -= 360.f;
  while (d < -180.f) d += 360.f;
  return d;
}

struct Indicator {
  engine::Weak<engine::GameObject> Tracker::*sign;
  int degrees;  // positive turns right
};
const Indicator kIndicators[] = {
    {&Tracker::right_turn_45, 45}, {&Tracker::left_turn_45, -45},   {&Tracker::right_turn_90, 90},
    {&Tracker::left_turn_90, -90}, {&Tracker::right_turn_180, 180}, {&Tracker::left_turn_180, -180},
};

class LevelCourse : public ScenarioFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(LevelCourse, EveryIndicatorPointsTheWayTheCourseBends) {
  ASSERT_TRUE(engine.loadSceneNow(GetParam()));
  run(kFrame);
  Tracker* tracker = Tracker::instance.get();
  ASSERT_NE(tracker, nullptr);
  engine::GameObject* parent = tracker->waypoint_parent.get();
  ASSERT_NE(parent, nullptr);
  std::vector<engine::Vec3> at;
  std::vector<std::string> names;
  for (int k = 0; k < parent->transform().childCount(); ++k) {
    at.push_back(parent->transform().child(k).position());
    names.push_back(parent->transform().child(k).gameObject().name());
  }
  const int n = static_cast<int>(at.size());
  ASSERT_EQ(n, 200);
  // Heading of the stretch from waypoint k to the next, clockwise from +z.
  auto yaw = [&](int k) {
    const engine::Vec3 d = at[(k + 1) % n] - at[(k + n) % n];
    return std::atan2(d.x, d.z) * 57.2957795f;
  };
  // While aiming at waypoint k the rider rides the stretch from k - 1 to k: the course's
  // turn there is the heading after it less the heading before it.
  auto turnAt = [&](int k) { return wrap(yaw(k) - yaw(k - 2)); };

  engine::Transform& craft = tracker->gameObject().transform();
  std::vector<int> shownAt(n, 0);  // the indicator's nominal degrees, 0 for none
  for (int k = 0; k < n; ++k) {
    // High over the waypoint, facing on: too far to reach it, so the tracker keeps aiming
    // at it and shows what it shows there.
    craft.setPosition(at[k] + engine::Vec3(0.f, 400.f, 0.f));
    craft.setEulerAngles({0.f, yaw(k), 0.f});
    tracker->current = k;
    tracker->right_direcion = true;
    engine.frame(kFrame);
    ASSERT_EQ(tracker->current, k);
    int shown = 0;
    for (const Indicator& i : kIndicators) {
      if (!(tracker->*i.sign)->activeSelf()) continue;
      EXPECT_EQ(shown, 0) << "two indicators at waypoint " << k;
      shown = i.degrees;
    }
    shownAt[k] = shown;
    if (shown == 0) continue;
    const float turn = turnAt(k);
    EXPECT_GT(turn * float(shown), 0.f)
        << GetParam() << " waypoint " << k << ": shows " << shown << ", course turns " << turn;
    EXPECT_GT(std::abs(turn), 0.5f) << GetParam() << " waypoint " << k;
  }
  // Each run of one indicator is one bend: its whole turn is of its class.
  for (int k = 0; k < n; ++k) {
    if (shownAt[k] == 0 || shownAt[(k + n - 1) % n] == shownAt[k]) continue;
    float total = 0.f;
    int last = k;
    while (shownAt[(last + 1) % n] == shownAt[k] && last + 1 < n) ++last;
    for (int j = k - 1; j <= last; ++j) total += wrap(yaw(j) - yaw(j - 1));
    const int nominal = std::abs(shownAt[k]);
    const float lo = nominal == 45 ? 25.f : nominal == 90 ? 65.f : 140.f;
    const float hi = nominal == 45 ? 65.f : nominal == 90 ? 125.f : 215.f;
    EXPECT_GE(std::abs(total), lo) << GetParam() << " bend from waypoint " << k;
    EXPECT_LE(std::abs(total), hi) << GetParam() << " bend from waypoint " << k;
    const bool right = shownAt[k] > 0;
    bool marked = false;
    for (int j = k - 4; j <= last; ++j) {
      const std::string& name = names[(j + n) % n];
      marked |= right
                    ? name == game::path_rider::kLightRight || name == game::path_rider::kSharpRight
                    : name == game::path_rider::kLightLeft || name == game::path_rider::kSharpLeft;
    }
    EXPECT_TRUE(marked) << GetParam() << " bend from waypoint " << k << " has no rider's marker";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelCourse,
                         ::testing::Values("Level_1", "Level_2", "Level_3", "Level_4"));

}  // namespace
}  // namespace scenario
