// The player's looks in a race scene: one playerCostume puts the stored paint on the
// craft and its copy and the stored outfit on the rider, its ragdoll and the copy's rider.
// The models are built in the first paint and outfit and dressed only here.
#pragma once

namespace engine {
class Scene;
}

namespace game {
class playerCostume;
}

namespace content {

struct RaceField;
struct RaceRiders;

game::playerCostume& wirePlayerCostume(engine::Scene& scene, const RaceRiders& riders,
                                       const RaceField& field);

}  // namespace content
