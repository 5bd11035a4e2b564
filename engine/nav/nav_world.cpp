#include "engine/nav/nav_world.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh_build.h"
#include "engine/nav/nav_mesh_cache.h"
#include "engine/nav/nav_surface.h"

namespace engine {
namespace {

constexpr float kUnknown = std::numeric_limits<float>::infinity();
constexpr int kQueryNodes = 2048;
// Moved further than this by anything but the world, an agent counts as put somewhere new.
constexpr float kMovedByHand = 1e-3f;
// How far, in radii, an avoiding agent looks for neighbours and banks.
constexpr float kNeighbourRadii = 12.f;
// An agent looks for a straighter corridor (a ray along the mesh) every this many steps,
// the agents taking turns. The corners it steers by are string-pulled every step from the
// corridor as it is, so the shortcut only needs to be found again now and then.
constexpr int kShortcutEvery = 10;
// How far ahead, in radii, that ray looks.
constexpr float kShortcutRadii = 30.f;
// An avoiding agent samples velocities only while a neighbour keeping its velocity would
// come within this many times their two radii of it in the next kCourseSeconds.
constexpr float kCourseReach = 3.f;
constexpr float kCourseSeconds = 3.5f;

struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
  void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

Vec3 toVec(const float* v) {
  return {v[0], v[1], v[2]};
}

NavGeometry gatherSurfaces(const Scene& scene) {
  NavGeometry g;
  for (const NavSurface* s : scene.findObjectsOfType<NavSurface>()) {
    if (!s->enabled()) continue;
    const Mat4 toWorld = s->transform().localToWorld();
    const auto& mesh = s->mesh;
    const int base = static_cast<int>(g.vertices.size());
    const auto count = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vec3& p : mesh.positions) g.vertices.emplace_back(toWorld * Vec4(p, 1.f));
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const std::uint32_t* t = &mesh.indices[i];
      if (t[0] >= count || t[1] >= count || t[2] >= count) continue;  // a broken triangle
      for (int k = 0; k < 3; ++k) g.indices.push_back(base + static_cast<int>(t[k]));
    }
  }
  return g;
}

// Crowd slots 1..3 hold the avoidance qualities of NavAgent::Avoidance (slot 0 unused).
void configureAvoidance(dtCrowd& crowd) {
  struct Level {
    unsigned char divs, rings, depth;
  };
  constexpr Level kLevels[] = {{5, 2, 1}, {5, 2, 2}, {7, 3, 3}};
  dtObstacleAvoidanceParams p = *crowd.getObstacleAvoidanceParams(0);
  for (int i = 0; i < 3; ++i) {
    p.adaptiveDivs = kLevels[i].divs;
    p.adaptiveRings = kLevels[i].rings;
    p.adaptiveDepth = kLevels[i].depth;
    crowd.setObstacleAvoidanceParams(i + 1, &p);
  }
}

bool isPending(unsigned char targetState) {
  return targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Along the corners the crowd keeps (up to four): exact when the last is the path's end,
// otherwise a lower bound.
float cornerDistance(const dtCrowdAgent& ag, bool& exact) {
  if (ag.ncorners == 0) {
    exact = true;
    return dtVdist(ag.npos, ag.corridor.getTarget());
  }
  float d = dtVdist(ag.npos, &ag.cornerVerts[0]);
  for (int i = 1; i < ag.ncorners; ++i)
    d += dtVdist(&ag.cornerVerts[3 * (i - 1)], &ag.cornerVerts[3 * i]);
  exact = (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
  return d;
}

// Whether `b` comes within kCourseReach of `a` in the next kCourseSeconds, both keeping
// the velocities they had: the closest approach of the two, seen from above.
bool onCourse(const dtCrowdAgent& a, const dtCrowdAgent& b) {
  const float px = b.npos[0] - a.npos[0], pz = b.npos[2] - a.npos[2];
  const float vx = b.vel[0] - a.vel[0], vz = b.vel[2] - a.vel[2];
  const float vv = vx * vx + vz * vz;
  const float t = vv > 1e-6f ? std::clamp(-(px * vx + pz * vz) / vv, 0.f, kCourseSeconds) : 0.f;
  const float dx = px + vx * t, dz = pz + vz * t;
  const float reach = (a.params.radius + b.params.radius) * kCourseReach;
  return dx * dx + dz * dz < reach * reach;
}

}  // namespace

// Declared in this order so the crowd and the query go before the mesh they point into.
struct NavWorld::Impl {
  std::shared_ptr<dtNavMesh> mesh;  // shared with other worlds on the same surfaces
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
  int capacity = 0;
  dtQueryFilter filter;

  // The polygon nearest `p` within `extents` and the point on it; 0 when none.
  dtPolyRef project(const Vec3& p, const Vec3& extents, Vec3& out) const {
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query->findNearestPoly(&p.x, &extents.x, &filter, &ref, nearest))) return 0;
    if (ref) out = toVec(nearest);
    return ref;
  }

  // Along the whole planned path, string-pulled.
  float pathRemaining(const dtCrowdAgent& ag) const {
    constexpr int kMaxPoints = 128;
    float points[kMaxPoints * 3];
    int n = 0;
    query->findStraightPath(ag.npos, ag.corridor.getTarget(), ag.corridor.getPath(),
                            ag.corridor.getPathCount(), points, nullptr, nullptr, &n, kMaxPoints);
    float d = 0.f;
    const float* prev = ag.npos;
    for (int i = 0; i < n; ++i) {
      d += dtVdist(prev, &points[3 * i]);
      prev = &points[3 * i];
    }
    if (n == kMaxPoints) d += dtVdist(prev, ag.corridor.getTarget());
    return d;
  }

  // Exact where it matters, within `reach` of the end; beyond, the corners' lower bound
  // is enough and far cheaper.
  float remainingWithin(const dtCrowdAgent& ag, float reach) const {
    bool exact = false;
    const float d = cornerDistance(ag, exact);
    return exact || d > reach ? d : pathRemaining(ag);
  }
};

