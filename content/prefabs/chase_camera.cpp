/*
 * Assembles the chase camera from two nested objects: a root that BikeCamera moves after the
 * craft, and a child that carries the drawing camera and its sway. buildChaseCamera sets the
 * follow's values first, then places the root from them, then adds the child and the optional
 * fixed views. bindDriveButtons is a separate step that connects screen buttons to the same
 * BikeCamera by handler name.
 */
#include "content/prefabs/chase_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_button.h"
#include "game/craft/bike_camera.h"
#include "game/craft/bike_control.h"
#include "game/craft/cam_movements.h"

namespace content {
namespace {

using engine::Vec3;

// A fixed view under the craft, at `local`, looking at `lookAt` (both in the craft's frame).
engine::GameObject& fixedView(engine::Scene& scene, engine::GameObject& craft, const char* name,
                              const Vec3& local, const Vec3& lookAt) {
  // A child of the craft, so it moves and turns with it. `local` and `lookAt` must differ, as
  // their difference is the viewing direction; for the bow view it is (0, -0.4, 11.1), about 2
  // degrees downward.
  engine::GameObject& view = scene.createObject(name, &craft);
  view.transform().setLocalPosition(local);
  view.transform().setLocalRotation(engine::lookRotation(lookAt - local));
  return view;
}

// A craft without BikeControl has no list to hold the views, so none are made.
void addFixedViews(engine::Scene& scene, engine::GameObject& craft) {
  auto* bike = craft.getComponent<game::BikeControl>();
  if (!bike) return;
  // Taken by reference so the views land in the component's own list, after those already there.
  auto& views = bike->bikeSetting.cameraSwitchView;
  // Low on the right, looking across the deck; then over the bow, looking ahead.
  views.push_back(
      &fixedView(scene, craft, "CameraView Side", {3.2f, 1.1f, 0.8f}, {0.f, 0.6f, 0.f}));
  views.push_back(&fixedView(scene, craft, "CameraView Bow", {0.f, 1.5f, 0.9f}, {0.f, 1.1f, 12.f}));
}

// Starts where the follow would put it, so the first frame does not swing in from afar.
void placeBehind(engine::Transform& rig, const engine::Transform& craft,
                 const game::BikeCamera& cam) {
  // Only the craft's heading is taken over; its pitch and roll are left out, so a tilted craft
  // does not tilt the view. The rotation must be set before `back` is derived from it.
  rig.setEulerAngles({cam.Angle, craft.eulerAngles().y, 0.f});
  const Vec3 back = rig.rotation() * Vec3(0.f, 0.f, -1.f);
  rig.setPosition(craft.position() + Vec3(0.f, cam.height, 0.f) + back * cam.distance);
}

// `step` names the handler on the camera: `down` is sent on press and `up` on release. A null
// button is skipped, which is what makes each drive button optional.
void holdWhilePressed(engine::UiButton* button, game::BikeCamera& camera, const char* step,
                      engine::StepValue down, engine::StepValue up) {
  if (!button) return;
  button->onPress.add(camera, step, std::move(down));
  button->onRelease.add(camera, step, std::move(up));
}

}  // namespace

ChaseCamera buildChaseCamera(engine::Scene& scene, engine::GameObject& craft,
                             engine::GameObject* rider, const ChaseCameraOptions& options) {
  ChaseCamera rig;
  rig.root = &scene.createObject("ChaseCamera");
  rig.bikeCamera = &rig.root->addComponent<game::BikeCamera>();
  rig.bikeCamera->target = &craft;
  rig.bikeCamera->BikerMan = rider;
  rig.bikeCamera->lineOfSightMask = options.lineOfSightMask;
  rig.bikeCamera->height = options.height;
  rig.bikeCamera->Angle = options.angle;
  rig.bikeCamera->smooth = options.smooth;
  // Comes after height and Angle are set, because the placement reads both.
  placeBehind(rig.root->transform(), craft.transform(), *rig.bikeCamera);

  rig.camera = &scene.createObject("Camera", rig.root);
  rig.camera->setTag("MainCamera");
  // A local offset, so it adds to the follow's position instead of being overwritten when the root
  // moves.
  rig.camera->transform().setLocalPosition(options.lensOffset);
  rig.view = &rig.camera->addComponent<engine::Camera>();
  rig.view->farClip = options.farClip;
  rig.sway = &rig.camera->addComponent<game::CamMovements>();

  if (options.fixedViews) addFixedViews(scene, craft);
  return rig;
}

void bindDriveButtons(game::BikeCamera& camera, const DriveButtons& b) {
  holdWhilePressed(b.accelerate, camera, "BikeAccelForward", 1.f, 0.f);
  holdWhilePressed(b.brake, camera, "BikeAccelBack", -1.f, 0.f);
  holdWhilePressed(b.handBrake, camera, "BikeHandBrake", true, false);
  holdWhilePressed(b.boost, camera, "BikeShift", true, false);
  // Both steering buttons drive one handler, told apart by sign.
  holdWhilePressed(b.steerLeft, camera, "BikeSteer", -1.f, 0.f);
  holdWhilePressed(b.steerRight, camera, "BikeSteer", 1.f, 0.f);
}

}  // namespace content
