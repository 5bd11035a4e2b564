// Track files: the catalogue's five load and build, bad files fail with a message naming
// the file and the problem, and turn names follow the way a hand-made course bends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "content/tracks/data_dir.h"
#include "content/tracks/track_error.h"
#include "content/tracks/track_layout.h"
#include "content/tracks/track_loader.h"

namespace content {
namespace {

// A square course with cut corners, 200 m across; clockwise seen from above.
const char* kSquarePoints = R"([
  {"x": -100, "z": 0, "width": 30}, {"x": -100, "z": 65, "width": 24},
  {"x": -65, "z": 100, "width": 24}, {"x": 65, "z": 100, "width": 24},
  {"x": 100, "z": 65, "width": 24}, {"x": 100, "z": -65, "width": 24},
  {"x": 65, "z": -100, "width": 24}, {"x": -65, "z": -100, "width": 24},
  {"x": -100, "z": -65, "width": 24}])";

// The extra text goes in just before the closing brace, so it must be empty or begin with a comma,
// as in `, "laps": "three"`. Several cases also search the result for `"level": 0}` or `"spacing":
// 10`, so those pieces must keep their exact form.
std::string fixture(const std::string& points = kSquarePoints, const std::string& extra = "") {
  return R"({"name": "Square", "scene": "GamePlay", "course": {"points": )" + points +
         R"(}, "waypoints": {"spacing": 10, "turnRadius": 60},
         "water": {"level": 0}, "banks": {"style": "grass"})" +
         extra + "}";
}

std::string mirrored(const std::string& points) {
  // x -> -x turns the clockwise square anticlockwise, keeping the order of the points.
  nlohmann::json json = nlohmann::json::parse(points);
  // Only the sign of x changes. Widths and distances between points stay the same, which lets the
  // turn test compare the two courses count for count.
  for (auto& p : json) p["x"] = -p["x"].get<float>();
  return json.dump();
}

// Changes the first occurrence only, and throws std::out_of_range if there is none. In the narrow
// course case the first point is 30 wide, so the first `"width": 24` belongs to the second point,
// and the message names points[1].
std::string replaced(std::string s, const std::string& from, const std::string& to) {
  return s.replace(s.find(from), from.size(), to);
}

// Only parses, without building the layout, so every problem listed in the cases has to be found
// by parseTrackData itself. An empty result means the text was accepted.
std::string errorOf(const std::string& text, const std::string& label = "fixture.json") {
  try {
    parseTrackData(text, label);
  } catch (const TrackError& e) {
    return e.what();
  }
  return "";
}

TEST(TrackData, EveryCatalogueTrackLoadsAndBuildsUnderItsNameAndScene) {
  for (const game::Track& entry : trackCatalogue()) {
    SCOPED_TRACE(entry.name);
    const TrackData byName = loadTrack(entry.name);
    EXPECT_EQ(byName.name, entry.name);
    EXPECT_EQ(byName.scene, entry.scene);
    // A track can be asked for by its scene as well as by its name, and both must lead to the same
    // file.
    EXPECT_EQ(loadTrack(entry.scene).name, entry.name);
    EXPECT_NO_THROW(buildTrack(byName));
  }
  EXPECT_THROW(loadTrack("Sixth"), TrackError);
}

