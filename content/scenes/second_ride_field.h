// The field of a classic ride: the path-following riders on their carriers, rolled up to
// the grid behind the line and held there, the second rider's craft in its slot, and the
// view that follows it.
#pragma once

#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class get_covered_laps;
class player_movement;
}  // namespace game

namespace content {

struct Course;

struct Field {
  std::vector<engine::GameObject*> bikes;  // the riders' "Bike" objects
  std::vector<engine::GameObject*> grid;   // every rider in grid order, the player's too
  std::vector<game::get_covered_laps*> laps;
};

struct Player {
  engine::GameObject* root = nullptr;
  game::player_movement* pm = nullptr;
};

// The second rider's craft in grid slot `slot` (0: the front row's left), its controller
// waiting disabled for the start.
Player buildPlayer(engine::Scene& scene, const Course& c, int slot);
// `riders` riders round the player's slot (`playerSlot`, from 1), each rolling up to its
// own slot and halting there.
Field buildField(engine::Scene& scene, const Course& c, int riders, int playerSlot,
                 engine::GameObject& player);
// The chase view behind `craft`, the scene's main camera.
void buildCamera(engine::Scene& scene, engine::GameObject& craft);

}  // namespace content
