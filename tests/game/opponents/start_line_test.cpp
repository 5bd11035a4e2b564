// The path-following riders at the start: the carrier's one halt at the start line, the
// release of the whole field, the player's grid place and race number, and the rider that
// trails a carrier and starts once the carrier has passed it.
#include <cmath>
#include <string>

#include "engine/ui/ui_text.h"
#include "game/opponents/follow_carrier_obj.h"
#include "game/opponents/set_bike_to_start_move.h"
#include "game/opponents/set_positions_at_start.h"
#include "game/opponents/start_moving.h"
#include "tests/game/opponents/path_rider_fixture.h"

namespace opponents_test {
namespace {

using engine::Vec3;

class StartLine : public PathRiderFixture {
 protected:
  // A rectangle: along z = 0 towards -x, back along z = 50 towards +x.
  void rectangle(engine::Scene& s) {
    path.clear();
    for (const Vec3& p : {Vec3{40, 0, 0}, Vec3{-100, 0, 0}, Vec3{-100, 0, 50}, Vec3{40, 0, 50}}) {
      auto& w = s.createObject("Waypoint");
      w.transform().setPosition(p);
      path.emplace_back(&w);
    }
  }
  engine::PathFollower& carrierAt(engine::Scene& s, const Vec3& at, float speed) {
    auto& c = s.createObject("carrier");
    c.transform().setPosition(at);
    auto& f = c.addComponent<engine::PathFollower>();
    f.points = path;
    f.startSpeed = speed;
    return f;
  }
};

TEST_F(StartLine, ACarrierHaltsOnceInTheFirstFrameBeyondTheLine) {
  struct Case {
    Vec3 at;
    bool negative;  // in_negative_values
    float dir;      // the way x goes
  };
  for (const Case& c : {Case{{40, 0, 0}, false, -1.f}, Case{{-100, 0, 50}, true, 1.f}}) {
    SCOPED_TRACE(c.negative);
    engine::PathFollower* carrier = nullptr;
    game::set_bike_to_start_move* stop = nullptr;
    engine.scenes().add("line", [&](engine::Scene& s) {
      rectangle(s);
      carrier = &carrierAt(s, c.at, 10.f);
      stop = &carrier->gameObject().addComponent<game::set_bike_to_start_move>();
      stop->greater_this_this = 10.f;
      stop->in_negative_values = c.negative;
    });
    ASSERT_TRUE(engine.loadSceneNow("line"));
    auto x = [&] { return carrier->transform().localPosition().x; };
    while (stop->update_needed) {
      const float before = x();
      ASSERT_LT(now(), 20.0);
      frames(1);
      // Still running means not beyond the line; halted means it was not beyond a frame ago.
      const float seen = stop->update_needed ? x() : before;
      EXPECT_FALSE(c.dir * (seen - 10.f) > 0.f);
    }
    const float haltedAt = x();
    EXPECT_GT(c.dir * (haltedAt - 10.f), 0.f);
    EXPECT_LT(std::abs(haltedAt - 10.f), 0.25f);
    EXPECT_EQ(carrier->currentSpeed, 0.f);
    run(1.f);
    EXPECT_EQ(x(), haltedAt);
    carrier->setSpeed(20.f);  // its rider drives it on, past the line for good
    run(1.f);
    EXPECT_NEAR(x(), haltedAt + c.dir * 20.f, 0.01f);
    EXPECT_EQ(carrier->currentSpeed, 20.f);
  }
}

TEST_F(StartLine, StartMovementReleasesEveryListedRider) {
  std::vector<PathRider> field;
  engine::GameObject* starter = nullptr;
  load([&](engine::Scene& s) {
    for (int i = 0; i < 3; ++i) field.push_back(addRider(s, {0.f, 0.f, 10.f * float(i)}));
    starter = &s.createObject("start");
    auto& release = starter->addComponent<game::start_moving>();
    for (int i = 0; i < 2; ++i) release.opponents_bikes.emplace_back(field[std::size_t(i)].bike);
    release.opponents_bikes.emplace_back(starter);  // no rider on it: skipped
    release.opponents_bikes.emplace_back();         // gone: skipped
  });
  run(1.f);
  for (const PathRider& r : field) EXPECT_FALSE(r.rider->enabled());
  starter->sendMessage("start_movement");  // as a scene binds it
  frames(1);
  EXPECT_TRUE(field[0].anim->isPlaying(game::path_rider::kStartRun));
  EXPECT_TRUE(field[1].anim->isPlaying(game::path_rider::kStartRun));
  EXPECT_FALSE(field[2].rider->enabled());  // not listed
}

TEST_F(StartLine, TheGridPlaceSkipsHiddenRidersWhoCountTowardsTheRaceNumber) {
  struct Case {
    std::string grid;  // p: the player, r: a rider, lower case shown, upper case hidden
    std::string place, race;
  };
  for (const Case& c : {Case{"rRpr", "2", "2"}, Case{"prr", "1", "1"}, Case{"rPr", "-", "2"},
                        Case{"RrR", "-", "3"}, Case{"", "-", "1"}}) {
    SCOPED_TRACE(c.grid);
    game::set_positions_at_start* positions = nullptr;
    engine::UiText *place = nullptr, *race = nullptr;
    load([&](engine::Scene& s) {
      positions = &s.createObject("positions").addComponent<game::set_positions_at_start>();
      place = &s.createObject("place").addComponent<engine::UiText>();
      race = &s.createObject("race").addComponent<engine::UiText>();
      place->setText("-");
      race->setText("-");
      positions->player_pos = place;
      positions->current_race_num = race;
      for (char k : c.grid) {
        auto& bike = s.createObject("bike");
        if (std::tolower(k) == 'p') bike.setTag("Player");
        bike.setActive(std::islower(k) != 0);
        positions->all_bikes.emplace_back(&bike);
      }
    });
    run(0.9f);
    EXPECT_EQ(race->text(), "-");
    run(0.2f);
    EXPECT_EQ(place->text(), c.place);
    EXPECT_EQ(race->text(), c.race);
  }
}

TEST_F(StartLine, ATrailingRiderStartsWhenItsCarrierPassesAndThenEasesAfterIt) {
  engine::PathFollower* carrier = nullptr;
  game::follow_carrier_obj* follow = nullptr;
  PathRider rider;
  engine.scenes().add("trail", [&](engine::Scene& s) {
    rectangle(s);
    // Along z = 50 towards +x, from x = -60; the follower waits at x = 0 beside it.
    carrier = &carrierAt(s, {-60, 2, 50}, 10.f);
    rider = addRider(s, {0.f, 0.f, 0.f});
    rider.carrier->points.clear();  // it rides after the carrier, not on a path of its own
    follow = &rider.root->addComponent<game::follow_carrier_obj>();
    follow->carrier_to_follow = &carrier->gameObject();
    rider.root->transform().setPosition({0.f, 0.f, 44.f});
  });
  ASSERT_TRUE(engine.loadSceneNow("trail"));
  run(5.f);
  EXPECT_FALSE(follow->start_move);  // the carrier is 10 m short
  EXPECT_FALSE(rider.rider->enabled());
  EXPECT_EQ(rider.root->transform().position(), Vec3(0, 0, 44));
  while (!follow->start_move) {
    ASSERT_LT(now(), 7.0);
    frames(1);
  }
  EXPECT_GT(carrier->transform().position().x, 0.f);
  EXPECT_EQ(carrier->currentSpeed, 0.f);
  EXPECT_TRUE(rider.rider->enabled());
  // The height at once, the rest by 3 (ground) and 2 (angles) of the gap a second.
  const Vec3 goal = carrier->transform().position();
  EXPECT_FLOAT_EQ(rider.root->transform().position().y, goal.y);
  run(1.f);
  const Vec3 at = rider.root->transform().position();
  EXPECT_NEAR(at.z, goal.z - 6.f * std::pow(0.94f, 51.f), 0.01f);
  EXPECT_NEAR(at.x, goal.x * (1.f - std::pow(0.94f, 51.f)), 0.01f);
  const float heading = rider.root->transform().eulerAngles().y;
  EXPECT_NEAR(heading, 90.f * (1.f - std::pow(0.96f, 51.f)), 0.05f);  // the carrier faces +x
}

}  // namespace
}  // namespace opponents_test
