// A race track as its data file describes it: the centre line, water, banks, waypoints,
// ramps, placements, environment and tuning. loadTrackData() fills it from JSON;
// buildTrack() turns it into geometry. The file format is documented in docs/tracks.md.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace content {

// One control point of the closed centre line, in metres, with the course width there.
struct ControlPoint {
  float x = 0.f;
  float z = 0.f;
  float width = 0.f;
};

// A spot given relative to the course: a position along it and a sideways offset.
struct CourseSpot {
  float along = 0.f;     // a fraction of the lap (fraction = true) or metres from the start line
  bool fraction = true;  //
  float offset = 0.f;    // metres to the right of the centre line; negative is left
};

enum class Side { kLeft, kRight, kBoth };

// A row of placements along the course edges.
struct PlacementRow {
  float spacing = 20.f;  // metres between placements along the course
  float edge = 0.f;      // metres outward from the course edge (negative: inside the course)
  Side side = Side::kBoth;
  float from = 0.f;  // lap fractions the row runs over; from > to wraps past the start
  float to = 1.f;
  float jitter = 0.f;  // metres of random shift along and outward
};

// One entry of "buoys", "rocks" or "scenery": a single placement or a row of them.
struct PlacementData {
  std::string type;
  std::optional<PlacementRow> row;
  std::optional<CourseSpot> spot;     // single placement relative to the course
  std::optional<engine::Vec2> point;  // single placement at world x, z
  float yaw = 0.f;  // degrees; relative to the course direction except for world points
  float scaleMin = 1.f;
  float scaleMax = 1.f;
};

struct RampData {
  CourseSpot spot;  // centre of the ramp's foot
  float length = 10.f;
  float width = 6.f;
  float height = 1.5f;
};

struct WaypointData {
  int count = 0;             // number of waypoints, or 0 to use spacing
  float spacing = 0.f;       // metres between waypoints when count is 0
  float turnRadius = 100.f;  // a waypoint where the course bends tighter than this is a turn
};

// Open water beside the course: a round basin whose shore stands `radius` from its centre.
// It may touch one stretch of the course only, so it never opens a short cut.
struct OpenWater {
  float x = 0.f;
  float z = 0.f;
  float radius = 0.f;
};

// The water's movement: the swell's main wave (the engine adds three smaller ones) and
// the height of a fresh wake behind a rider at full speed. Both 0: flat water.
struct SwellData {
  float amplitude = 0.f;   // metres
  float wavelength = 9.f;  // metres crest to crest
  float direction = 35.f;  // heading the crests travel, degrees clockwise from +z
  float speed = 0.f;       // crest speed, metres a second; 0 = that of deep water
  float wake = 0.f;        // metres

  bool flat() const { return amplitude == 0.f && wake == 0.f; }
};

struct WaterData {
  float level = 0.f;      // world height of the surface
  float depth = 3.f;      // lake bed depth under the course
  float margin = 9.f;     // open water beyond the course edge before the shore
  float cellSize = 2.5f;  // ribbon cell size over the course
  engine::Vec3 deep{0.03f, 0.2f, 0.3f};
  engine::Vec3 shallow{0.1f, 0.5f, 0.5f};
  std::vector<OpenWater> open;  // basins beyond the course, meshed coarser
  SwellData swell;
};

struct BankData {
  std::string style = "grass";  // beach, grass, quay, cliff: colours and texture of the ground
  float height = 3.f;           // rise of the bank above the water
  float slope = 10.f;           // metres over which the bank rises from the shore
  float shallows = 5.f;         // metres over which the bed rises to the shore, inside the margin
  float hills = 6.f;            // extra height the land gains further out
  float hillDistance = 60.f;
  float roughness = 1.f;  // metres of noise on the land
  float extent = 90.f;    // land beyond the course's bounding box
  float cellSize = 6.f;   // ground grid cell near the course; twice that far away
};

struct GridData {
  int columns = 4;
  float slotSpacing = 6.f;  // metres between slots side by side
  float rowSpacing = 8.f;   // metres between rows
  float setback = 17.f;     // metres from the start line back to the first row
  float stagger = 0.f;      // sideways shift of every other row
};

struct SunData {
  float yaw = 30.f;        // heading the light comes from, degrees clockwise from +z
  float elevation = 50.f;  // degrees above the horizon
  engine::Vec3 colour{1.f, 0.96f, 0.88f};
  float intensity = 1.f;
};

struct Environment {
  std::string timeOfDay = "day";  // day, dusk or night
  engine::Vec3 skyTop{0.25f, 0.5f, 0.85f};
  engine::Vec3 skyHorizon{0.75f, 0.87f, 0.95f};
  engine::Vec3 fogColour{0.75f, 0.85f, 0.92f};
  float fogStart = 150.f;
  float fogEnd = 800.f;
  SunData sun;
  engine::Vec3 ambient{0.4f, 0.45f, 0.5f};
};

// Values the scene builder reads when it wires physics and opponents.
struct TrackTuning {
  float waterFriction = 0.6f;  // collider friction of the water surface
  float grassFriction = 0.9f;  // collider friction of the banks ("Grass")
  float rampFriction = 0.4f;
  float opponentLane = 3.f;  // sideways offset of an opponent's outer lanes, metres
};

struct TrackData {
  std::string name;   // "First" … "Five"
  std::string scene;  // "GamePlay", "GamePlay 1" …
  std::string description;
  std::string source;                // file it came from, for messages
  std::vector<ControlPoint> points;  // the start line sits on point 0; the course runs in order
  float navMargin = 3.f;             // the opponents' surface is the course less this each side
  int laps = 0;                      // default laps, 0 when the track has none
  WaypointData waypoints;
  WaterData water;
  BankData banks;
  GridData grid;
  std::vector<RampData> ramps;
  std::vector<PlacementData> buoys;
  std::vector<PlacementData> rocks;
  std::vector<PlacementData> scenery;
  Environment environment;
  TrackTuning tuning;
};

}  // namespace content
