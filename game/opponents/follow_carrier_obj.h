// A rider that trails a separate carrier instead of riding on it: it waits until the
// carrier passes it (world x), halts the carrier there and starts its own craft's
// Show_turning_heavy, then eases towards the carrier's pose every frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
}

namespace game {

class follow_carrier_obj : public engine::ComponentOf<follow_carrier_obj> {
 public:
  engine::Weak<engine::GameObject> carrier_to_follow;  // carries a path follower
  bool start_move = false;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void frameStep() override;

 private:
  void waitForCarrier();
  void trail(float dt);
};

}  // namespace game
