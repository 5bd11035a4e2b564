// The rider garage, a panel of the menu scene: the menu builder makes the empty panel
// object (the switcher's `garagePlayer`), the object its garage scenery goes under (the
// switcher's `garageObjs`) and its canvas, and this fills them: playerSelection with its
// page, upgrade panel, outfits and dialogs on the panel, the rider standing on a turntable
// in the showroom with the orbit camera under `garageObjs`, the loading cover on the canvas.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class playerSelection;
}

namespace content {

// Where the rider's showroom stands, well away from whatever the menu shows at the origin.
inline constexpr float kRiderShowroomX = 400.f;
inline constexpr float kRiderShowroomZ = 400.f;
// Drawn over the menu's own camera while the panel is on view.
inline constexpr float kRiderCameraDepth = 10.f;
// The object `biker`: the showroom with the rider and its camera, shown with the panel.
inline constexpr const char* kRiderShowroomName = "RiderShowroom";

game::playerSelection& buildRiderGaragePanel(engine::Scene& scene, engine::GameObject& panel,
                                             engine::GameObject& garageObjs,
                                             engine::GameObject& canvas);

}  // namespace content
