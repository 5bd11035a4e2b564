// The cash a completed race pays into "TotalCash" and the complete panel's layout per
// mode.
#include <limits>

#include "tests/game/race/results_fixture.h"

namespace race_test {
namespace {

namespace keys = game::keys;
namespace mode = game::mode;

class RaceReward : public ResultsFixture {
 protected:
  int cash() const { return game::get(*store, keys::TotalCash); }
};

struct CashRow {
  std::string_view mode;
  int opponents;
  int laps;
  std::string_view shownPlace;  // the complete panel's place text when the race ends
  int earned;
};

TEST_F(RaceReward, LapsAndPlacePayOnTopOfTheCashAlreadyThere) {
  const CashRow rows[] = {
      {mode::kQuickRace, 9, 2, "2/10", 800},
      {mode::kQuickRace, 9, 3, "1/10", 1100},
      {mode::kQuickRace, 3, 1, "3/4", 500},
      {mode::kQuickRace, 3, 1, "4/4", 400},
      {mode::kQuickRace, 9, 4, "5/10", 800},  // lap money only
      {mode::kTestRide, 0, 1, "1/1", 700},
      // Every opponent eliminated shows 1/1, but the race started with ten riders.
      {mode::kTimeAttack, 9, 5, "1/1", 1000},
      {mode::kChampionShip, 3, 2, "2/4", 800},
  };
  for (const CashRow& row : rows) {
    SCOPED_TRACE(std::string(row.mode) + " " + std::string(row.shownPlace));
    options.candidates = row.opponents;
    game::set(*store, keys::TotalCash, 1000);
    startRace(row.mode, row.opponents, row.laps);
    frames(1);
    compPos->setText(row.shownPlace);
    results->compFtnCall();
    EXPECT_EQ(cash(), 1000 + row.earned);
  }
}

// "Opponents" drops by the riders already out before the reward counts the field, so a
// knock-out winner's place pays.
TEST_F(RaceReward, AKnockOutRaceCountsTheFieldAfterTheRidersOut) {
  options.candidates = 6;
  game::set(*store, keys::knockOutNo, 1);
  startRace(mode::kKnockOut, 5, 2);
  frames(1);
  EXPECT_EQ(results->temp, 5);
  compPos->setText("1/5");
  results->compFtnCall();
  EXPECT_EQ(cash(), 900);
}

// Cash near the 32-bit limit stays at the limit instead of wrapping negative.
TEST_F(RaceReward, CashNearTheLimitStaysAtTheLimit) {
  game::set(*store, keys::TotalCash, std::numeric_limits<int>::max() - 50);
  startRace(mode::kTestRide, 0, 1);
  frames(1);
  compPos->setText("1/1");
  results->compFtnCall();
  EXPECT_EQ(cash(), std::numeric_limits<int>::max());
}

TEST_F(RaceReward, ARaceReportedCompleteTwicePaysOnce) {
  startRace(mode::kQuickRace, 3, 2);
  frames(1);
  compPos->setText("1/4");
  results->compFtnCall();
  results->compFtnCall();
  EXPECT_EQ(cash(), 900);
  startRace(mode::kQuickRace, 3, 2);  // the next race pays again
  frames(1);
  compPos->setText("1/4");
  results->compFtnCall();
  EXPECT_EQ(cash(), 1800);
}

struct LayoutRow {
  std::string_view mode;
  bool place, record, restartAndMenu, message;
};

TEST_F(RaceReward, TheCompletePanelShowsWhatTheModeOffers) {
  const LayoutRow rows[] = {
      {mode::kKnockOut, true, true, false, false},  {mode::kChampionShip, true, true, false, false},
      {mode::kQuickRace, true, false, true, false}, {mode::kTimeAttack, false, false, true, true},
      {mode::kTestRide, false, false, true, true},
  };
  for (const LayoutRow& row : rows) {
    SCOPED_TRACE(row.mode);
    startRace(row.mode, 1);
    frames(1);
    // Each part starts the other way round, so every show and every hide is seen.
    compPosShow->setActive(!row.place);
    compRecordShow->setActive(!row.record);
    compRestartBtn->setActive(!row.restartAndMenu);
    compMenuBtn->setActive(!row.restartAndMenu);
    compMsgShow->setActive(!row.message);
    results->compFtnCall();
    EXPECT_EQ(compPosShow->activeSelf(), row.place);
    EXPECT_EQ(compRecordShow->activeSelf(), row.record);
    EXPECT_EQ(compRestartBtn->activeSelf(), row.restartAndMenu);
    EXPECT_EQ(compMenuBtn->activeSelf(), row.restartAndMenu);
    EXPECT_EQ(compMsgShow->activeSelf(), row.message);
    EXPECT_EQ(textOf(failMsgShow), row.message ? "Well Played ! \nYou are Awesome." : "");
  }
}

}  // namespace
}  // namespace race_test
