// The player's craft: configuration, the driving model in the fixed step, gears, boost
// and nitro, the controls of both modes, engine sound, brake lights and spray. One per
// race scene, published in `instance` on start. The game calls the craft a bike, and its
// field and step names are the game's own (`accelFwd`, `NeutralGear`, `shifmotor` ...).
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "game/craft/bike_settings.h"

namespace engine {
class Animation;
class AnimationState;
class Collider;
class Input;
class PhysicsWheel;
class Rigidbody;
class SaveStore;
class UiImage;
struct WheelHit;
}  // namespace engine

namespace game {

class RiderClipHooks;

enum class ControlMode { simple = 1, touch = 2 };

class BikeControl : public engine::ComponentOf<BikeControl> {
 public:
  static engine::Weak<BikeControl> instance;

  // Engine efficiency by rpm band of efficiencyTableStep rpm: full at 1750..2249.
  static constexpr std::array<float, 22> efficiencyTable{
      0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f, 1.0f, 0.95f, 0.8f,
      0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
  static constexpr float efficiencyTableStep = 250.f;
  // The engine's top rpm: the throttle asks for it, and past it the engine falls back.
  static constexpr float kMaxRpm = 5500.f;

  // ---- set in the scene ----
  engine::Weak<engine::Animation> myAnim;    // the rider's clips
  engine::Weak<engine::Animation> boatAnim;  // the hull's stunt clips
  engine::Weak<engine::GameObject> drops;
  engine::Weak<engine::GameObject> brakeBtn, nitroBtn, leftSteer, rightSteer;
  ControlMode controlMode = ControlMode::simple;
  bool activeControl = false;
  BikeWheels bikeWheels;
  BikeLights bikeLights;
  BikeSounds bikeSounds;
  BikeParticles bikeParticles;
  BikeSetting bikeSetting;

  // ---- written by the controls (see the handlers below) ----
  float accelFwd = 0.f, accelBack = 0.f, steerAmount = 0.f;

  // ---- runtime ----
  float bikeSpeed = 0.f;  // back-wheel rpm to engine rpm
  bool tiltControl = false;
  float tilt1 = 0.f;
  engine::AnimationState* leanLeft = nullptr;  // states owned by myAnim
  engine::AnimationState* leanRight = nullptr;
  float tempLean1 = 0.f, tempLean2 = 0.f;
  bool isRight = false, isLeft = false;
  bool isStarted = false, isStanded = false;
  bool stop = false, stop1 = false, nitroUsed = false;
  bool grounded = true;
  bool crash = false;
  float steer = 0.f, accel = 0.f;
  bool brake = false, shift = false;
  float slip = 0.f;
  bool Backward = false;
  float curTorque = 100.f;
  float powerShift = 100.f;
  bool shifmotor = false, shifting = false;
  float speed = 0.f;
  int currentGear = 0;
  bool NeutralGear = true;
  float shiftDelay = 0.f, shiftTime = 0.f;
  float motorRPM = 0.f, wantedRPM = 0.f;
  float Pitch = 0.f, PitchDelay = 0.f;
  float w_rotate = 0.f;
  float Wheelie = 0.f;
  float flipRotate = 0.f;
  engine::Quat SteerRotation{1.f, 0.f, 0.f, 0.f};
  std::array<WheelComponent, 2> wheels;  // [0] front, [1] back
  std::array<engine::Weak<engine::GameObject>, 4> Particle;
  engine::Weak<engine::Rigidbody> myRigidbody;

  // ---- public steps ----
  // The on-screen controls, the keys' fallbacks, the autopilot and the tests all drive
  // the craft through these; the chase camera's handlers of the same names forward here.
  void BikeAccelForward(float value) { accelFwd = value; }
  void BikeAccelBack(float value) { accelBack = value; }
  void BikeSteer(float value) { steerAmount = value; }
  void BikeHandBrake(bool on) { brake = on; }
  void BikeShift(bool on) { shift = on; }
  void isRightDown();
  void isRightUp() { isRight = false; }
  void isLeftDown();
  void isLeftUp() { isLeft = false; }
  void tiltOrButton();
  void useNitro();
  void ShiftUp();
  void ShiftDown();
  void SwitchToTilt();
  void SwitchToButtons();
  void RestartGame();
  void playStunts();
  void dropsOff();
  void splashesOn();
  void falseFall();

  const engine::StepTable& steps() const override;
  void remapReferences(const engine::CloneMap& map) override;

  // The rider's clips and throw-off; `owner` is the component that carries them, so the
  // craft stops calling once it is gone.
  void setRiderHooks(engine::Component& owner, RiderClipHooks& hooks);
  RiderClipHooks* riderHooks() const;

  // Efficiency band of an engine rpm: whole part of rpm / step, within the table.
  static int efficiencyBand(float rpm);
  // Stage 9's engine rpm: follows |average wheel rpm x ratio|, falling back to 5200 when
  // it would pass kMaxRpm.
  static float nextMotorRpm(float motorRpm, float average, float ratio, float follow = 0.05f);

 protected:
  void onCreate() override;
  void onStart() override;
  void fixedStep() override;
  void frameStep() override;
  void afterFrameStep() override;
  void onContactEnter(const engine::Contact& contact) override;

 private:
  // Creation and start.
  WheelComponent SetWheelComponent(engine::GameObject* wheel, engine::GameObject* axle, bool drive,
                                   float maxSteer);
  void tuneWheel(engine::PhysicsWheel& wheel) const;
  void applySteeringMode();
  void applyUpgrades();

  // The fixed step, one function per stage, in order.
  void measureSpeed();            // 1
  void holdPosture();             // 2
  void sampleControls();          // 3
  void updateBrakeLights();       // 4
  void runAutomaticGearbox();     // 5
  void updateReversing();         // 6
  void updateWantedRpm();         // 7
  void runWheelPasses(float dt);  // 8
  void driveEngine();             // 9
  void steerWheels();             // 10
  void updateEngineSound();       // 11
  void upkeepRiderClips();        // 12

  // Control sampling by mode.
  void sampleTouchControls();
  void sampleTiltLean();
  void sampleKeyboardControls();

  // One wheel pass of stage 8.
  void sampleEngineRpm(const WheelComponent& w);               // a
  void swapWheelBodies(const WheelComponent& w);               // b
  void brakeAndTraction(WheelComponent& w, bool backWheel);    // c
  void setBackWheelGrip(engine::PhysicsWheel& physics) const;  // d
  void boostPass(float dt);                                    // e
  void spinVisibleWheel(WheelComponent& w, float dt) const;    // f
  void groundContact(WheelComponent& w, int index);            // g
  void onGround(WheelComponent& w, int index, const engine::WheelHit& hit);
  void inAir(WheelComponent& w, int index);
  void levelInTheAir();
  void placeAxle(WheelComponent& w, float y) const;

  // Gearbox and engine.
  void playGearSound();
  float gearRatio() const;

  // Boost and nitro.
  void boostOn(float dt);
  void boostOff(float dt);
  void nitroBarUpkeep();

  // Sound and effects.
  void boostSound(bool on, float dt);
  void wheelSpray(int index, const engine::WheelHit& hit);
  engine::GameObject* sprayEmitter(int index);
  void stopSpray(engine::GameObject& emitter);
  void airborneAndLanding();
  void splashTrail();
  void burnEffects();
  void wheelieLift();

  // Per frame.
  void gearKeys();
  void correctAttitude();

  // Services and the race scene's other controllers.
  engine::SaveStore* store() const;
  engine::Input* input() const;
  int storeInt(std::string_view key) const;
  engine::UiImage* nitroBar() const;
  engine::GameObject* playerSplashes() const;
  engine::AudioSource* waterSound() const;
  void setStuntsFall(bool fall);
  bool stuntsNitro() const;
  void clearStuntsNitro();
  float riderSignedSpeed() const;

  float rpmSum_ = 0.f;  // stage 8a's running sample
  int rpmCount_ = 0;
  bool offARamp_ = false;  // a wheel last stood on a ramp: a flight from it is a jump
  engine::Weak<engine::Component> hooksOwner_;
  RiderClipHooks* hooks_ = nullptr;
  // The visible hull's wheelie (wheelieLift): the angle it shows and its pose at rest.
  float shownWheelie_ = 0.f;
  engine::Vec3 modelRest_{0.f};
  bool modelRestKept_ = false;
};

}  // namespace game
