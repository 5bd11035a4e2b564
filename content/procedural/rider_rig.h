// Builds the rider's object tree in a scene: a root object with the sixteen limb
// objects below it, each placed at its joint, so turning a limb object bends the
// figure there. Renderers, colliders and animation are added by the scene builders.
#pragma once

#include <array>

#include "content/procedural/rider_model.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

struct RiderRig {
  engine::GameObject* root = nullptr;  // "Rider": put it at CraftLayout::riderMount
  std::array<engine::GameObject*, kLimbCount> limbs{};
  engine::GameObject* operator[](Limb l) const { return limbs[std::size_t(l)]; }
};

// Makes "Rider" under `parent` (or at the top of the scene) at identity local pose,
// with the limbs named as riderLimbs() names them, in the riding pose.
RiderRig buildRiderRig(engine::Scene& scene, engine::GameObject* parent);

}  // namespace content
