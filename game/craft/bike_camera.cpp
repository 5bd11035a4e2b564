// The chase camera's frame step: follow, line of sight, fixed views, the crash view, the
// desktop keys and the control handlers. The dashboard is in bike_dashboard.cpp.
#include "game/craft/bike_camera.h"

#include <algorithm>

#include "engine/core/audience.h"
#include "engine/core/clone_map.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/craft/bike_control.h"
#include "game/craft/craft_lights.h"

namespace game {

namespace {

constexpr float kFixedViewTurnRate = 5.f;  // per second, towards a fixed view's rotation
constexpr float kDistanceRate = 0.5f;      // per second, towards the speed's distance
constexpr float kSpeedPerUnit = 10.f;      // craft speed per unit of chase distance
constexpr float kMinChaseSpeed = 10.f;     // so the distance settles in 1..4
constexpr float kMaxChaseSpeed = 40.f;

}  // namespace

engine::Weak<BikeCamera> BikeCamera::instance;

float BikeCamera::fieldOfViewFor(float speed) {
  return std::clamp(speed / 10.f + 60.f, kMinFieldOfView, kMaxFieldOfView);
}

void BikeCamera::onStart() {
  instance = this;
  readTarget();
  if (BikeControl* bike = bikeScript.get()) cameraSwitchView = bike->bikeSetting.cameraSwitchView;
}

void BikeCamera::readTarget() {
  engine::GameObject* craftRoot = target.get();
  bikeScript = craftRoot ? craftRoot->getComponent<BikeControl>() : nullptr;
  myRigidbody = craftRoot ? craftRoot->getComponent<engine::Rigidbody>() : nullptr;
}

void BikeCamera::frameStep() {
  if (!target) return;
  readTarget();
  BikeControl* bike = bikeScript.get();
  if (!bike) return;
  const float dt = time().deltaTime();
  const engine::Input* input = services().get<engine::Input>();
  if (input) desktopKeys(*input);
  restTime = engine::moveTowards(restTime, 0.f, dt);
  ShowBikeUI();
  if (engine::Camera* camera = ownCamera()) camera->fieldOfView = fieldOfViewFor(bike->speed);
  if (input && anyKeyDown(*input, cameraKeys)) CameraSwitch();

  // Where the lens goes is for the eye alone: a run nobody watches leaves it where it is.
  if (!engine::watched(services())) return;
  if (bike->crash) {
    lookAtRider();
  } else if (Switch == 0) {
    followChase(dt);
  } else if (Switch - 1 < static_cast<int>(cameraSwitchView.size())) {
    if (const engine::GameObject* view = cameraSwitchView[Switch - 1].get())
      holdFixedView(*view, dt);
  }
}

bool BikeCamera::anyKeyDown(const engine::Input& input, const std::vector<std::string>& keys) {
  for (const std::string& k : keys)
    if (input.keyDown(k)) return true;
  return false;
}

void BikeCamera::desktopKeys(const engine::Input& input) {
  if (anyKeyDown(input, resetKeys)) RestBike();
  if (input.keyDown("r")) engine().loadScene(scene().name());
  if (input.keyDown("e")) toggleLights();
}

void BikeCamera::toggleLights() {
  auto* lights = target->getComponent<CraftLights>();
  if (!lights) return;
  PLValue = PLValue + 1 > 1 ? 0 : PLValue + 1;
  lights->on = PLValue == 1;
}

// The camera on this object, else the first one in the rig below it.
engine::Camera* BikeCamera::ownCamera() const {
  if (auto* camera = gameObject().getComponent<engine::Camera>()) return camera;
  return gameObject().getComponentInChildren<engine::Camera>();
}

void BikeCamera::followChase(float dt) {
  engine::Transform& self = transform();
  const engine::Transform& craftPose = target->transform();
  const float heading = engine::smoothDampAngle(self.eulerAngles().y, craftPose.eulerAngles().y,
                                                yVelocity, smooth, dt);
  self.setEulerAngles({Angle, heading, 0.f});
  moveLeftRight = 0.f;
  const engine::Vec3 back = self.rotation() * engine::Vec3(0.f, 0.f, -1.f);
  const engine::Vec3 pivot = craftPose.position() + engine::Vec3(moveLeftRight, height, 0.f);
  self.setPosition(pivot + back * AdjustLineOfSight(pivot, back));
}

float BikeCamera::AdjustLineOfSight(const engine::Vec3& pivot, const engine::Vec3& direction) {
  // The ray runs out to the lens, wherever the rig sets it back, so that what stands between
  // the craft and the picture pulls the camera in; the lens then sits at the obstacle.
  // Trigger volumes (waypoints, the finish line) are invisible: they never block the view.
  auto* world = scene().findSystem<engine::PhysicsWorld>();
  if (world && lineOfSightMask != 0) {
    const float setback = lensSetback();
    if (auto hit = world->raycast(pivot, direction, distance + setback, lineOfSightMask,
                                  engine::QueryTriggers::Ignore))
      return hit->distance - setback;
  }
  const BikeControl* bike = bikeScript.get();
  tempSpeed = std::clamp(bike ? bike->speed : 0.f, kMinChaseSpeed, kMaxChaseSpeed);
  distance = engine::lerp(distance, tempSpeed / kSpeedPerUnit, time().deltaTime() * kDistanceRate);
  return distance;
}

// How far behind this object, along its own back, the drawing camera of the rig sits.
float BikeCamera::lensSetback() const {
  const engine::Camera* camera = ownCamera();
  if (!camera) return 0.f;
  const engine::Vec3 local = transform().inverseTransformPoint(camera->transform().position());
  return std::max(0.f, -local.z);
}

void BikeCamera::holdFixedView(const engine::GameObject& view, float dt) {
  engine::Transform& self = transform();
  self.setPosition(view.transform().position());
  self.setRotation(
      engine::slerp(self.rotation(), view.transform().rotation(), dt * kFixedViewTurnRate));
}

// The lens stays where it is and turns to the rider. With the lens set back in the rig,
// turning the rig about its own point would swing the lens down into the water or a bank
// as it looks up at a rider thrown high, so the rig moves round the lens instead.
void BikeCamera::lookAtRider() {
  const engine::GameObject* rider = BikerMan.get();
  if (!rider) return;
  engine::Transform& self = transform();
  const engine::Camera* camera = ownCamera();
  const engine::Vec3 lens = camera ? camera->transform().position() : self.position();
  const engine::Vec3 toRider = rider->transform().position() - lens;
  if (glm::length(toRider) < 1e-4f) return;
  const engine::Vec3 inRig = self.inverseTransformPoint(lens);
  self.setRotation(engine::lookRotation(toRider));
  self.setPosition(lens - self.rotation() * inRig);
}

void BikeCamera::CameraSwitch() {
  ++Switch;
  if (Switch > static_cast<int>(cameraSwitchView.size())) Switch = 0;
}

void BikeCamera::RestBike() {
  if (restTime != 0.f) return;
  engine::Rigidbody* body = myRigidbody.get();
  if (!body) return;
  // The lift is for one step and never sends this craft up faster than kResetLaunch: the
  // full lift threw a light craft a dozen units high, and it came down through the water's
  // sheet and stuck below it.
  const float mostLift = body->mass() * kResetLaunch / engine::Time::kFixedStep;
  body->addForce({0.f, std::min(kResetLift, mostLift), 0.f});
  body->moveRotation(engine::fromEuler({0.f, transform().eulerAngles().y, 0.f}));
  restTime = kResetCoolDown;
}

BikeControl* BikeCamera::craft() const {
  if (BikeControl* bike = bikeScript.get()) return bike;
  return BikeControl::instance.get();
}

void BikeCamera::BikeAccelForward(float value) {
  if (BikeControl* bike = craft()) bike->BikeAccelForward(value);
}
void BikeCamera::BikeAccelBack(float value) {
  if (BikeControl* bike = craft()) bike->BikeAccelBack(value);
}
void BikeCamera::BikeSteer(float value) {
  if (BikeControl* bike = craft()) bike->BikeSteer(value);
}
void BikeCamera::BikeHandBrake(bool on) {
  if (BikeControl* bike = craft()) bike->BikeHandBrake(on);
}
void BikeCamera::BikeShift(bool on) {
  if (BikeControl* bike = craft()) bike->BikeShift(on);
}

const engine::StepTable& BikeCamera::steps() const {
  static const engine::StepTable table = engine::StepTable::of<BikeCamera>()
                                             .add("ShowBikeUI", &BikeCamera::ShowBikeUI)
                                             .add("CameraSwitch", &BikeCamera::CameraSwitch)
                                             .add("RestBike", &BikeCamera::RestBike)
                                             .add("BikeAccelForward", &BikeCamera::BikeAccelForward)
                                             .add("BikeAccelBack", &BikeCamera::BikeAccelBack)
                                             .add("BikeSteer", &BikeCamera::BikeSteer)
                                             .add("BikeHandBrake", &BikeCamera::BikeHandBrake)
                                             .add("BikeShift", &BikeCamera::BikeShift);
  return table;
}

void BikeCamera::remapReferences(const engine::CloneMap& map) {
  target = map.map(target.get());
  BikerMan = map.map(BikerMan.get());
  for (auto& view : cameraSwitchView) view = map.map(view.get());
  BikeUI.tachometerNeedle = map.map(BikeUI.tachometerNeedle.get());
  BikeUI.barShiftGUI = map.map(BikeUI.barShiftGUI.get());
  BikeUI.speedText = map.map(BikeUI.speedText.get());
  BikeUI.GearText = map.map(BikeUI.GearText.get());
}

}  // namespace game
