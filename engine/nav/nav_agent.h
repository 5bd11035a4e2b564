// A navigation agent: steers its object over the scene's nav mesh towards a destination
// at a set top speed and acceleration, and turns it to face its motion. The scene's
// NavWorld moves every agent in its fixed step (every 0.02 s of game time), so a race
// runs the same headless as on screen.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class NavWorld;

class NavAgent : public ComponentOf<NavAgent> {
 public:
  // How hard the agent steers round other agents; costs grow quickly with quality.
  enum class Avoidance { None, Low, Medium, High };

  // Tuning, read every step.
  float speed = 10.f;            // top speed, units per second; 0 stands still
  float acceleration = 8.f;      // units/s^2, for speeding up, braking and turning alike
  float angularSpeed = 120.f;    // degrees per second the object may turn towards its motion
  float stoppingDistance = 0.f;  // halts this far short of the destination
  bool autoBraking = true;       // brakes in time to halt there; off for racers that never halt
  float radius = 1.f;            // how close other agents come
  Avoidance avoidance = Avoidance::None;

  // Heads for the point of the mesh nearest `target`. False, keeping the old destination,
  // when no mesh lies within NavSettings::searchExtents of it. Setting the same point again
  // keeps the path already planned. Set while the scene is built, it is kept as given and
  // put onto the mesh with the agent.
  bool setDestination(const Vec3& target);
  bool hasDestination() const { return hasDestination_; }
  const Vec3& destination() const { return destination_; }

  // Brakes to a halt at `acceleration` and waits, keeping destination and path.
  void stop() { stopped_ = true; }
  void resume() { stopped_ = false; }
  bool isStopped() const { return stopped_; }

  // A path is planned in the step after setDestination; it may end short of an
  // unreachable destination, at the nearest point it can reach.
  bool hasPath() const;
  bool pathPending() const;
  // Along the path to its end; 0 without a destination, infinity while no path is known.
  float remainingDistance() const;
  Vec3 velocity() const;
  // Puts the agent and its object at rest on the mesh point nearest `position`, keeping
  // its destination. False when no mesh is near. Moving the object by hand does the same
  // at the next step.
  bool warp(const Vec3& position);

 protected:
  void onEnabled() override;
  void onDisabled() override;

 private:
  friend class NavWorld;

  // The agent's place in the world's crowd. A copy of the agent starts outside it.
  struct Slot {
    int index = -1;
    Vec3 written{0.f};  // where the world last put the object
    Slot() = default;
    Slot(const Slot&) {}
    Slot& operator=(const Slot&) { return *this; }
  };

  NavWorld& world() const;
  // The top speed the crowd may use this step, given the distance left along the path.
  float stepSpeed(float remaining) const;
  // Distance from the end within which stepSpeed needs the exact remaining distance.
  float brakingReach() const;
  void turnTowards(const Vec3& motion, float dt);

  Vec3 destination_{0.f};  // on the mesh
  Vec3 requested_{0.f};    // as asked for
  bool hasDestination_ = false;
  bool stopped_ = false;
  Slot slot_;
};

}  // namespace engine