NavWorld::NavWorld(Scene& scene) : scene_(&scene), impl_(std::make_unique<Impl>()) {}
NavWorld::~NavWorld() = default;

bool NavWorld::ready() const {
  return impl_->mesh && impl_->crowd;
}

bool NavWorld::ensureBuilt() {
  // While the scene is still being built its surfaces may not all exist yet.
  if (!scene_->running()) return false;
  if (!attempted_) {
    attempted_ = true;
    build();
  }
  return ready();
}

void NavWorld::prepare() const {
  navMeshFor(gatherSurfaces(*scene_), settings);
}

bool NavWorld::rebuild() {
  if (!scene_->running()) return false;
  attempted_ = true;
  build();
  return ready();
}

void NavWorld::build() {
  for (NavAgent* a : agents_) a->slot_.index = -1;
  impl_->crowd.reset();
  impl_->query.reset();
  impl_->mesh.reset();
  polygons_ = 0;

  const auto start = std::chrono::steady_clock::now();
  SharedNavMesh result = navMeshFor(gatherSurfaces(*scene_), settings);
  buildError_ = result.error;
  if (result.mesh) {
    impl_->mesh = std::move(result.mesh);
    impl_->query.reset(dtAllocNavMeshQuery());
    if (!impl_->query || dtStatusFailed(impl_->query->init(impl_->mesh.get(), kQueryNodes))) {
      buildError_ = "nav mesh query failed";
      impl_->query.reset();
      impl_->mesh.reset();
    } else {
      polygons_ = result.polygons;
      recreateCrowd(settings.crowdCapacity);
    }
  }
  buildMilliseconds_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A new crowd of at least `capacity` slots with every agent put back where it stands,
// keeping its velocity and destination.
void NavWorld::recreateCrowd(int capacity) {
  std::vector<Vec3> velocities(agents_.size(), Vec3(0.f));
  for (size_t i = 0; i < agents_.size(); ++i) velocities[i] = velocity(*agents_[i]);

  // Out of the old crowd before it goes, so no slot outlives it even if the new one fails.
  for (NavAgent* a : agents_) a->slot_.index = -1;
  capacity = std::max({capacity, static_cast<int>(agents_.size()) + 1, 1});
  float maxRadius = settings.agentRadius;
  for (NavAgent* a : agents_) maxRadius = std::max(maxRadius, a->radius);
  // The crowd files agents on a grid of cells three times this radius and reads every
  // cell a neighbour search touches. Sized for the search, not the agents, a search
  // reads a few cells instead of forty; which neighbours it finds does not change.
  const float gridRadius = std::max(maxRadius, kNeighbourRadii * maxRadius * 0.5f);
  impl_->crowd.reset(dtAllocCrowd());
  if (!impl_->crowd ||
      !impl_->crowd->init(capacity, std::max(gridRadius, 0.01f), impl_->mesh.get())) {
    buildError_ = "crowd failed";
    impl_->crowd.reset();
    return;
  }
  configureAvoidance(*impl_->crowd);
  impl_->capacity = capacity;

  for (size_t i = 0; i < agents_.size(); ++i) {
    NavAgent& a = *agents_[i];
    if (!place(a, a.transform().position())) continue;
    dtVcopy(impl_->crowd->getEditableAgent(a.slot_.index)->vel, &velocities[i].x);
  }
}

std::optional<Vec3> NavWorld::nearestPoint(const Vec3& p) {
  Vec3 out;
  if (!ensureBuilt() || !impl_->project(p, settings.searchExtents, out)) return std::nullopt;
  return out;
}

namespace {

// What the crowd does for an agent this step besides steering it along its corridor.
struct StepWork {
  bool shortcut = true;    // look for a straighter corridor
  bool neighbours = true;  // a neighbour is on course to meet the agent
};

dtCrowdAgentParams agentParams(const NavAgent& a, const NavSettings& s, float stepSpeed,
                               StepWork work) {
  dtCrowdAgentParams p{};
  p.radius = std::max(a.radius, 0.01f);
  p.height = s.agentHeight;
  p.maxAcceleration = std::max(a.acceleration, 0.f);
  p.maxSpeed = stepSpeed;
  // Neighbours (and, for the sampling, the banks' edges) are searched for in this range
  // every step. Without avoidance they serve only to push touching agents apart.
  const bool avoids = a.avoidance != NavAgent::Avoidance::None;
  p.collisionQueryRange = p.radius * (avoids ? kNeighbourRadii : 4.f);
  // The ray is always cast this far, whatever the distance to the corner: a longer one
  // costs in proportion and the corners of a track come sooner than two seconds at speed.
  p.pathOptimizationRange = p.radius * kShortcutRadii;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO;
  if (work.shortcut) p.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
  if (avoids) {
    p.updateFlags |= DT_CROWD_SEPARATION;
    // Sampling velocities pays only with someone to steer round. Otherwise the agent
    // takes the velocity it wants; the banks are kept off by the mesh, which ends an
    // agent's radius short of them. A neighbour is found in one step's search (within
    // kNeighbourRadii), and the sampling starts in the next once the two are on course
    // to meet.
    if (work.neighbours) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    p.separationWeight = 2.f;
    p.obstacleAvoidanceType = static_cast<unsigned char>(a.avoidance);
  }
  p.userData = const_cast<NavAgent*>(&a);
  return p;
}

}  // namespace

// Puts the agent and its object on the mesh near `position` and re-requests its
// destination. Grows the crowd when it is full.
bool NavWorld::place(NavAgent& a, const Vec3& position) {
  Vec3 p;
  if (!impl_->project(position, settings.searchExtents, p)) return false;
  a.transform().setPosition(p);
  a.slot_.written = p;
  const dtCrowdAgentParams params = agentParams(a, settings, a.stepSpeed(kUnknown), StepWork{});
  const int index = impl_->crowd->addAgent(&p.x, &params);
  if (index < 0) {
    recreateCrowd(impl_->capacity * 2);  // places this agent too
    return a.slot_.index >= 0;
  }
  a.slot_.index = index;
  requestDestination(a);
  return true;
}

void NavWorld::requestDestination(NavAgent& a) {
  Vec3 p;
  if (!a.hasDestination_ || a.slot_.index < 0) return;
  if (const dtPolyRef ref = impl_->project(a.destination_, settings.searchExtents, p)) {
    a.destination_ = p;
    impl_->crowd->requestMoveTarget(a.slot_.index, ref, &p.x);
  }
}

void NavWorld::attach(NavAgent& a) {
  if (std::find(agents_.begin(), agents_.end(), &a) != agents_.end()) return;
  agents_.push_back(&a);
  // Before the first build the agent waits; the build places everyone.
  if (ready()) place(a, a.transform().position());
}

void NavWorld::detach(NavAgent& a) {
  if (a.slot_.index >= 0 && impl_->crowd) impl_->crowd->removeAgent(a.slot_.index);
  a.slot_.index = -1;
  std::erase(agents_, &a);
}

bool NavWorld::setDestination(NavAgent& a, const Vec3& target) {
  // The game asks for the same waypoint every step: nothing to look up again.
  if (a.hasDestination_ && a.slot_.index >= 0 && target == a.requested_) {
    const unsigned char state = impl_->crowd->getAgent(a.slot_.index)->targetState;
    if (state != DT_CROWDAGENT_TARGET_NONE && state != DT_CROWDAGENT_TARGET_FAILED) return true;
  }
  Vec3 p;
  if (!ensureBuilt()) {
    if (scene_->running()) return false;
    // Set by the scene's builder: kept as given and put onto the mesh with the agent.
    a.destination_ = a.requested_ = target;
    a.hasDestination_ = true;
    return true;
  }
  const dtPolyRef ref = impl_->project(target, settings.searchExtents, p);
  if (!ref) return false;
  const bool same = a.hasDestination_ && glm::distance(p, a.destination_) < 1e-3f;
  a.destination_ = p;
  a.requested_ = target;
  a.hasDestination_ = true;
  if (a.slot_.index < 0) return true;  // applied when the agent is placed
  const unsigned char state = impl_->crowd->getAgent(a.slot_.index)->targetState;
  // Asking again every step for the same point must not throw the planned path away.
  if (!same || state == DT_CROWDAGENT_TARGET_NONE || state == DT_CROWDAGENT_TARGET_FAILED)
    impl_->crowd->requestMoveTarget(a.slot_.index, ref, &p.x);
  return true;
}

bool NavWorld::warp(NavAgent& a, const Vec3& position) {
  Vec3 p;
  if (!ensureBuilt() || !impl_->project(position, settings.searchExtents, p)) return false;
  if (a.slot_.index >= 0) impl_->crowd->removeAgent(a.slot_.index);
  a.slot_.index = -1;
  const bool attached = std::find(agents_.begin(), agents_.end(), &a) != agents_.end();
  if (attached) return place(a, p);
  a.transform().setPosition(p);
  return true;
}

bool NavWorld::hasPath(const NavAgent& a) const {
  return a.slot_.index >= 0 &&
         impl_->crowd->getAgent(a.slot_.index)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavWorld::pathPending(const NavAgent& a) const {
  return a.slot_.index >= 0 && isPending(impl_->crowd->getAgent(a.slot_.index)->targetState);
}

float NavWorld::remainingDistance(const NavAgent& a) const {
  if (!a.hasDestination_) return 0.f;
  if (!hasPath(a)) return kUnknown;
  return impl_->pathRemaining(*impl_->crowd->getAgent(a.slot_.index));
}

Vec3 NavWorld::velocity(const NavAgent& a) const {
  if (a.slot_.index < 0 || !impl_->crowd) return Vec3(0.f);
  return toVec(impl_->crowd->getAgent(a.slot_.index)->vel);
}

void NavWorld::fixedStep(float dt) {
  if (agents_.empty() || !ensureBuilt()) return;
  ++step_;
  for (NavAgent* a : agents_) sync(*a);
  impl_->crowd->update(dt, nullptr);
  for (NavAgent* a : agents_) writeBack(*a, dt);
}

void NavWorld::sync(NavAgent& a) {
  if (a.slot_.index < 0) {
    place(a, a.transform().position());
    return;
  }
  const Vec3 now = a.transform().position();
  const Vec3 moved = now - a.slot_.written;
  if (moved.x * moved.x + moved.z * moved.z > kMovedByHand * kMovedByHand) {
    impl_->crowd->removeAgent(a.slot_.index);
    a.slot_.index = -1;
    place(a, now);
    return;
  }
  const dtCrowdAgent& ag = *impl_->crowd->getAgent(a.slot_.index);
  float remaining = kUnknown;
  if (a.hasDestination_ && ag.targetState == DT_CROWDAGENT_TARGET_VALID)
    remaining = impl_->remainingWithin(ag, a.brakingReach());
  StepWork work;
  work.shortcut = (step_ + static_cast<unsigned>(a.slot_.index)) % kShortcutEvery == 0;
  work.neighbours = false;
  for (int i = 0; i < ag.nneis && !work.neighbours; ++i)
    work.neighbours = onCourse(ag, *impl_->crowd->getAgent(ag.neis[i].idx));
  const dtCrowdAgentParams params = agentParams(a, settings, a.stepSpeed(remaining), work);
  impl_->crowd->updateAgentParameters(a.slot_.index, &params);
}

void NavWorld::writeBack(NavAgent& a, float dt) {
  if (a.slot_.index < 0) return;
  const dtCrowdAgent& ag = *impl_->crowd->getAgent(a.slot_.index);
  const Vec3 p = toVec(ag.npos);
  a.transform().setPosition(p);
  a.slot_.written = p;
  a.turnTowards(toVec(ag.vel), dt);
}

}  // namespace engine
