// The rider on the player's craft: the jointed riding figure on the craft's mount with its
// clips, animator, limb targets and a held ragdoll, the separate ragdoll figure that falls
// when the rider is thrown off, the impact ray's origin and BikeAnimation; plus DoStunts.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace engine {
class Animation;
class Animator;
class GameObject;
class Scene;
class Texture;
}  // namespace engine

namespace game {
class BikeAnimation;
class BikeControl;
class DoStunts;
class RiderClips;
}  // namespace game

namespace content {

struct RiderOptions {
  engine::Vec3 seat{0.f};                   // the rider's origin on the mount, in the mount's frame
  float restTime = 5.f;                     // BikeAnimation::RestTime
  bool ikActive = true;                     // hands on the grips, feet on the deck
  std::shared_ptr<engine::Texture> outfit;  // a rider outfit atlas; plain colours without
  engine::ClipRef crashSound;
};

struct RiderParts {
  engine::GameObject* rider = nullptr;    // "Rider": `player` and `HeavyPlayer`
  engine::GameObject* ragdoll = nullptr;  // "RiderRagdoll": `RagdollObj`, hidden while riding
  engine::GameObject* side = nullptr;     // "RiderSide" on the craft root: the components
  engine::GameObject* eventPoint = nullptr;
  engine::GameObject* lookAt = nullptr;    // the ragdoll's pelvis: `bikeSetting.bikerMan`
  engine::Animation* clips = nullptr;      // the craft's `myAnim`, now holding the rider clips
  engine::Animation* hullClips = nullptr;  // the craft's `boatAnim`, holding the stunts
  engine::Animator* animator = nullptr;
  game::BikeAnimation* bikeAnimation = nullptr;
  game::RiderClips* riderClips = nullptr;
};

// Puts the rider on `mountPoint`, which must be the craft's `bikeSetting.MainBody` (it is
// set to it when the craft has none): the rider is seated back there after every fall.
// Call inside a scene builder, after the craft is built. The clips go into the craft's
// `myAnim` and `boatAnim` (made here when the craft has none); the hand targets follow
// `bikeSetting.bikeSteer` when the craft has one.
RiderParts buildRider(engine::Scene& scene, engine::GameObject& mountPoint, game::BikeControl& bike,
                      const RiderOptions& options = {});

// The scene's one DoStunts, on an object of its own at the top of the scene.
game::DoStunts& buildStunts(engine::Scene& scene);

}  // namespace content
