// Carries its object round a closed list of scene points at a set speed, in straight
// runs from point to point, turning it to face the way it goes. Game code drives it with
// setSpeed and reads the point last reached, its index and the stored speed.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {

class GameObject;

class PathFollower : public ComponentOf<PathFollower> {
 public:
  // Moves before the game's frame steps, so they read this frame's point and position.
  static constexpr int kOrder = -50;

  std::vector<Weak<GameObject>> points;  // the closed path, in order; gone points are skipped
  float startSpeed = 10.f;               // units per second at the start; 0 waits for setSpeed
  float turnRate = 0.f;  // heading smoothing per second; 0 faces the next point at once

  // The speed last set. Writing it changes only the number: the motion keeps the speed
  // of the last setSpeed.
  float currentSpeed = 0.f;

  // Moves at `v` from now on and stores it in currentSpeed. 0 halts where it is; a later
  // speed goes on from there. A negative speed halts too (the path is never run backwards).
  void setSpeed(float v);
  // The point last reached, or passed when the object joined the path; its index
  // changes at every point reached and wraps round the closed list.
  GameObject* currentWaypoint() const;
  int currentPointIndex() const { return index_; }

  int executionOrder() const override { return kOrder; }
  void remapReferences(const CloneMap& map) override;

 protected:
  void onStart() override;
  void frameStep() override;

 private:
  int nextLive(int from) const;
  float loopLength() const;
  void joinPath();
  void advance(float distance);
  void place();

  int index_ = 0;
  float along_ = 0.f;  // distance travelled from points[index_] towards the next
  float moveSpeed_ = 0.f;
  bool speedSet_ = false;
  bool joined_ = false;
};

}  // namespace engine
