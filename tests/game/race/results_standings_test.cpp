// The start list and the standings: rows with names, flags and best times in race order,
// the start button's delay and its routes, the knock-out marks and the champion.
#include "content/prefabs/results_art.h"
#include "engine/core/display_settings.h"
#include "tests/game/race/results_fixture.h"

namespace race_test {
namespace {

using game::RacePhase;
namespace keys = game::keys;
namespace mode = game::mode;

constexpr engine::Vec4 kRed{1.f, 0.f, 0.f, 1.f};

class Standings : public ResultsFixture {
 protected:
  // The start list with its button on view.
  void openStartListAndButton() { run(5.f); }
  // From the start list through the countdown to a race under way.
  void startRunning() {
    openStartListAndButton();
    pressStart();
    run(4.1f);
    ASSERT_EQ(race->phase(), RacePhase::kRunning);
  }
  std::string mark(const char* rider) const {
    return game::get(*store, game::knockOutMarkKey(rider));
  }
  std::string bannerText() const {
    return textOf(&standings.winnerText->transform().child(0).gameObject());
  }
};

TEST_F(Standings, RowsShowTheFieldInRaceOrderWithFlagsAndBestTimes) {
  options.candidates = 4;
  game::set(*store, game::recordKey("Jessy", mode::kQuickRace, "GamePlay"), 65.4f);
  game::set(*store, game::recordKey("Guest", mode::kQuickRace, "GamePlay"), 125.f);
  game::set(*store, game::recordKey("Stark", mode::kTimeAttack, "GamePlay"), 30.f);  // other mode
  startRace(mode::kQuickRace, 4);
  openStartListAndButton();
  ASSERT_TRUE(statPanel->activeSelf());

  const auto& flags = content::flagSprites();
  const std::string names[] = {"Anderson", "Jessy", "Stark", "Peter", "Guest"};
  const int flagOf[] = {0, 1, 7, 10, 8};
  const std::string times[] = {"00:00", "01:05", "00:00", "00:00", "02:05"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(standings.rows[i]->activeSelf());
    EXPECT_EQ(rowName(i), names[i]);
    EXPECT_EQ(rowFlag(i), flags[flagOf[i]]);
    EXPECT_TRUE(standings.standings->flagImg[i]->gameObject().activeSelf());
    EXPECT_EQ(rowTime(i), times[i]);
  }
  for (int i = 5; i < content::kStandingsRows; ++i) {
    EXPECT_FALSE(standings.rows[i]->activeSelf()) << i;
    EXPECT_FALSE(standings.standings->flagImg[i]->gameObject().activeSelf()) << i;
  }

  setProgress({0, 0, 5, 0}, 3);  // Stark leads, then the player
  run(0.6f);
  EXPECT_EQ(rowName(0), "Stark");
  EXPECT_EQ(rowFlag(0), flags[7]);
  EXPECT_EQ(rowName(1), "Guest");
  EXPECT_EQ(rowTime(1), "02:05");
}

TEST_F(Standings, TheStartButtonWaitsLongerForABiggerField) {
  const std::pair<int, float> rows[] = {{5, 1.5f}, {6, 1.9f}, {9, 2.7f}};
  for (const auto& [field, delay] : rows) {
    SCOPED_TRACE(field);
    options.candidates = field;
    startRace(mode::kQuickRace, field);
    run(2.05f);  // the start list has just opened
    ASSERT_TRUE(statPanel->activeSelf());
    run(delay - 0.15f);
    EXPECT_FALSE(standings.startBtn->activeSelf());
    run(0.2f);
    EXPECT_TRUE(standings.startBtn->activeSelf());
  }
}

TEST_F(Standings, TheStartListsButtonStartsTheCountdown) {
  startRace(mode::kQuickRace, 3);
  openStartListAndButton();
  pressStart();
  EXPECT_EQ(race->phase(), RacePhase::kCountdown);
  EXPECT_FALSE(statPanel->activeSelf());
  EXPECT_TRUE(counts[0]->activeSelf());
}

struct RouteRow {
  std::string_view mode;
  std::vector<int> opponentWps;
  int playerWps;
  int place;
  bool completes;
};

TEST_F(Standings, AfterTheRaceTheButtonLeadsToCompleteOrFail) {
  const RouteRow rows[] = {
      {mode::kQuickRace, {3, 2, 1}, 4, 1, true},  {mode::kQuickRace, {5, 4, 1}, 2, 3, true},
      {mode::kQuickRace, {5, 4, 3}, 1, 4, false}, {mode::kChampionShip, {5, 4, 3}, 1, 4, true},
      {mode::kKnockOut, {5, 4, 1}, 2, 3, true},   // Stark is out, not the player
      {mode::kKnockOut, {5, 4, 3}, 1, 4, false},  // the player is last, so out
  };
  for (const RouteRow& row : rows) {
    SCOPED_TRACE(std::string(row.mode) + " place " + std::to_string(row.place));
    game::set(*store, keys::knockOutNo, 0);  // a fresh series each time
    for (std::string_view rider : game::kOpponentNames)
      game::set(*store, game::knockOutMarkKey(rider), game::knockout_mark::kNothing);
    startRace(row.mode, 3);
    startRunning();
    setProgress(row.opponentWps, row.playerWps);
    ASSERT_EQ(game::PosCalculator::playerPos, row.place);
    race->CompleteFtn();
    frames(1);
    ASSERT_TRUE(statPanel->activeSelf());
    pressStart();
    EXPECT_EQ(compPanel->activeSelf(), row.completes);
    EXPECT_EQ(failPanel->activeSelf(), !row.completes);
    EXPECT_FALSE(statPanel->activeSelf());
    EXPECT_FALSE(race->isComplete);
    EXPECT_EQ(timeScale(), 0.f);
  }
}

TEST_F(Standings, AFinishedKnockOutRaceMarksTheLastRiderOutAndFreezesTheOrder) {
  startRace(mode::kKnockOut, 3);
  startRunning();
  setProgress({5, 4, 1}, 3);  // Anderson, Jessy, Guest, Stark
  const engine::Vec4 plain = rowColour(2);
  race->CompleteFtn();
  EXPECT_EQ(mark("Stark"), "KnockOut");
  EXPECT_EQ(game::get(*store, keys::knockOutNo), 1);
  EXPECT_EQ(rowName(3), "KnockOut");
  EXPECT_EQ(rowColour(3), kRed);
  EXPECT_EQ(rowColour(2), plain);
  for (const char* rider : {"Anderson", "Jessy", "Guest"}) EXPECT_NE(mark(rider), "KnockOut");

  setProgress({0, 0, 9}, 3);  // too late: the table keeps the finishing order
  run(0.6f);
  EXPECT_EQ(order(), (std::vector<std::string>{"Anderson", "Jessy", "Guest", "Stark"}));
  EXPECT_EQ(rowName(0), "Anderson");
  EXPECT_EQ(rowName(3), "KnockOut");
}

// With the colour-blind-safe markers the row out is vermillion, apart from the others by
// lightness too, and still reads "KnockOut".
TEST_F(Standings, ColourBlindMarkersColourTheRowOutInTheSafePalette) {
  engine::DisplaySettings display;
  display.colourBlindMarkers = true;
  engine.services().provide<engine::DisplaySettings>(&display);
  startRace(mode::kKnockOut, 3);
  startRunning();
  setProgress({5, 4, 1}, 3);
  race->CompleteFtn();
  EXPECT_EQ(rowName(3), "KnockOut");
  EXPECT_EQ(rowColour(3), game::bikersStandings::kKnockedOutRowSafe);
  engine.unloadScene();
  engine.services().provide<engine::DisplaySettings>(nullptr);
}

// The series reset clears the opponents' marks only; a player out of an earlier series is
// on this start list, so in the race.
TEST_F(Standings, APlayerOutOfAnEarlierSeriesRacesTheNextOneAfresh) {
  game::set(*store, game::knockOutMarkKey("Guest"), game::knockout_mark::kKnockOut);
  startRace(mode::kKnockOut, 3);
  openStartListAndButton();
  EXPECT_EQ(mark("Guest"), "nothing");
  EXPECT_EQ(rowName(3), "Guest");
  pressStart();
  run(4.1f);
  setProgress({3, 2, 1}, 4);
  race->CompleteFtn();
  pressStart();
  EXPECT_TRUE(compPanel->activeSelf());
}

struct ChampionRow {
  int champTrackNo;
  int laps;  // championship laps of every rider so far
  std::string_view banner;
};

TEST_F(Standings, TheFifthRacesStandingsNameTheFastestRiderWithEnoughLaps) {
  const ChampionRow rows[] = {
      {4, 10, "ChampionShip \nEnded. \nWinner is \n Jessy"},
      {3, 10, ""},  // not the fifth race yet
      {4, 4, ""},   // nobody has ridden more than four laps
  };
  for (const ChampionRow& row : rows) {
    SCOPED_TRACE(row.banner);
    game::set(*store, keys::champTrackNo, row.champTrackNo);
    const std::pair<const char*, float> totals[] = {
        {"Anderson", 300.f}, {"Jessy", 250.f}, {"Stark", 200.f}, {"Guest", 0.f}};
    for (const auto& [rider, total] : totals) {
      game::set(*store, game::totalTimeKey(rider), total);
      game::set(*store, game::finishLinesKey(rider), row.laps);
    }
    game::set(*store, game::finishLinesKey("Stark"), 3);  // fastest, but too few laps
    startRace(mode::kChampionShip, 3);
    startRunning();
    EXPECT_FALSE(standings.winnerText->activeSelf());  // never on the start list
    race->CompleteFtn();
    EXPECT_EQ(standings.winnerText->activeSelf(), !row.banner.empty());
    EXPECT_EQ(bannerText(), row.banner);
    EXPECT_EQ(standings.standings->racersTotalTime[0], "Anderson");  // greatest total first
    EXPECT_EQ(standings.standings->racersTotalTime[3], "Guest");
    pressStart();
    EXPECT_TRUE(compPanel->activeSelf());
  }
}

}  // namespace
}  // namespace race_test