TEST(TrackData, BadFilesNameTheFileAndTheProblem) {
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  // The messages are fragments, searched for within the whole error. Where a text has more than
  // one fault, the case also fixes which one must be mentioned: the negative width course has a
  // single point, too few for a course, yet the width has to be named.
  const Case cases[] = {
      {"bad JSON", "{\"name\": \"Square\", ", "not valid JSON"},
      {"not an object", "[1, 2]", "must be a JSON object"},
      {"missing name", R"({"scene": "GamePlay"})", "name: missing"},
      {"missing course", R"({"name": "A", "scene": "GamePlay"})", "course: missing"},
      {"two points", fixture(R"([{"x": 0, "z": 0, "width": 30}, {"x": 100, "z": 0, "width": 24}])"),
       "at least 3 points (has 2)"},
      {"negative width", fixture(R"([{"x": 0, "z": 0, "width": -30}])"),
       "course.points[0].width: must be positive"},
      {"narrow course", fixture(replaced(kSquarePoints, "\"width\": 24", "\"width\": 18")),
       "course.points[1].width: must be 22 m"},
      {"number as text", fixture(kSquarePoints, R"(, "laps": "three")"),
       "laps: expected a whole number"},
      {"unknown field", fixture(kSquarePoints, R"(, "lpas": 3)"), "lpas: unknown field"},
      {"unknown type",
       fixture(kSquarePoints, R"(, "scenery": [{"type": "castle", "x": 0, "z": 0}])"),
       "scenery[0].type: unknown type \"castle\""},
      {"too few waypoints", replaced(fixture(), "\"spacing\": 10", "\"count\": 50"),
       "gets 50 waypoints; it needs more than 50"},
      {"ramp on the grid", fixture(kSquarePoints, R"(, "ramps": [{"at": 0.98}])"),
       "ramps[0]: lies on the start grid"},
      {"ramp off the water", fixture(kSquarePoints, R"(, "ramps": [{"at": 0.5, "offset": 11}])"),
       "ramps[0]: reaches past the course edge"},
      {"rock on the racing line",
       fixture(kSquarePoints, R"(, "rocks": [{"at": 0.4, "offset": 2}])"), "rocks: a rock"},
      {"open water inside the loop",
       replaced(fixture(), R"("level": 0})",
                R"("level": 0, "open": [{"x": 0, "z": 0, "radius": 95}]})"),
       "water.open[0]: touches the course all the way round"},
      {"swell too high",
       replaced(fixture(), R"("level": 0})", R"("level": 0, "swell": {"amplitude": 3}})"),
       "water.swell.amplitude: must be between 0 and 1.5"},
      {"swell typo",
       replaced(fixture(), R"("level": 0})",
                R"("level": 0, "swell": {"amplitude": 0.1, "wavelenght": 9}})"),
       "water.swell.wavelenght: unknown field"},
      {"turn too tight",
       fixture(R"([{"x": -100, "z": 0, "width": 30}, {"x": -100, "z": 200, "width": 24},
                  {"x": -80, "z": 210, "width": 24}, {"x": -60, "z": 200, "width": 24},
                  {"x": -60, "z": 0, "width": 24}, {"x": -80, "z": -200, "width": 24}])"),
       "too tight"},
  };
  // Between the river's two channels a basin would join them.
  std::ifstream river(trackFilePath("second.json"));
  const std::string riverText((std::istreambuf_iterator<char>(river)), {});
  // This edits the shipped river file, so it depends on that exact "shallow" colour being there.
  // If the colour in second.json changes, replaced throws here, before any case has run.
  const std::string joined =
      replaced(riverText, R"("shallow": "#4f8f6a")",
               R"("shallow": "#4f8f6a", "open": [{"x": 0, "z": 0, "radius": 40}])");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string message = errorOf(c.text);
    // Two separate searches, so the file's label and the problem are both required while the
    // wording between them stays free.
    EXPECT_NE(message.find("fixture.json: "), std::string::npos) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
  EXPECT_NE(errorOf(joined).find("water.open[0]: touches the course in 2 places"),
            std::string::npos)
      << errorOf(joined);
  // The unedited river and fixture must parse, which shows that the errors above come from the
  // edits and not from the texts they start from.
  EXPECT_EQ(errorOf(riverText), "");
  EXPECT_EQ(errorOf(fixture()), "");
}

// No swell is flat water with no wakes; a swell brings the riders' wakes unless it says 0.
TEST(TrackData, TheSwellIsFlatUnlessGivenAndBringsWakes) {
  // The argument takes the place of `"level": 0}`, so it has to bring its own level and the brace
  // that closes the water object.
  const auto swellOf = [](const std::string& water) {
    return parseTrackData(replaced(fixture(), R"("level": 0})", water), "fixture.json").water.swell;
  };
  EXPECT_TRUE(swellOf(R"("level": 0})").flat());
  const SwellData s = swellOf(R"("level": 0, "swell": {"amplitude": 0.2, "wavelength": 40}})");
  EXPECT_FLOAT_EQ(s.amplitude, 0.2f);
  EXPECT_FLOAT_EQ(s.wavelength, 40.f);
  // The text gives no wake, so this value is the one the parser fills in.
  EXPECT_GT(s.wake, 0.f);
  // Both are set to 0 here, the amplitude and the wake.
  EXPECT_TRUE(swellOf(R"("level": 0, "swell": {"amplitude": 0, "wake": 0}})").flat());
  for (const game::Track& entry : trackCatalogue()) {
    SCOPED_TRACE(entry.name);
    EXPECT_GT(loadTrack(entry.name).water.swell.amplitude, 0.f) << "every track's water moves";
  }
}

