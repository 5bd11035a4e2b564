// The tester's entry into a race from the command line: what it stores, and the values it
// refuses before the saved game is even opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/app/run_game.h"

namespace {

namespace fs = std::filesystem;

// Runs the game as a separate process for each check and judges it by exit status and printed
// output. What a run stores outlives it in dir, so a later run given the same dir, usually an
// --automation session fed one JSON command per line, can read it back. Each test begins with no
// such folder; tests whose rows need a fresh save clear it again per row.
class RaceCommandLine : public ::testing::Test {
 protected:
  RaceCommandLine() {
    // Process id and test name together keep tests apart, even when several test processes run at
    // once. Only the path is made here, never the folder, which the refusal test relies on when it
    // expects dir not to exist.
    dir = fs::temp_directory_path() /
          ("spindrift-race-cli-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so a folder left by an interrupted run may bear this
    // name. Removing a path that isn't there is no error.
    fs::remove_all(dir);
  }
  ~RaceCommandLine() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(RaceCommandLine, RefusesBadValuesWithStatusTwoAndLeavesTheStoreAlone) {
  struct Row {
    const char* args;
    // A fragment looked for anywhere in the output. Lists of choices are cut short, as in "{Quick
    // Race,", so a choice added further on doesn't break the row.
    const char* says;
  };
  // Single quotes hold a value with a space together, and '' passes an empty one. Names are
  // matched by case: 'test ride' is refused where 'Test Ride' is taken. Numbers sit just outside
  // their range where they can: laps 0 and 11 around 1 to 10, opponents -1 and 12 around 0 to 11,
  // and a seed of 2^64, one more than 64 unsigned bits hold.
  const Row rows[] = {
      {"--headless --scene GamePlay --mode Sprint", "--mode: Sprint not in {Quick Race,"},
      {"--headless --scene GamePlay --mode 'test ride'", "--mode: test ride not in"},
      {"--headless --scene GamePlay --mode ''", "--mode: an empty value"},
      {"--headless --scene GamePlay --mode 'Test Ride' --laps 0",
       "--laps: Value 0 not in range 1 to 10"},
      {"--headless --scene GamePlay --mode 'Test Ride' --laps 11",
       "--laps: Value 11 not in range 1 to 10"},
      {"--headless --scene GamePlay --mode 'Test Ride' --laps ''", "--laps: Value  not in range"},
      {"--headless --scene Nowhere --mode 'Test Ride'", "unknown scene \"Nowhere\""},
      {"--headless --scene '' --mode 'Test Ride'", "--scene: an empty value"},
      {"--headless --scene GamePlay --laps many", "--laps"},
      {"--headless --scene GamePlay --mode 'Quick Race' --opponents 0",
       "only for --mode \"Test Ride\""},
      {"--headless --scene GamePlay --opponents 0", "only for --mode \"Test Ride\""},
      {"--headless --scene GamePlay --mode 'Quick Race' --opponents 12",
       "--opponents: Value 12 not in range 0 to 11"},
      {"--headless --scene GamePlay --mode 'Test Ride' --opponents -1",
       "--opponents: Value -1 not in range 0 to 11"},
      {"--headless --scene GamePlay --difficulty easy",
       "--difficulty: easy not in {Easy,Medium,Hard}"},
      {"--headless --scene GamePlay --difficulty ''", "--difficulty: an empty value"},
      {"--headless --mode 'Quick Race' --track Six", "--track: Six not in {First,"},
      {"--headless --mode 'Quick Race' --track second", "--track: second not in"},
      {"--headless --mode 'Quick Race' --track ''", "--track: an empty value"},
      {"--headless --scene GamePlay --save-dir ''", "--save-dir: an empty value"},
      {"--headless --scene GamePlay --seed -1", "--seed: Value -1 not in range 0 to"},
      {"--headless --scene GamePlay --seed 18446744073709551616",
       "--seed: Value 18446744073709551616 not in range 0 to"},
      {"--headless --scene GamePlay --frames 1000000000",
       "--frames: Value 1000000000 not in range"},
      {"--headless --scene GamePlay --frames -1", "--frames: Value -1 not in range"},
  };
  // dir isn't cleared between rows, so a row that creates it fails the last check for the rows
  // after it too.
  for (const Row& row : rows) {
    const test::RunResult r = test::runGame(row.args, dir);
    EXPECT_EQ(r.status, 2) << row.args << "\n" << r.output;
    EXPECT_NE(r.output.find(row.says), std::string::npos) << row.args << "\n" << r.output;
    // Exactly one newline: the message ends its line, and no usage text follows it.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << "one line: " << r.output;
    EXPECT_FALSE(fs::exists(dir)) << row.args;  // no save file, not even its folder
  }
}

TEST_F(RaceCommandLine, StoresTheModeAndLapsBeforeTheSceneStarts) {
  // One frame is enough, as the values are stored before the scene starts. A failure here stops
  // the test, since the next run would have nothing to read.
  ASSERT_EQ(
      test::runGame("--headless --scene GamePlay --mode 'Time Attack' --laps 4 --frames 1", dir)
          .status,
      0);
  // A second process, given no race options, so the values it prints come from the save and not
  // from its own command line. The name was never passed: "Guest" is there without it.
  const test::RunResult r =
      test::runGame("--headless --automation", dir,
                    "{\"cmd\":\"store.get\",\"key\":\"ModeSel\",\"kind\":\"string\"}\n"
                    "{\"cmd\":\"store.get\",\"key\":\"Laps\",\"kind\":\"int\"}\n"
                    "{\"cmd\":\"store.get\",\"key\":\"playerNamee\",\"kind\":\"string\"}\n");
  EXPECT_NE(r.output.find("\"value\":\"Time Attack\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\"value\":4"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\"value\":\"Guest\""), std::string::npos) << r.output;
}

// Without --laps a race still starts with its laps written, as the set-up screen opens
// them (one, five in "Time Attack"); laps stored by an earlier race are kept. Unwritten,
// the lap display showed 1/0 and a Test Ride never ended.
TEST_F(RaceCommandLine, WritesTheOpeningLapsWhenNoneAreStored) {
  struct Row {
    const char* first;   // run on a fresh save
    const char* second;  // then this one, on the same save
    int laps;            // stored after both
  };
  // The first two rows repeat a mode, so the opening laps must survive a second start. In the
  // third, the 4 stored by the Quick Race must win over the 5 that Time Attack would write on a
  // fresh save.
  const Row rows[] = {
      {"--mode 'Test Ride'", "--mode 'Test Ride'", 1},
      {"--mode 'Time Attack'", "--mode 'Time Attack'", 5},
      {"--mode 'Quick Race' --laps 4", "--mode 'Time Attack'", 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.first) + " then " + row.second);
    fs::remove_all(dir);
    const std::string start = "--headless --scene GamePlay --frames 1 ";
    ASSERT_EQ(test::runGame(start + row.first, dir).status, 0);
    ASSERT_EQ(test::runGame(start + row.second, dir).status, 0);
    const test::RunResult r =
        test::runGame("--headless --automation", dir,
                      "{\"cmd\":\"store.get\",\"key\":\"Laps\",\"kind\":\"int\"}\n");
    // The closing brace ends the number, so an expected 1 isn't met by a stored 10.
    EXPECT_NE(r.output.find("\"value\":" + std::to_string(row.laps) + "}"), std::string::npos)
        << r.output;
  }
}

// --track stores "Tracks" and starts its race scene; --scene, when given, wins. A Test
// Ride given no --opponents rides alone; no difficulty ever chosen is "Easy".
TEST_F(RaceCommandLine, StoresTheFieldDifficultyAndTrackAndStartsTheTracksScene) {
  struct Row {
    const char* args;
    const char* scene;
    int opponents;
    const char* difficulty;
    const char* track;
  };
  // Track Five alone starts "GamePlay 4". In the second row Three is still stored, though --scene
  // starts "GamePlay" instead. The third gives neither opponents nor difficulty and expects 0 and
  // "Easy".
  const Row rows[] = {
      {"--mode KnockOut --opponents 11 --difficulty Hard --track Five", "GamePlay 4", 11, "Hard",
       "Five"},
      {"--mode 'Quick Race' --opponents 1 --difficulty Easy --track Three --scene GamePlay",
       "GamePlay", 1, "Easy", "Three"},
      {"--mode 'Test Ride' --track Second", "GamePlay 1", 0, "Easy", "Second"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args);
    fs::remove_all(dir);
    // Race options and script go to the same process here, so "state" names the scene those
    // options started.
    const test::RunResult r =
        test::runGame(std::string("--headless --automation ") + row.args, dir,
                      "{\"cmd\":\"state\"}\n"
                      "{\"cmd\":\"store.get\",\"key\":\"Opponents\",\"kind\":\"int\"}\n"
                      "{\"cmd\":\"store.get\",\"key\":\"DifficultySel\",\"kind\":\"string\"}\n"
                      "{\"cmd\":\"store.get\",\"key\":\"Tracks\",\"kind\":\"string\"}\n");
    // The closing quote matters: without it "GamePlay" would also match "GamePlay 4".
    EXPECT_NE(r.output.find("\"scene\":\"" + std::string(row.scene) + "\""), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("\"value\":" + std::to_string(row.opponents)), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("\"value\":\"" + std::string(row.difficulty) + "\""), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("\"value\":\"" + std::string(row.track) + "\""), std::string::npos)
        << r.output;
  }
}

}  // namespace
