// The scene's navigation: one nav mesh built from every NavSurface the first time it is
// needed after the scene loads, and the crowd that moves the NavAgents over it. Agents
// move in the fixed step, ahead of the physics world, so bodies riding under an agent
// follow it in the same step.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_system.h"
#include "engine/nav/nav_settings.h"

namespace engine {

class NavAgent;
class Scene;

class NavWorld : public SceneSystem {
 public:
  static constexpr int kOrder = -100;

  explicit NavWorld(Scene& scene);
  ~NavWorld() override;
  NavWorld(const NavWorld&) = delete;
  NavWorld& operator=(const NavWorld&) = delete;

  NavSettings settings;

  // Builds from the scene's surfaces unless already tried; true when a mesh is ready.
  bool ensureBuilt();
  // Builds again (after surfaces or settings changed) and puts every agent back on the
  // new mesh at its object's position.
  bool rebuild();
  // Makes the mesh of the surfaces the scene holds now, ahead of its first need, for a
  // scene builder that knows they are all there: the loading screen pays for it instead
  // of the first frame. The world still builds at first need, finding the mesh made.
  void prepare() const;
  bool ready() const;
  // Why the last build gave no mesh; empty after a good build.
  const std::string& buildError() const { return buildError_; }
  double buildMilliseconds() const { return buildMilliseconds_; }
  int polygonCount() const { return polygons_; }

  // The mesh point nearest `p` within settings.searchExtents.
  std::optional<Vec3> nearestPoint(const Vec3& p);

  int order() const override { return kOrder; }
  void fixedStep(float dt) override;

 private:
  friend class NavAgent;
  struct Impl;

  void attach(NavAgent& agent);
  void detach(NavAgent& agent);
  bool setDestination(NavAgent& agent, const Vec3& target);
  bool warp(NavAgent& agent, const Vec3& position);
  bool hasPath(const NavAgent& agent) const;
  bool pathPending(const NavAgent& agent) const;
  float remainingDistance(const NavAgent& agent) const;
  Vec3 velocity(const NavAgent& agent) const;

  void build();
  void recreateCrowd(int capacity);
  bool place(NavAgent& agent, const Vec3& position);
  void requestDestination(NavAgent& agent);
  void sync(NavAgent& agent);
  void writeBack(NavAgent& agent, float dt);

  Scene* scene_;
  std::unique_ptr<Impl> impl_;
  std::vector<NavAgent*> agents_;  // enabled agents, in the order they were enabled
  bool attempted_ = false;
  std::string buildError_;
  double buildMilliseconds_ = 0.0;
  int polygons_ = 0;
  unsigned step_ = 0;  // fixed steps taken, for work the agents take turns at
};

}  // namespace engine
