// The race dashboard at the foot of the screen: the rev dial with its needle and the gear
// letter, the speedometer with its digital readout, and the boost bar above them, from
// the UI skin's images. BikeCamera fills it every frame once given its parts.
#pragma once

#include "game/craft/bike_camera.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

struct Dashboard {
  engine::GameObject* root = nullptr;  // the dashboard's strip; hide it to hide them all
  game::BikeUIClass parts;             // hand to BikeCamera::BikeUI
};

// Builds the dashboard under `parent`: a screen canvas, or any element on one (the race
// controls' group, so it shows with them). Laid out on the 1280 x 720 reference canvas,
// in the gap between the steering buttons and the brake and nitro buttons.
Dashboard buildDashboard(engine::Scene& scene, engine::GameObject& parent);

}  // namespace content
