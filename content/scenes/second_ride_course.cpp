#include "content/scenes/second_ride_course.h"

#include <cmath>
#include <string>

#include "content/scenes/race_track.h"
#include "content/tracks/centre_line.h"
#include "content/tracks/data_dir.h"
#include "content/tracks/track_layout.h"
#include "content/tracks/track_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "game/facts/object_names.h"
#include "game/facts/path_riders.h"

namespace content {
namespace {

using engine::Vec3;

// Turn markers: the heading change over the next stretch, in degrees.
constexpr int kMarkerLookAhead = 4;  // waypoints
constexpr float kSharpTurn = 28.f;
constexpr float kLightTurn = 12.f;
// The grid: two columns, rows this far apart, the front row this far behind the line.
constexpr float kGridFront = 10.f;
constexpr float kGridRow = 9.f;
constexpr float kGridLane = 3.f;

float wrapDegrees(float d) {
  while (d > 180.f) d -= 360.f;
  while (d < -180.f) d += 360.f;
  return d;
}

float headingOf(const Vec3& d) {
  return std::atan2(d.x, d.z) * 57.2957795f;
}

// The track's centre line, walked from the point nearest its finish line in even steps.
void resample(const TrackLayout& layout, Course& c) {
  std::vector<Vec3> line;
  for (const Waypoint& w : layout.waypoints) line.push_back({w.position.x, c.water, w.position.z});
  const int n = static_cast<int>(line.size());
  std::vector<float> at(n + 1, 0.f);
  for (int i = 0; i < n; ++i) at[i + 1] = at[i] + glm::distance(line[i], line[(i + 1) % n]);
  const float length = at[n];
  int nearest = 0;
  for (int i = 1; i < n; ++i)
    if (glm::distance(line[i], c.line) < glm::distance(line[nearest], c.line)) nearest = i;
  int segment = nearest;
  for (int k = 0; k < kRideWaypoints; ++k) {
    float s = std::fmod(at[nearest] + length * float(k) / kRideWaypoints, length);
    while (!(at[segment] <= s && s <= at[segment + 1])) segment = (segment + 1) % n;
    const float t = (s - at[segment]) / std::max(at[segment + 1] - at[segment], 1e-3f);
    c.points.push_back(glm::mix(line[segment], line[(segment + 1) % n], t));
  }
  for (int k = 0; k < kRideWaypoints; ++k)
    c.yaws.push_back(headingOf(c.points[(k + 1) % kRideWaypoints] - c.points[k]));
}

// A ride course of its own is laid out for these waypoints: they are its centre line in
// even steps from the start line, so its bends fall where the second tracker's indicators
// expect them.
void ownCourse(const game::Track& own, Course& c) {
  const TrackData data = loadTrackData(trackFilePath(own.dataFile));
  for (const CourseSample& s : CentreLine(data.points).even(kRideWaypoints))
    c.points.push_back({s.position.x, c.water, s.position.y});
  for (int k = 0; k < kRideWaypoints; ++k)
    c.yaws.push_back(headingOf(c.points[(k + 1) % kRideWaypoints] - c.points[k]));
}

// How the course bends over the next stretch names the waypoint for the riders.
std::string markerAt(const Course& c, int k) {
  const float bend = wrapDegrees(c.yaws[(k + kMarkerLookAhead) % kRideWaypoints] - c.yaws[k]);
  const bool right = bend > 0.f;  // headings turn clockwise
  if (std::abs(bend) > kSharpTurn)
    return right ? game::path_rider::kSharpRight : game::path_rider::kSharpLeft;
  if (std::abs(bend) > kLightTurn)
    return right ? game::path_rider::kLightRight : game::path_rider::kLightLeft;
  return "Waypoint";
}

}  // namespace

Course buildCourse(engine::Scene& scene, const TrackLayout& layout) {
  Course c;
  c.water = layout.waterLevel;
  c.line = {layout.finishLine.position.x, c.water, layout.finishLine.position.z};
  if (const game::Track* own = findRideCourse(layout.name)) {
    ownCourse(*own, c);
  } else {
    resample(layout, c);
  }
  c.line = c.points[0];
  c.lineYaw = c.yaws[0];
  const engine::Quat turn = engine::fromEuler({0.f, c.lineYaw, 0.f});
  c.forward = turn * Vec3(0.f, 0.f, 1.f);
  c.right = turn * Vec3(1.f, 0.f, 0.f);
  c.waypoints = &scene.createObject(game::object_name::kRideWaypoints);
  for (int k = 0; k < kRideWaypoints; ++k) {
    engine::GameObject& w = scene.createObject(markerAt(c, k), c.waypoints);
    w.transform().setPosition(c.points[k]);
    w.transform().setRotation(engine::fromEuler({0.f, c.yaws[k], 0.f}));
  }
  // The riders' finish line: a trigger across the course on the line.
  c.finish = &scene.createObject(kRideFinishName);
  c.finish->setTag(game::path_rider::kRaceOver);
  c.finish->transform().setPosition(c.line);
  c.finish->transform().setRotation(turn);
  auto& trigger = c.finish->addComponent<engine::BoxCollider>();
  trigger.setSize({layout.finishWidth + 20.f, 8.f, 3.f});
  trigger.setTrigger(true);
  return c;
}

void buildGround(engine::Scene& scene, const TrackLayout& layout) {
  buildEnvironment(scene, layout);
  const RaceTrack track = buildTrackObjects(scene, layout);
  if (track.finishLine) track.finishLine->setActive(true);
  if (engine::GameObject* banks = scene.find("Banks")) banks->setTag(game::path_rider::kGrass);
}

float slotBack(int slot) {
  return kGridFront + kGridRow * float(slot / 2);
}

float slotSide(int slot) {
  return slot % 2 == 0 ? -kGridLane : kGridLane;
}

Vec3 slotPosition(const Course& c, int slot) {
  return c.line - c.forward * slotBack(slot) + c.right * slotSide(slot);
}

}  // namespace content
