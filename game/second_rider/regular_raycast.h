// The ground under the second rider's craft: a ray straight down tells player_movement
// whether it is on grass, stones or road, and shows the matching spray.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
}

namespace game {

class player_movement;

class regular_raycast : public engine::ComponentOf<regular_raycast> {
 public:
  engine::Weak<engine::GameObject> grass_particle;
  engine::Weak<engine::GameObject> stone_particles;

 protected:
  void frameStep() override;

 private:
  void onGround(player_movement& pm, bool grass, bool stones);
};

}  // namespace game
