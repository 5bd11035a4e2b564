// The player's side of a race scene: the player's craft on the start grid with its rider
// and stunts, the chase camera and the mini-map camera. The computer riders and the
// player's copy are the field's (race_field.h).
#pragma once

namespace engine {
class GameObject;
class MeshRenderer;
class Scene;
}  // namespace engine

namespace game {
class BikeControl;
class DoStunts;
}  // namespace game

namespace content {

struct TrackLayout;

struct RaceRiders {
  engine::GameObject* player = nullptr;  // tag "Player"
  game::BikeControl* bike = nullptr;
  game::DoStunts* stunts = nullptr;
  engine::GameObject* playerCamera = nullptr;  // the chase rig, made by the player's wiring
  engine::GameObject* miniMapCamera = nullptr;
  // What the stored paint and outfit go on: the hull, and a limb of the riding figure and
  // of the ragdoll (each figure's limbs share one material).
  engine::MeshRenderer* craftHull = nullptr;
  engine::MeshRenderer* riderSuit = nullptr;
  engine::MeshRenderer* ragdollSuit = nullptr;
};

RaceRiders buildRiders(engine::Scene& scene, const TrackLayout& layout);

}  // namespace content
