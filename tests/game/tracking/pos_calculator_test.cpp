// The race positions: who races, the order by progress, the P/M texts and the
// eliminations.
#include "game/state/vocabulary.h"
#include "tests/game/race/race_fixture.h"

namespace race_test {
namespace {

namespace keys = game::keys;
namespace mode = game::mode;

// Two views of the race are compared: order() lists names front to back from allRaceBikes, and
// place() is the label with the player's place over the field, as in "2/4".
class RacePositions : public RaceFixture {
 protected:
  std::vector<std::string> order() const {
    std::vector<std::string> out;
    for (const auto& rider : positions->allRaceBikes) out.push_back(rider->name());
    return out;
  }
  std::string place() const { return positions->posShow->text(); }
};

TEST_F(RacePositions, ATestRideIsThePlayerAloneNamedAfterTheRider) {
  // Stored ahead of the start; a test that leaves this key alone, like the next one, finds the
  // player listed as "Guest".
  game::set(*store, keys::playerNamee, "Mira");
  startRace(mode::kTestRide, 0);
  frames(1);
  EXPECT_EQ(order(), std::vector<std::string>{"Mira"});
  EXPECT_EQ(player->name(), "Mira");
  EXPECT_EQ(place(), "1/1");
}

TEST_F(RacePositions, EqualProgressKeepsThePreviousOrder) {
  startRace(mode::kQuickRace, 3);
  frames(2);
  EXPECT_EQ(order(), (std::vector<std::string>{"Anderson", "Jessy", "Stark", "Guest"}));
  EXPECT_EQ(place(), "4/4");  // nothing shown before the first waypoint of 2..14
  // Stark alone gains waypoints, so he passes everyone, while the other three stay level and keep
  // their order among themselves.
  opponents[2]->wps = 4;
  frames(2);
  EXPECT_EQ(order(), (std::vector<std::string>{"Stark", "Anderson", "Jessy", "Guest"}));
  rideTo(4);  // level with Stark: still behind him
  EXPECT_EQ(order(), (std::vector<std::string>{"Stark", "Guest", "Anderson", "Jessy"}));
  EXPECT_EQ(place(), "2/4");
  EXPECT_EQ(game::PosCalculator::playerPos, 2);
  // Passing takes one waypoint more than Stark, 5 against 4; the tie above left the player second.
  rideTo(5);
  frames(1);
  EXPECT_EQ(place(), "1/4");
}

TEST_F(RacePositions, KnockOutSkipsMarkedRidersAndShrinksTheField) {
  options.candidates = 11;
  game::set(*store, game::knockOutMarkKey("Peter"), game::knockout_mark::kKnockOut);  // 3
  game::set(*store, keys::knockOutNo, 1);
  startRace(mode::kKnockOut, 9);
  frames(1);
  EXPECT_EQ(game::get(*store, keys::Opponents), 8);
  EXPECT_EQ(order(), (std::vector<std::string>{"Anderson", "Jessy", "Stark", "Elliot", "Rock",
                                               "Clark", "Aaron", "Sammy", "Guest"}));
  // Eleven candidates, less Peter in slot 3 and the two switched off here, leave the eight who
  // race beside Guest.
  for (int j : {9, 10}) EXPECT_FALSE(positions->rider_obj[j]->activeSelf());
}

TEST_F(RacePositions, EliminationsCountDownTheRidersStillRacing) {
  options.candidates = 9;
  startRace(mode::kTimeAttack, 9);
  // Rider j gets j waypoints, so slot 0 must go out first and slot 1 next, and the player's 14
  // beats the best rider's 8.
  for (int j = 0; j < 9; ++j) opponents[j]->wps = j;
  rideThrough(1, 14);  // the player leads
  EXPECT_EQ(place(), "1/10");
  EXPECT_EQ(positions->EliminateLastBiker(), "Anderson");
  EXPECT_FALSE(positions->rider_obj[0]->activeSelf());
  frames(2);
  EXPECT_EQ(place(), "1/9");
  EXPECT_EQ(positions->EliminateLastBiker(), "Jessy");
  frames(2);
  EXPECT_EQ(place(), "1/8");
  EXPECT_EQ(order().size(), 10u);  // the eliminated stay in the list, at the back
}

TEST_F(RacePositions, AFirstChampionshipRaceClearsEveryRidersTotal) {
  // Hector is the control: he has a total but no place in this field, so the start must leave his
  // 300 alone.
  for (const char* rider : {"Anderson", "Jessy", "Guest", "Hector"})
    game::set(*store, game::totalTimeKey(rider), 300.f);
  startRace(mode::kChampionShip, 2);
  frames(1);
  for (const char* rider : {"Anderson", "Jessy", "Guest"})
    EXPECT_FLOAT_EQ(game::get(*store, game::totalTimeKey(rider)), 0.f) << rider;
  EXPECT_FLOAT_EQ(game::get(*store, game::totalTimeKey("Hector")), 300.f);  // not racing

  // Past the first race the totals must survive a start. Guest's is set again because the start
  // above zeroed it.
  game::set(*store, keys::champTrackNo, 1);
  game::set(*store, game::totalTimeKey("Guest"), 300.f);
  startRace(mode::kChampionShip, 2);
  frames(1);
  EXPECT_FLOAT_EQ(game::get(*store, game::totalTimeKey("Guest")), 300.f);
}

TEST_F(RacePositions, AskingForMoreRidersThanThereAreRacesThoseThereAre) {
  startRace(mode::kQuickRace, 9);  // three candidates in the scene
  frames(1);
  EXPECT_EQ(positions->enemy_count, 3);
  EXPECT_EQ(order().size(), 4u);
}

}  // namespace
}  // namespace race_test
