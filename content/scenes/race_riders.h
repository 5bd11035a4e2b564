// The riders' side of a race scene: the player's craft on the start grid with its lap
// tracker, the chase and mini-map cameras, and the computer-driven copy of the craft
// that rides on under its own camera once the player has finished.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class BikeControl;
}

namespace content {

struct TrackLayout;

struct RaceRiders {
  engine::GameObject* player = nullptr;  // tag "Player"
  game::BikeControl* bike = nullptr;
  engine::GameObject* playerCamera = nullptr;  // the chase rig, made by the player's wiring
  engine::GameObject* playerCopy = nullptr;    // tag "playerCopy", hidden until the finish
  engine::GameObject* copyCamera = nullptr;
  engine::GameObject* miniMapCamera = nullptr;
};

RaceRiders buildRiders(engine::Scene& scene, const TrackLayout& layout);

}  // namespace content
