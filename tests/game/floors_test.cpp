// The game's libraries stand on floors: a folder of game/ includes only from the floors
// below it (and the one sideways look noted below), so no two subsystems name each other.
// A new include that reaches up, or a new folder without a floor, fails here first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Every folder of game/ with its floor; docs/architecture.md says why each stands where.
const std::map<std::string, int> kFloors = {
    {"facts", 0},  // shared names and tables
    {"state", 1},  // the saved game
    {"craft", 2},
    {"tracking", 2},
    {"host", 2},          // the subsystems the race runs on
    {"flow", 2},          // which scene follows which
    {"classic", 2},       // the sensor-ranked racing kit, reading no other subsystem
    {"race", 3},          // the race flow and its results
    {"second_rider", 3},  // the second rider controller and its waypoint tracker
    {"opponents", 4},
    {"frontend", 4},
    {"autopilot", 4},
    {"garage", 4},
    {"second_race", 5},       // the classic rides' race: the second rider against the riders
    {"second_autopilot", 5},  // the second rider's autopilot, on the main one's course line
};

// Within a floor: the lap tracker reads the craft's crash and clips, never the other way.
const std::set<std::pair<std::string, std::string>> kSideways = {{"tracking", "craft"}};

bool mayInclude(const std::string& from, const std::string& to) {
  return from == to || kFloors.at(to) < kFloors.at(from) || kSideways.count({from, to}) > 0;
}

TEST(GameFloors, EveryIncludeOfAnotherGameFolderReachesDown) {
  const fs::path game = fs::path(SPINDRIFT_SOURCE_DIR) / "game";
  const std::string prefix = "#include \"game/";
  std::string wrong;
  int includes = 0;
  for (const fs::directory_entry& folder : fs::directory_iterator(game)) {
    if (!folder.is_directory()) continue;
    const std::string from = folder.path().filename().string();
    if (!kFloors.count(from)) {
      wrong += "game/" + from + " has no floor\n";
      continue;
    }
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
      const std::string ext = file.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      std::ifstream in(file.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        if (line.rfind(prefix, 0) != 0) continue;
        ++includes;
        const std::string to =
            line.substr(prefix.size(), line.find('/', prefix.size()) - prefix.size());
        if (!kFloors.count(to) || !mayInclude(from, to))
          wrong += fs::relative(file.path(), game.parent_path()).string() + ":" +
                   std::to_string(number) + ": " + line + "\n";
      }
    }
  }
  EXPECT_GT(includes, 0) << "no game include found under " << game;
  EXPECT_EQ(wrong, "");
}

}  // namespace
