// The craft's configuration records: plain data with the defaults a new record has, filled
// by the scene (the prefab reads its numbers from content/data/craft.json). BikeControl owns
// one of each; the rules that use them live in the bike_*.cpp files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"

namespace engine {
class AudioSource;
class GameObject;
class Light;
class PhysicsWheel;
}  // namespace engine

namespace game {

// The visible wheel parts (spun by the code) and the suspension parts (moved up and down).
struct ConnectWheel {
  engine::Weak<engine::GameObject> wheelFront, wheelBack;
  engine::Weak<engine::GameObject> AxleFront, AxleBack;
};

// Where a tyre's slip curve peaks, where it settles and what it settles to; the peak's
// value stays the wheel's own and the stiffness is BikeSetting's.
struct FrictionShape {
  float extremumSlip = 0.f;
  float asymptoteSlip = 0.f;
  float asymptoteValue = 0.f;
};

struct WheelSetting {
  float Radius = 0.3f;
  float Weight = 1000.f;
  float Distance = 0.2f;  // suspension travel, and the axle's travel either side of rest
  // Set from content/data/craft.json; absent, the wheel keeps its own curves.
  std::optional<FrictionShape> forwardFriction, sidewaysFriction;
};

struct BikeWheels {
  ConnectWheel wheels;
  WheelSetting setting;
};

struct BikeLights {
  std::vector<engine::Weak<engine::Light>> brakeLights;
};

struct BikeSounds {
  engine::Weak<engine::AudioSource> IdleEngine, LowEngine, HighEngine;
  engine::Weak<engine::AudioSource> lowCrash;
  engine::Weak<engine::AudioSource> nitro;
  engine::Weak<engine::AudioSource> switchGear;
};

struct BikeParticles {
  engine::Weak<engine::GameObject> brakeParticleTemplate;           // copied once per wheel
  engine::Weak<engine::GameObject> shiftParticle1, shiftParticle2;  // nitro flames
  // Shown while the boost runs (the flame) and while boost or nitro burn (the streaks), so
  // the extra push is seen as well as felt. Either may be empty.
  engine::Weak<engine::GameObject> boostFlame, speedStreaks;
};

// One entry of the surface table: what a wheel does on colliders with this tag.
struct HitGround {
  std::string tag = "street";
  bool grounded = false;  // rolling spray without braking or skidding
  engine::ClipRef brakeSound, groundSound;
  engine::Vec4 brakeColor{1.f};
};

struct BikeSetting {
  bool showNormalGizmos = false;  // editor drawing only; nothing in the game reads it
  std::vector<HitGround> hitGround;
  engine::Weak<engine::GameObject> bikerMan;
  std::vector<engine::Weak<engine::GameObject>> cameraSwitchView;
  engine::Weak<engine::GameObject> MainBody;
  engine::Weak<engine::GameObject> bikeSteer;
  float maxWheelie = 40.f;
  float speedWheelie = 30.f;
  float slipBrake = 3.f;
  float springs = 35000.f;
  float dampers = 4000.f;
  float bikePower = 120.f;
  float shiftPower = 150.f;
  float brakePower = 8000.f;
  engine::Vec3 shiftCentre{0.f, -0.6f, 0.f};
  float maxSteerAngle = 30.f;
  float maxTurn = 1.5f;  // kept for the scene; the driving model does not read it
  float shiftDownRPM = 1500.f;
  float shiftUpRPM = 4000.f;
  float idleRPM = 700.f;
  float stiffness = 1.f;
  bool automaticGear = true;
  std::vector<float> gears{-10.f, 9.f, 6.f, 4.5f, 3.f, 2.5f};  // [0] reverse
  float LimitBackwardSpeed = 60.f;
  float LimitForwardSpeed = 220.f;
  // Downward pull on the hull per wheel pass while both wheels are off the water: it keeps
  // a hop off a crest short, and with less of it a ramp gives real air.
  float airPush = 10000.f;
  // Share of the way the engine rpm moves to the driven wheel's each fixed step: slow, the
  // note lags a shift by so long that in the short upper gears it never climbs.
  float rpmFollow = 0.05f;
  // Ours, for flights off a ramp: the pull down per wheel pass instead of airPush (a ramp
  // gives real air, a crest only a hop), and how fast (1/s) the nose is turned to the way
  // the craft flies, so a kicker's lip cannot start a somersault (0 leaves it free).
  float rampAirPush = 10000.f;
  float airLevel = 0.f;
};

// One of the two wheels as the driving model sees it.
struct WheelComponent {
  engine::Weak<engine::GameObject> wheel, axle;
  engine::Weak<engine::PhysicsWheel> collider;
  engine::Vec3 startPos{0.f};
  float rotation = 0.f;  // spin of the visible wheel, degrees 0..360
  float maxSteer = 0.f;
  bool drive = false;
};

}  // namespace game