TEST(TrackData, FilesAreReadFromDiskAndOnlyFromTheDataFolderByName) {
  const auto dir = std::filesystem::temp_directory_path() / "spindrift_track_data_test";
  // The same folders as under the real data folder, so that a track can be found here once the
  // variable points to it.
  std::filesystem::create_directories(dir / "tracks" / "data");
  std::ofstream(dir / "broken.json") << "{";
  try {
    loadTrackData(dir / "broken.json");
    // Without this, a load that returned normally would skip the catch block and the test would
    // pass.
    FAIL() << "a broken file loaded";
  } catch (const TrackError& e) {
    EXPECT_NE(std::string(e.what()).find("broken.json: not valid JSON"), std::string::npos);
  }
  EXPECT_THROW(loadTrackData(dir / "absent.json"), TrackError);

  // Only a bare file name is accepted. Even "data/first.json", which doesn't climb out of the
  // folder, is refused, as is an empty name.
  for (const char* bad : {"../first.json", "/etc/passwd", "data/first.json", "..", ""}) {
    EXPECT_THROW(trackFilePath(bad), TrackError) << bad;
  }
  // The environment variable points the whole data folder elsewhere.
  std::ofstream(dir / "tracks" / "data" / "first.json") << fixture();
  // The planted first.json calls itself "Square", so that name coming back for "First" proves
  // which folder was read.
  setenv("SPINDRIFT_DATA_DIR", dir.c_str(), 1);
  EXPECT_EQ(dataDir(), dir);
  EXPECT_EQ(loadTrack("First").name, "Square");
  unsetenv("SPINDRIFT_DATA_DIR");
  // The real track is back as soon as the variable is gone, so neither the folder nor the loaded
  // track may be remembered from the call before.
  EXPECT_EQ(loadTrack("First").name, "First");
  std::filesystem::remove_all(dir);
}

// Counts of turn names in the middle of the lap.
struct TurnCounts {
  int left = 0, right = 0, straight = 0;
};

TurnCounts turnsOf(const std::string& text) {
  TurnCounts n;
  const TrackLayout t = buildTrack(parseTrackData(text, "square.json"));
  EXPECT_EQ(t.waypoints.front().name, "WaypointStart");
  EXPECT_EQ(t.waypoints.back().name, "WaypointEnd");
  // The first and last waypoints have names of their own, checked above, so the count runs from
  // the second to the last but one.
  for (std::size_t i = 1; i + 1 < t.waypoints.size(); ++i) {
    const std::string& name = t.waypoints[i].name;
    // Each comparison adds 0 or 1. A waypoint with some other name is counted nowhere.
    n.left += name == "left_turn";
    n.right += name == "right_turn";
    n.straight += name == "Waypoint";
  }
  return n;
}

TEST(TrackData, AClockwiseCourseTurnsRightAndItsMirrorTurnsLeft) {
  const TurnCounts clockwise = turnsOf(fixture());
  EXPECT_EQ(clockwise.left, 0);
  EXPECT_GE(clockwise.right, 8);  // four corners, two or more waypoints each
  EXPECT_GE(clockwise.straight, 20);

  const TurnCounts anticlockwise = turnsOf(fixture(mirrored(kSquarePoints)));
  EXPECT_EQ(anticlockwise.right, 0);
  // The mirror has the same lengths and the same point order, so the waypoints should fall in the
  // same places with only the side swapped. That is why these are exact comparisons, while the
  // clockwise counts are only lower bounds.
  EXPECT_EQ(anticlockwise.left, clockwise.right);
  EXPECT_EQ(anticlockwise.straight, clockwise.straight);
}

}  // namespace
}  // namespace content
