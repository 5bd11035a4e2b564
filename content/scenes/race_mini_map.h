// The race's mini-map: the map camera draws into the race UI's map frame, with a dot over
// every rider, the player's larger and gold, the computer riders' red (the hidden ones
// take no dot); with the colour-blind-safe markers of the display settings, the player's
// is an orange diamond and each rider's a blue square with its initial.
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
