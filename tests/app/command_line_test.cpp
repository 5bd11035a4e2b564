// The executable's command line, run as a separate process the way a tester would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "run_game.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own save directory, named by process id and test name so that parallel runs
// don't share one. SetUp removes the directory but does not create it, which lets tests check that
// the game made none.
struct CommandLineTest : ::testing::Test {
  fs::path saveDir;
  void SetUp() override {
    saveDir = fs::temp_directory_path() /
              ("spindrift-cli-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(saveDir);
  }
  void TearDown() override { fs::remove_all(saveDir); }
};

TEST_F(CommandLineTest, HelpListsTheOptionsWithTheirRangesAndVocabularies) {
  const auto r = test::runGame("--help", saveDir);
  EXPECT_EQ(r.status, 0);
  for (const char* shown :
       {"--headless", "--scene", "--frames", "--save-dir", "--config-dir", "--seed", "--version",
        "INT in [1 - 10]", "INT in [0 - 11]", "INT in [320 - 16384]",
        "{Quick Race,Time Attack,ChampionShip,KnockOut,Test Ride}", "{Easy,Medium,Hard}",
        "{First,Second,Three,Four,Five}"})
    EXPECT_NE(r.output.find(shown), std::string::npos) << shown << "\n" << r.output;
}

TEST_F(CommandLineTest, VersionIsTheProjectsAndTouchesNothing) {
  const auto r = test::runGame("--version", saveDir);
  EXPECT_EQ(r.status, 0);
  // Compared whole, so even one extra line of logging on this path fails the test.
  EXPECT_EQ(r.output, "spindrift " SPINDRIFT_VERSION "\n");
  EXPECT_FALSE(fs::exists(saveDir));
}

TEST_F(CommandLineTest, HeadlessRunsARegisteredSceneAndExitsCleanly) {
  for (const char* scene : {"MainMenu", "GamePlay 4"}) {
    // The single quotes keep a scene name with a space as one argument. Both runs share saveDir,
    // so the second starts with whatever the first saved.
    const auto r =
        test::runGame("--headless --scene '" + std::string(scene) + "' --frames 30", saveDir);
    EXPECT_EQ(r.status, 0) << scene << ": " << r.output;
  }
  EXPECT_TRUE(fs::exists(saveDir / "save.db"));
}

TEST_F(CommandLineTest, UnknownSceneExitsWithStatus2ListingTheKnownOnesAndLeavesNoSave) {
  const auto r = test::runGame("--headless --scene 'GamePlay 9' --frames 1", saveDir);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.output.find("\"GamePlay 9\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\"MainMenu\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\"GamePlay 4\""), std::string::npos) << r.output;
  // Holds only if the scene name is refused before the save directory is created.
  EXPECT_FALSE(fs::exists(saveDir));
}

TEST_F(CommandLineTest, UsageErrorsExitWithStatus2) {
  // One value out of range, one unknown option and one value that is not a number.
  for (const char* args : {"--frames -1", "--no-such-option", "--frames lots"}) {
    const auto r = test::runGame(args, saveDir);
    EXPECT_EQ(r.status, 2) << args << ": " << r.output;
    // Exactly one newline is allowed, so a usage error must not print the full help.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << "one line: " << r.output;
  }
}

// The garbage line sits between valid commands to show that a bad line gets an error answer
// without ending the session or changing its exit status. The newlines are separate ordinary
// literals because \n inside a raw string would stay a backslash and an n.
TEST_F(CommandLineTest, AutomationSessionAnswersEachLineAndKeepsTheStore) {
  const std::string script =
      R"({"cmd":"store.set","key":"ModeSel","kind":"string","value":"Test Ride"})"
      "\n"
      "garbage\n"
      R"({"cmd":"load","scene":"GamePlay"})"
      "\n"
      R"({"cmd":"frames","n":10})"
      "\n"
      R"({"cmd":"state"})"
      "\n";
  const auto r = test::runGame("--headless --automation", saveDir, script);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find(R"("error":"not valid JSON")"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(R"("scene":"GamePlay")"), std::string::npos) << r.output;
  // The value written through the session is in the saved game afterwards.
  const auto again = test::runGame("--headless --automation", saveDir,
                                   R"({"cmd":"store.get","key":"ModeSel","kind":"string"})"
                                   "\n");
  EXPECT_NE(again.output.find(R"("value":"Test Ride")"), std::string::npos) << again.output;
}

}  // namespace
