/*
 * Turns the JSON text of a track file into a checked TrackData. readTrack walks the top-level
 * sections, one function to each, and every function fills its part of the same TrackData, with
 * the struct's own default values serving as fallbacks for most optional keys. Limits on single
 * values are enforced here while reading; rules that need several values or the shape of the
 * course are left to checkTrack, which parseTrackData runs once the reading is done. Failures
 * leave through JsonReader::fail or checkTrack, and callers see them as TrackError.
 */
#include "content/tracks/track_loader.h"

#include <sstream>

#include "content/files/json_reader.h"
#include "content/tracks/track_error.h"
#include "content/tracks/track_rules.h"

namespace content {
namespace {

void requireRange(const JsonReader& r, const std::string& key, float v, float lo, float hi) {
  // Written as a negated "inside" test so that NaN, which fails every comparison, is refused as
  // well.
  if (!(v >= lo && v <= hi)) {
    std::ostringstream s;
    s << "must be between " << lo << " and " << hi << " (is " << v << ")";
    r.fail(key, s.str());
  }
}

// The fallback goes through the same check as a given value, so a default in track_data.h must lie
// inside the range passed here.
float rangedNumber(const JsonReader& r, const std::string& key, float fallback, float lo,
                   float hi) {
  const float v = r.number(key, fallback);
  requireRange(r, key, v, lo, hi);
  return v;
}

std::vector<ControlPoint> readPoints(const JsonReader& course) {
  // Tested by hand so that an absent list is reported as missing; how many points a course needs
  // is checked later, in checkPoints.
  if (!course.has("points")) course.fail("points", "missing");
  std::vector<ControlPoint> points;
  course.array("points", [&](const JsonReader& p) {
    ControlPoint c{p.number("x"), p.number("z"), p.number("width")};
    if (c.width <= 0.f) p.fail("width", "must be positive");
    points.push_back(c);
  });
  return points;
}

CourseSpot readSpot(const JsonReader& r) {
  CourseSpot spot;
  // The two has() results are equal when both keys are given or neither is, and both cases are
  // refused: exactly one must name the place.
  if (r.has("at") == r.has("distance")) {
    r.fail("at", "give the place along the course as \"at\" (lap fraction) or \"distance\"");
  }
  if (r.has("at")) {
    spot.along = rangedNumber(r, "at", 0.f, 0.f, 1.f);
  } else {
    // CourseSpot starts out as a lap fraction, so only the metres branch has to change the flag. A
    // distance has no upper limit here because the lap's length is not known yet; checkRamps
    // compares it for ramps.
    spot.fraction = false;
    spot.along = r.number("distance");
    if (spot.along < 0.f) r.fail("distance", "must not be negative");
  }
  spot.offset = r.number("offset", 0.f);
  return spot;
}

Side readSide(const JsonReader& r) {
  const std::string side = r.text("side", "both");
  if (side == "left") return Side::kLeft;
  if (side == "right") return Side::kRight;
  if (side != "both") r.fail("side", "expected \"left\", \"right\" or \"both\"");
  return Side::kBoth;
}

PlacementRow readRow(const JsonReader& r) {
  PlacementRow row;
  row.spacing = rangedNumber(r, "spacing", row.spacing, 2.f, 1000.f);
  row.edge = r.number("edge", row.edge);
  row.side = readSide(r);
  // No order is asked of "from" and "to": a row from 0.9 to 0.1 is valid and wraps past the start
  // line.
  row.from = rangedNumber(r, "from", row.from, 0.f, 1.f);
  row.to = rangedNumber(r, "to", row.to, 0.f, 1.f);
  row.jitter = rangedNumber(r, "jitter", row.jitter, 0.f, 50.f);
  return row;
}

// Takes either one number or a pair. A plain 1.5 sets both ends to 1.5, so the size does not vary;
// [0.8, 1.2] gives a range. Without the key the entry keeps its 1 to 1.
void readScale(const JsonReader& r, PlacementData& entry) {
  if (!r.has("scale")) return;
  const nlohmann::json& v = r.raw("scale");
  if (v.is_number()) {
    entry.scaleMin = entry.scaleMax = v.get<float>();
  } else if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
    entry.scaleMin = v[0].get<float>();
    entry.scaleMax = v[1].get<float>();
  } else {
    r.fail("scale", "expected a number or [min, max]");
  }
  // Also refuses a reversed pair such as [1.2, 0.8], a zero or negative size, and any maximum of
  // 100 or more.
  if (!(entry.scaleMin > 0.f && entry.scaleMax >= entry.scaleMin && entry.scaleMax < 100.f)) {
    r.fail("scale", "must be positive, with min no larger than max");
  }
}

PlacementData readPlacement(const JsonReader& r, const std::string& defaultType) {
  PlacementData entry;
  // With an empty defaultType the type is read without a fallback. readTrack passes a default for
  // buoys and rocks and none for scenery, where no one type would be the obvious choice.
  entry.type = defaultType.empty() ? r.text("type") : r.text("type", defaultType);
  // checkObstacles later looks the type up and uses the result without a null test, so an unknown
  // name has to be stopped here.
  if (!isKnownPlacementType(entry.type)) r.fail("type", "unknown type \"" + entry.type + "\"");
  // The three ways to place an entry are tried in this order and just one is filled in: a row
  // first, then a world point if either x or z is given, and otherwise a spot along the course.
  if (const auto row = r.object("row")) {
    entry.row = readRow(*row);
    row->finish();
  } else if (r.has("x") || r.has("z")) {
    entry.point = engine::Vec2(r.number("x"), r.number("z"));
  } else {
    entry.spot = readSpot(r);
  }
  entry.yaw = r.number("yaw", 0.f);
  readScale(r, entry);
  return entry;
}

std::vector<PlacementData> readPlacements(const JsonReader& r, const std::string& key,
                                          const std::string& defaultType) {
  std::vector<PlacementData> out;
  r.array(key, [&](const JsonReader& item) { out.push_back(readPlacement(item, defaultType)); });
  return out;
}

void readCourse(const JsonReader& root, TrackData& t) {
  const auto course = root.object("course");
  // This section is required. The dereference on the next line relies on fail() not returning, as
  // do the similar lines for the other required sections.
  if (!course) root.fail("course", "missing");
  t.points = readPoints(*course);
  t.navMargin = rangedNumber(*course, "navMargin", t.navMargin, 0.f, 10.f);
  course->finish();
}

void readWaypoints(const JsonReader& root, TrackData& t) {
  const auto w = root.object("waypoints");
  if (!w) root.fail("waypoints", "missing");
  t.waypoints.count = w->integer("count", 0);
  t.waypoints.spacing = w->number("spacing", 0.f);
  // Equal results mean both are positive or neither is, and both are refused. A count of 60 alone
  // passes, as does a spacing of 25 alone; the two together do not.
  if ((t.waypoints.count > 0) == (t.waypoints.spacing > 0.f)) {
    w->fail("spacing", "give either a positive \"count\" or a positive \"spacing\"");
  }
  t.waypoints.turnRadius = rangedNumber(*w, "turnRadius", t.waypoints.turnRadius, 1.f, 10000.f);
  w->finish();
}

// Absent, the water is flat; given, the riders leave wakes unless "wake" says 0.
SwellData readSwell(const JsonReader& water) {
  SwellData s;
  const auto w = water.object("swell");
  if (!w) return s;
  s.amplitude = rangedNumber(*w, "amplitude", s.amplitude, 0.f, 1.5f);
  s.wavelength = rangedNumber(*w, "wavelength", s.wavelength, 1.f, 200.f);
  s.direction = rangedNumber(*w, "direction", s.direction, -360.f, 360.f);
  s.speed = rangedNumber(*w, "speed", s.speed, 0.f, 30.f);
  // The fallback is 0.15 rather than the struct's 0. An empty "swell" object therefore gives no
  // waves but still a wake, and flat() is false for it.
  s.wake = rangedNumber(*w, "wake", 0.15f, 0.f, 1.f);
  w->finish();
  return s;
}

void readWater(const JsonReader& root, TrackData& t) {
  const auto w = root.object("water");
  if (!w) root.fail("water", "missing");
  WaterData& s = t.water;
  s.level = w->number("level");
  s.depth = rangedNumber(*w, "depth", s.depth, 0.5f, 50.f);
  s.margin = rangedNumber(*w, "margin", s.margin, 2.f, 60.f);
  s.cellSize = rangedNumber(*w, "cellSize", s.cellSize, 0.5f, 10.f);
  s.deep = w->colour("deep", s.deep);
  s.shallow = w->colour("shallow", s.shallow);
  w->array("open", [&](const JsonReader& o) {
    const float radius = o.number("radius");
    // The radius has no default, so it is read first and then checked, unlike the values that go
    // through rangedNumber.
    requireRange(o, "radius", radius, 20.f, 2000.f);
    s.open.push_back({o.number("x"), o.number("z"), radius});
  });
  s.swell = readSwell(*w);
  w->finish();
}

void readBanks(const JsonReader& root, TrackData& t) {
  const auto b = root.object("banks");
  if (!b) root.fail("banks", "missing");
  BankData& s = t.banks;
  s.style = b->text("style", s.style);
  if (!isKnownBankStyle(s.style)) b->fail("style", "unknown style \"" + s.style + "\"");
  s.height = rangedNumber(*b, "height", s.height, 0.5f, 80.f);
  s.slope = rangedNumber(*b, "slope", s.slope, 0.5f, 200.f);
  // This range is only the outer limit: checkTrack also refuses shallows wider than water.margin,
  // which a single section cannot see.
  s.shallows = rangedNumber(*b, "shallows", s.shallows, 0.5f, 60.f);
  s.hills = rangedNumber(*b, "hills", s.hills, 0.f, 200.f);
  s.hillDistance = rangedNumber(*b, "hillDistance", s.hillDistance, 1.f, 1000.f);
  s.roughness = rangedNumber(*b, "roughness", s.roughness, 0.f, 20.f);
  s.extent = rangedNumber(*b, "extent", s.extent, 10.f, 1000.f);
  s.cellSize = rangedNumber(*b, "cellSize", s.cellSize, 1.f, 20.f);
  b->finish();
}

void readGrid(const JsonReader& root, TrackData& t) {
  const auto g = root.object("grid");
  // The section is optional: without it the track keeps the GridData defaults, four columns among
  // them.
  if (!g) return;
  GridData& s = t.grid;
  s.columns = g->integer("columns", s.columns);
  // At least one column is needed because checkGrid divides the slot number by this value; more
  // columns than slots would leave part of the front row empty.
  if (s.columns < 1 || s.columns > kGridSlots) g->fail("columns", "must be 1 to 12");
  s.slotSpacing = rangedNumber(*g, "slotSpacing", s.slotSpacing, 3.f, 20.f);
  s.rowSpacing = rangedNumber(*g, "rowSpacing", s.rowSpacing, 4.f, 30.f);
  s.setback = rangedNumber(*g, "setback", s.setback, 2.f, 50.f);
  s.stagger = rangedNumber(*g, "stagger", s.stagger, -10.f, 10.f);
  g->finish();
}

void readRamps(const JsonReader& root, TrackData& t) {
  root.array("ramps", [&](const JsonReader& r) {
    RampData ramp;
    // Whether the ramp fits the course, clears the start and keeps away from other ramps depends
    // on the centre line, so checkRamps decides that later.
    ramp.spot = readSpot(r);
    ramp.length = rangedNumber(r, "length", ramp.length, 2.f, 40.f);
    ramp.width = rangedNumber(r, "width", ramp.width, 1.f, 20.f);
    ramp.height = rangedNumber(r, "height", ramp.height, 0.2f, 6.f);
    t.ramps.push_back(ramp);
  });
}

void readEnvironment(const JsonReader& root, TrackData& t) {
  const auto e = root.object("environment");
  if (!e) return;
  Environment& env = t.environment;
  env.timeOfDay = e->text("timeOfDay", env.timeOfDay);
  if (env.timeOfDay != "day" && env.timeOfDay != "dusk" && env.timeOfDay != "night") {
    e->fail("timeOfDay", "expected \"day\", \"dusk\" or \"night\"");
  }
  env.skyTop = e->colour("skyTop", env.skyTop);
  env.skyHorizon = e->colour("skyHorizon", env.skyHorizon);
  env.fogColour = e->colour("fogColour", env.fogColour);
  env.fogStart = rangedNumber(*e, "fogStart", env.fogStart, 0.f, 100000.f);
  // The lower limit is the fogStart just read, so the order of these two lines matters. A file
  // that sets fogStart to 900 and leaves fogEnd out is refused, because the default 800 lies below
  // it.
  env.fogEnd = rangedNumber(*e, "fogEnd", env.fogEnd, env.fogStart, 100000.f);
  env.ambient = e->colour("ambient", env.ambient);
  if (const auto sun = e->object("sun")) {
    env.sun.yaw = sun->number("yaw", env.sun.yaw);
    env.sun.elevation = rangedNumber(*sun, "elevation", env.sun.elevation, -90.f, 90.f);
    env.sun.colour = sun->colour("colour", env.sun.colour);
    env.sun.intensity = rangedNumber(*sun, "intensity", env.sun.intensity, 0.f, 10.f);
    sun->finish();
  }
  e->finish();
}

void readTuning(const JsonReader& root, TrackData& t) {
  const auto u = root.object("tuning");
  if (!u) return;
  TrackTuning& s = t.tuning;
  s.waterFriction = rangedNumber(*u, "waterFriction", s.waterFriction, 0.f, 10.f);
  s.grassFriction = rangedNumber(*u, "grassFriction", s.grassFriction, 0.f, 10.f);
  s.rampFriction = rangedNumber(*u, "rampFriction", s.rampFriction, 0.f, 10.f);
  s.opponentLane = rangedNumber(*u, "opponentLane", s.opponentLane, 0.f, 10.f);
  u->finish();
}

TrackData readTrack(const nlohmann::json& json, const std::string& label) {
  const JsonReader root(json, label, "");
  TrackData t;
  // checkTrack's messages begin with this label, so it has to be set before the track is handed
  // over.
  t.source = label;
  t.name = root.text("name");
  if (t.name.empty()) root.fail("name", "must not be empty");
  t.scene = root.text("scene");
  if (t.scene.empty()) root.fail("scene", "must not be empty");
  t.description = root.text("description", "");
  t.laps = root.integer("laps", 0);
  if (t.laps < 0 || t.laps > 10) root.fail("laps", "must be 0 (none) to 10");
  readCourse(root, t);
  readWaypoints(root, t);
  readWater(root, t);
  readBanks(root, t);
  readGrid(root, t);
  readRamps(root, t);
  t.buoys = readPlacements(root, "buoys", "buoy_yellow");
  t.rocks = readPlacements(root, "rocks", "rock");
  t.scenery = readPlacements(root, "scenery", "");
  readEnvironment(root, t);
  readTuning(root, t);
  root.finish();
  return t;
}

}  // namespace

TrackData parseTrackData(std::string_view text, const std::string& label) {
  // readAs covers only the parsing and reading, whose errors come from the general file readers.
  // checkTrack throws TrackError itself and needs no conversion.
  TrackData track = readAs<TrackError>([&] { return readTrack(parseJson(text, label), label); });
  checkTrack(track);
  return track;
}

TrackData loadTrackData(const std::filesystem::path& path) {
  const std::string label = path.string();
  // Only the file read is wrapped here, since parseTrackData converts its own errors.
  return parseTrackData(readAs<TrackError>([&] { return readTextFile(path, label); }), label);
}

}  // namespace content
