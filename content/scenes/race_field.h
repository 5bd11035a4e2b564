// The computer riders of a race scene: the eleven of the rider table on the grid behind
// the player, each with its name tag, handed to the race positions as the candidates;
// and the player's computer-driven copy with the camera it is watched through.
#pragma once

#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
class Scene;
}  // namespace engine

namespace content {

struct TrackLayout;

struct RaceField {
  std::vector<engine::GameObject*> opponents;  // roots in candidate order, all hidden
  engine::GameObject* playerCopy = nullptr;    // tag "playerCopy", hidden until the finish
  engine::GameObject* copyCamera = nullptr;    // hidden until the finish
  engine::MeshRenderer* copyHull = nullptr;    // where the player's paint and outfit go
  engine::MeshRenderer* copySuit = nullptr;
  // The race flow's opponentSplashes: slot i is the splash behind the rider the race
  // positions put in slot i at the start, so each follows its own craft.
  std::vector<engine::GameObject*> splashes;
};

// `waypoints` is the lap the riders follow; the copy waits on the player's grid slot.
RaceField buildRaceField(engine::Scene& scene, const TrackLayout& layout,
                         engine::GameObject& waypoints);

}  // namespace content
