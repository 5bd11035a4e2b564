// A missing or broken data file, as a player who edited or lost one would meet it: the run
// ends with status 1 and one line on stderr naming the file, in the window and headless,
// where a healthy run on the same data folder prints nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "run_game.h"

namespace {

namespace fs = std::filesystem;

// Each test spoils a file in a private copy of the game's data and then starts the real executable
// on that copy. SetUp fills the copy under a folder named by process id, run() points
// SPINDRIFT_DATA_DIR at it, and TearDown deletes it, so the source tree is never written to. The
// checks read the exit status and the output, in which stdout and stderr are joined.
struct DataFileTest : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("spindrift-data-" + std::to_string(::getpid()));
  fs::path data = root / "content";
  // Clearing first matters because a killed run never reaches TearDown and its process id can come
  // round again; fs::copy without an overwrite option fails on a file that already exists.
  void SetUp() override {
    fs::remove_all(root);
    const fs::path source = fs::path(SPINDRIFT_SOURCE_DIR) / "content";
    for (const char* folder : {"tracks/data", "data", "settings"}) {
      fs::create_directories(data / folder);
      fs::copy(source / folder, data / folder, fs::copy_options::recursive);
    }
  }
  void TearDown() override { fs::remove_all(root); }

  // A non-empty `environment` must end in a space, because the data folder's assignment is joined
  // straight onto it.
  test::RunResult run(const std::string& args, const std::string& environment = "") {
    return test::runGame(
        args, root / "save", "",
        environment + "SPINDRIFT_DATA_DIR=" + test::shellQuote(data.string()) + " ");
  }
};

// Counts newlines, so a last line without one adds nothing: "a\nb" gives 1.
long lines(const std::string& output) {
  return std::count(output.begin(), output.end(), '\n');
}

TEST_F(DataFileTest, AMissingOrBrokenFileEndsTheRunWithOneLineNamingIt) {
  struct Row {
    const char* file;      // under the data folder
    const char* contents;  // nullptr: the file is gone
    const char* args;
  };
  const Row rows[] = {
      {"tracks/data/first.json", nullptr, "--headless --scene GamePlay --frames 5"},
      {"tracks/data/five.json", "{", "--headless --mode 'Quick Race' --track Five --frames 5"},
      {"tracks/data/first.json", "[]", "--headless --mode 'Test Ride' --track First --autopilot"},
      {"data/craft.json", nullptr, "--headless --scene 'GamePlay 2' --frames 5"},
      {"data/craft.json", "{\"controlMode\": ", "--headless --scene GamePlay --frames 5"},
      {"data/race.json", nullptr, "--headless --scene 'GamePlay 1' --frames 5"},
      {"data/race.json", "{\"reward\": {}}", "--headless --mode KnockOut --track Four --frames 5"},
  };
  // Proves the untouched copy runs silently, so a later failure can be laid to the spoiled file.
  const auto healthy = run("--headless --scene GamePlay --frames 5");
  ASSERT_EQ(healthy.status, 0) << healthy.output;
  EXPECT_EQ(healthy.output, "") << "the copied data folder should be whole";
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.file) + " " + (row.contents ? row.contents : "(gone)"));
    const fs::path file = data / row.file;
    const fs::path kept = root / "kept";
    // Kept outside the data folder and put back after the checks, so each row spoils one file
    // only. The checks are EXPECT, not ASSERT, so that a failing row still reaches the restore.
    fs::copy_file(file, kept, fs::copy_options::overwrite_existing);
    if (row.contents)
      std::ofstream(file) << row.contents;
    else
      fs::remove(file);
    const auto r = run(row.args);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_EQ(lines(r.output), 1) << r.output;
    EXPECT_NE(r.output.find("error: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(file.filename().string()), std::string::npos) << r.output;
    fs::copy_file(kept, file, fs::copy_options::overwrite_existing);
  }
}

TEST_F(DataFileTest, TheWindowEndsOnAMissingTrackFileToo) {
  fs::remove(data / "tracks/data/first.json");
  const char* display = std::getenv("DISPLAY");
  const std::string driver = display && *display ? "" : "SDL_VIDEODRIVER=offscreen ";
  const auto r = run("--scene GamePlay --screenshot " + test::shellQuote((root / "x.png").string()),
                     driver + "ALSOFT_DRIVERS=null ");
  // Looked at before the status, since a machine that cannot open a window says nothing about the
  // missing track.
  if (r.output.find("no display") != std::string::npos ||
      r.output.find("renderer could not start") != std::string::npos)
    GTEST_SKIP() << "no window could open here: " << r.output;
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_EQ(lines(r.output), 1) << r.output;
  EXPECT_NE(r.output.find("first.json"), std::string::npos) << r.output;
  EXPECT_FALSE(fs::exists(root / "x.png"));
}

}  // namespace
