#include "engine/nav/path_follower.h"

#include <cmath>
#include <limits>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/nav/heading.h"

namespace engine {
namespace {

Vec3 positionOf(const Weak<GameObject>& point) {
  return point->transform().position();
}

// Where `p` falls on the segment a..b, as a fraction 0..1.
float projectOnSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
  const Vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  return len2 < 1e-12f ? 0.f : glm::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f);
}

}  // namespace

void PathFollower::setSpeed(float v) {
  currentSpeed = v;
  moveSpeed_ = v;
  speedSet_ = true;
}

GameObject* PathFollower::currentWaypoint() const {
  return index_ < static_cast<int>(points.size()) ? points[index_].get() : nullptr;
}

void PathFollower::remapReferences(const CloneMap& map) {
  for (auto& p : points) p = map.map(p.get());
}

void PathFollower::onStart() {
  // A speed set before the start (from another component's start, say) stands.
  if (!speedSet_) {
    currentSpeed = startSpeed;
    moveSpeed_ = startSpeed;
  }
}

void PathFollower::frameStep() {
  const int n = static_cast<int>(points.size());
  if (n == 0) return;
  if (index_ >= n || !points[index_]) joined_ = false;
  if (!joined_) joinPath();
  if (!joined_) return;
  if (moveSpeed_ > 0.f) advance(moveSpeed_ * time().deltaTime());
  place();
}

// The next point after `from` that is still there; -1 when there is none but `from`.
int PathFollower::nextLive(int from) const {
  const int n = static_cast<int>(points.size());
  for (int step = 1; step < n; ++step) {
    const int j = (from + step) % n;
    if (points[j]) return j;
  }
  return -1;
}

float PathFollower::loopLength() const {
  float total = 0.f;
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    const int j = nextLive(i);
    if (points[i] && j >= 0) total += glm::distance(positionOf(points[i]), positionOf(points[j]));
  }
  return total;
}

// Starts from the nearest spot of the path to where the object stands, so several
// carriers can be laid out along one path.
void PathFollower::joinPath() {
  const Vec3 here = transform().position();
  float best = std::numeric_limits<float>::infinity();
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    if (!points[i]) continue;
    const int j = nextLive(i);
    const Vec3 a = positionOf(points[i]);
    const Vec3 b = j >= 0 ? positionOf(points[j]) : a;
    const float t = projectOnSegment(here, a, b);
    const float d = glm::distance(here, a + (b - a) * t);
    if (d >= best) continue;
    best = d;
    const float len = glm::distance(a, b);
    // Standing on a point means having reached it.
    if (j >= 0 && t * len > len - 1e-4f) {
      index_ = j;
      along_ = 0.f;
    } else {
      index_ = i;
      along_ = t * len;
    }
  }
  joined_ = best < std::numeric_limits<float>::infinity();
}

void PathFollower::advance(float distance) {
  // Whole laps leave everything where it was. The loop is measured only when a step runs
  // past every point, not every frame: riders call this each frame on paths of hundreds
  // of points.
  const int n = static_cast<int>(points.size());
  for (int walked = 0; distance > 0.f; ++walked) {
    if (walked == n) {
      const float loop = loopLength();
      if (loop < 1e-4f) return;
      distance = std::fmod(distance, loop);
      walked = 0;
      if (distance <= 0.f) return;
    }
    const int j = nextLive(index_);
    if (j < 0) return;  // a single point: nowhere to go
    const float len = glm::distance(positionOf(points[index_]), positionOf(points[j]));
    if (along_ + distance < len) {
      along_ += distance;
      return;
    }
    distance -= len - along_;
    index_ = j;
    along_ = 0.f;
  }
}

void PathFollower::place() {
  const Vec3 a = positionOf(points[index_]);
  const int j = nextLive(index_);
  if (j < 0) {
    transform().setPosition(a);
    return;
  }
  const Vec3 b = positionOf(points[j]);
  const float len = glm::distance(a, b);
  const Vec3 here = len > 1e-6f ? a + (b - a) * (along_ / len) : a;
  transform().setPosition(here);
  if (len > 1e-6f) {
    const float target = headingOf(b - a);
    const float heading =
        turnRate > 0.f ? lerpAngle(headingOf(transform()), target, time().deltaTime() * turnRate)
                       : target;
    setHeading(transform(), heading);
  }
}

}  // namespace engine
