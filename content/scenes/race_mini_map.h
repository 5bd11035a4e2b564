// The race's mini-map: the map camera draws into the race UI's map frame, with a dot over
// every rider, the player's larger and gold, the computer riders' white (the hidden ones
// take no dot).
#pragma once

namespace engine {
class Scene;
}

namespace content {

struct RaceField;
struct RaceRiders;
struct RaceUi;

void wireMiniMap(engine::Scene& scene, const RaceUi& ui, const RaceRiders& riders,
                 const RaceField& field);

}  // namespace content
