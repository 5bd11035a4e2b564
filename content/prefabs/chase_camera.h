// The race's chase camera rig: BikeCamera on the rig's root following the craft, and
// under it the drawing camera (tagged "MainCamera") with the tilt sway. Also makes the
// craft's two fixed views and binds on-screen drive buttons to the camera's handlers.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
class UiButton;
}  // namespace engine

namespace game {
class BikeCamera;
class CamMovements;
}  // namespace game

namespace content {

struct ChaseCameraOptions {
  // Layers whose colliders pull the camera in front of them (banks, rocks, ramps). Keep
  // the craft, its rider and the water off them. None by default.
  std::uint32_t lineOfSightMask = 0;
  // Adds a side view and a bow view to the craft's fixed views (key "c", CameraSwitch).
  bool fixedViews = true;
  float farClip = 1200.f;
  // BikeCamera's pivot height above the craft, pitch and heading smoothing time.
  float height = 1.f;
  float angle = 20.f;
  float smooth = 0.3f;
  // The drawing camera's local position in the rig: further back and up than the rig's
  // own point, which follows the game's chase distance.
  engine::Vec3 lensOffset{0.f};
};

struct ChaseCamera {
  engine::GameObject* root = nullptr;  // carries BikeCamera; hide it to leave the chase
  game::BikeCamera* bikeCamera = nullptr;
  engine::GameObject* camera = nullptr;  // child of root, tagged "MainCamera"
  engine::Camera* view = nullptr;
  game::CamMovements* sway = nullptr;
};

// Builds the rig behind `craft` (the craft root, with BikeControl when it is the player's)
// inside a scene builder, before the scene starts. `rider` is the object looked at after
// a crash. The fixed views are made under the craft and added to its BikeControl's
// bikeSetting.cameraSwitchView, which the camera takes on start.
ChaseCamera buildChaseCamera(engine::Scene& scene, engine::GameObject& craft,
                             engine::GameObject* rider = nullptr,
                             const ChaseCameraOptions& options = {});

// The on-screen drive buttons; any may be left out.
struct DriveButtons {
  engine::UiButton* accelerate = nullptr;  // BikeAccelForward 1 while held
  engine::UiButton* brake = nullptr;       // BikeAccelBack -1 while held
  engine::UiButton* handBrake = nullptr;   // BikeHandBrake while held
  engine::UiButton* boost = nullptr;       // BikeShift while held
  engine::UiButton* steerLeft = nullptr;   // BikeSteer -1 while held
  engine::UiButton* steerRight = nullptr;  // BikeSteer 1 while held
};

// Binds press and release of each button to the chase camera's control handlers. The
// craft's own lean handlers (isLeftDown ...) are bound by whoever wires the craft.
void bindDriveButtons(game::BikeCamera& camera, const DriveButtons& buttons);

}  // namespace content
