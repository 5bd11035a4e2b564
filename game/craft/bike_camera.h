// The race's chase camera: follows the craft from behind with a smoothed heading, pulls
// in when something blocks the view, widens with speed, cycles through the craft's fixed
// views and looks at the rider after a crash. It also drives the dashboard and carries
// the on-screen control handlers that reach the craft. One per race scene.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"

namespace engine {
class Camera;
class Input;
class Rigidbody;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class BikeControl;

// The dashboard's screen parts.
struct BikeUIClass {
  engine::Weak<engine::UiImage> tachometerNeedle;  // turned by its transform's z angle
  engine::Weak<engine::UiImage> barShiftGUI;       // boost bar, scaled along x
  engine::Weak<engine::UiText> speedText;
  engine::Weak<engine::UiText> GearText;
};

class BikeCamera : public engine::ComponentOf<BikeCamera> {
 public:
  static engine::Weak<BikeCamera> instance;

  // ---- set in the scene ----
  engine::Weak<engine::GameObject> target;    // the craft root; nothing happens without it
  engine::Weak<engine::GameObject> BikerMan;  // looked at while the rider is off the craft
  float smooth = 0.3f;                        // heading follow smoothing time, seconds
  float distance = 5.f;                       // behind the pivot; re-tuned every frame
  float height = 1.f;                         // pivot above the craft, world up
  float Angle = 20.f;                         // camera pitch, degrees
  BikeUIClass BikeUI;
  std::uint32_t lineOfSightMask = 0;  // layers that push the camera in; none by default
  // The desktop's keys for the next camera view and for putting a stuck craft back; the
  // race's builder sets them from the player's bindings.
  std::vector<std::string> cameraKeys{"c"};
  std::vector<std::string> resetKeys{"g"};

  // ---- runtime ----
  std::vector<engine::Weak<engine::GameObject>> cameraSwitchView;  // the craft's fixed views
  float tempSpeed = 0.f;
  float moveLeftRight = 0.f;
  float yVelocity = 0.f;
  int Switch = 0;  // 0 = chase view, k > 0 = fixed view k - 1
  int gearst = 0;
  float thisAngle = -150.f;  // rev needle
  float restTime = 0.f;      // reset cool-down, seconds
  bool isBack = false;       // reverse seen once on the dashboard
  engine::Weak<BikeControl> bikeScript;
  engine::Weak<engine::Rigidbody> myRigidbody;
  int PLValue = 0;  // lights toggle, 0 or 1

  static constexpr float kMinFieldOfView = 60.f;
  static constexpr float kMaxFieldOfView = 90.f;
  static constexpr float kResetCoolDown = 2.f;
  static constexpr float kResetLift = 500000.f;
  static constexpr float kResetLaunch = 8.f;  // most upward speed it gives, units a second

  // ---- public steps ----
  void ShowBikeUI();
  void CameraSwitch();
  void RestBike();
  // The on-screen controls, forwarded to the craft this camera follows.
  void BikeAccelForward(float value);
  void BikeAccelBack(float value);
  void BikeSteer(float value);
  void BikeHandBrake(bool on);
  void BikeShift(bool on);

  // Distance from `pivot` along `direction` to put the camera at: where the drawing camera
  // (set back in the rig, or this object itself) meets the first obstacle on
  // `lineOfSightMask`, or else `distance` eased towards the speed's share.
  float AdjustLineOfSight(const engine::Vec3& pivot, const engine::Vec3& direction);
  // Field of view for a craft speed: wider with speed, 60..90 degrees.
  static float fieldOfViewFor(float speed);

  const engine::StepTable& steps() const override;
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void frameStep() override;

 private:
  void readTarget();
  void desktopKeys(const engine::Input& input);
  static bool anyKeyDown(const engine::Input& input, const std::vector<std::string>& keys);
  void toggleLights();
  engine::Camera* ownCamera() const;
  float lensSetback() const;
  void followChase(float dt);
  void holdFixedView(const engine::GameObject& view, float dt);
  void lookAtRider();
  // The craft the control handlers reach: the followed one, else the scene's craft.
  BikeControl* craft() const;
};

}  // namespace game
