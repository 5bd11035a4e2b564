// The classic rides' race: the countdown that lets everyone go at once, one finish, the
// lap referee of the "Level_" courses (a lap only forwards over the line with most of the
// lap behind, the place from the riders home), and the menu's list loading only its rides.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_text.h"
#include "game/frontend/classic_rides_list.h"
#include "game/opponents/show_turning_heavy.h"
#include "game/opponents/start_moving.h"
#include "game/second_race/level_laps.h"
#include "game/second_race/second_race_flow.h"
#include "game/second_rider/distance_between_player_position_and_waypoints.h"
#include "game/second_rider/player_movement.h"
#include "game/tracking/get_covered_laps.h"

namespace {

using Tracker = game::distance_between_player_position_and_waypoints;
using Phase = game::SecondRaceFlow::Phase;

class SecondRace : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 50.f;

  // A ride of 20 waypoints (far off, so the tracker leaves its count to the test), a
  // finish line at the origin facing +z, the craft behind it, two riders' lap counters.
  void load(std::vector<std::string> words = {}) {
    engine.scenes().add("Level_1", [=, this](engine::Scene& s) {
      flow = &s.createObject("Flow").addComponent<game::SecondRaceFlow>();
      flow->countdownWords = words;
      flow->countdownText = &s.createObject("Count").addComponent<engine::UiText>();
      flow->placeWords = {"1st", "2nd", "3rd"};
      flow->finishPlaceText = &s.createObject("Place").addComponent<engine::UiText>();
      flow->finishPanel = &s.createObject("Finish");
      engine::GameObject& waypoints = s.createObject("Waypoints");
      for (int k = 0; k < 20; ++k)
        s.createObject("wp", &waypoints).transform().setPosition({1000.f, 0.f, 50.f * k});
      engine::GameObject& line = s.createObject("Line");
      engine::GameObject& craft = s.createObject("Craft");
      craft.transform().setPosition({0.f, 0.f, -5.f});
      pm = &craft.addComponent<game::player_movement>();
      flow->rider = pm;
      tracker = &craft.addComponent<Tracker>();
      tracker->waypoint_parent = &waypoints;
      flow->tracker = tracker;
      laps = &craft.addComponent<game::LevelLaps>();
      laps->finishLine = &line;
      laps->tracker = tracker;
      for (auto*& r : riders) {
        r = &s.createObject("Rider").addComponent<game::get_covered_laps>();
        laps->riders.emplace_back(r);
      }
      engine::GameObject& bike = s.createObject("Bike");
      rider = &bike.addComponent<game::Show_turning_heavy>();
      rider->setEnabled(false);
      auto& release = s.createObject("Release").addComponent<game::start_moving>();
      release.opponents_bikes.emplace_back(&bike);
      flow->riders = &release;
    });
    ASSERT_TRUE(engine.loadSceneNow("Level_1"));
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // Over the line one way or the other.
  void cross(bool forwards) {
    pm->transform().setPosition({0.f, 0.f, forwards ? -5.f : 5.f});
    frames(1);
    pm->transform().setPosition({0.f, 0.f, forwards ? 5.f : -5.f});
    frames(1);
  }

  engine::Engine engine;
  game::SecondRaceFlow* flow = nullptr;
  game::player_movement* pm = nullptr;
  Tracker* tracker = nullptr;
  game::LevelLaps* laps = nullptr;
  game::get_covered_laps* riders[2] = {};
  game::Show_turning_heavy* rider = nullptr;
};

TEST_F(SecondRace, TheCountdownHoldsEveryoneThenLetsThemGoTogether) {
  load({"3", "2", "1", "GO"});
  EXPECT_EQ(flow->countdownText->text(), "3");
  EXPECT_FALSE(pm->enabled());
  EXPECT_FALSE(rider->enabled());
  frames(60);  // 1.22 s
  EXPECT_EQ(flow->countdownText->text(), "2");
  EXPECT_EQ(flow->phase(), Phase::kGrid);
  frames(100);  // 3.22 s
  EXPECT_EQ(flow->countdownText->text(), "GO");
  EXPECT_EQ(flow->phase(), Phase::kRacing);
  EXPECT_TRUE(pm->enabled());
  EXPECT_TRUE(rider->enabled());
  EXPECT_EQ(tracker->current_lap, 1);
  frames(60);
  EXPECT_EQ(flow->countdownText->text(), "");
}

TEST_F(SecondRace, ALapCountsOnlyForwardsOverTheLineWithMostOfItBehind) {
  load();
  ASSERT_EQ(tracker->points_to_cover, 18);  // nine tenths of 20
  struct Step {
    int points;
    bool forwards;
    int lapsAfter;
  };
  const Step steps[] = {
      {10, true, 0},   // half a lap: a turn back over the line counts nothing
      {19, false, 0},  // the wrong way over it
      {19, true, 1},   // the lap
      {25, true, 1},   // the next lap barely begun: the points run on over the laps
      {39, true, 2},   // the second
  };
  riders[0]->laps_covered = 3;  // home: one more crossing than the laps
  riders[1]->laps_covered = 2;
  for (const Step& s : steps) {
    tracker->points_covered = s.points;
    cross(s.forwards);
    EXPECT_EQ(tracker->laps_completed, s.lapsAfter) << s.points;
  }
  EXPECT_EQ(flow->phase(), Phase::kFinished);
  EXPECT_EQ(flow->finishingPlace(), 2);
  EXPECT_EQ(flow->finishPlaceText->text(), "2nd");
  EXPECT_EQ(pm->current_state, game::player_movement::lap_complete);
  // Home is home: later finishes change nothing.
  flow->finishRace(1);
  EXPECT_EQ(flow->finishingPlace(), 2);
}

TEST(ClassicRidesList, LoadsOnlyTheClassicRides) {
  engine::Engine engine;
  for (const char* name : {"MainMenu", "GamePlay", "Level_2"})
    engine.scenes().add(name, [](engine::Scene&) {});
  ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
  engine::GameObject* holder = nullptr;
  engine.scenes().add("Menu", [&](engine::Scene& s) {
    holder = &s.createObject("List");
    holder->addComponent<game::ClassicRidesList>();
  });
  ASSERT_TRUE(engine.loadSceneNow("Menu"));
  auto* list = holder->getComponent<game::ClassicRidesList>();
  list->rideClassic("GamePlay");
  engine.frame(1.f / 60.f);
  EXPECT_EQ(engine.scene()->name(), "Menu");
  list->rideClassic("Level_2");
  engine.frame(1.f / 60.f);
  EXPECT_EQ(engine.scene()->name(), "Level_2");
}

}  // namespace
