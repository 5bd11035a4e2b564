// The rider on the player's craft: feeds the rider character's animator (speed, steering,
// contact with the water) and its limb targets, watches for head-on impacts with a short
// ray ahead of the craft, throws the rider off into the ragdoll and puts the rider back on
// after `RestTime`. One per race scene, on the rider's side of the craft.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"

namespace engine {
class Animation;
class Animator;
class AudioSource;
class GameObject;
struct RaycastHit;
}  // namespace engine

namespace game {

class BikeControl;

// The limb targets that keep the rider on the bar and the deck.
struct IKPointsClass {
  engine::Weak<engine::GameObject> rightHand, leftHand, rightFoot, leftFoot;
};

// Where the rider is, read from `timer`; the transitions are in BikeAnimation::update.
enum class RiderState {
  kRiding,  // timer 0: re-seated every frame, the animator fed
  kOff,     // timer > 0: thrown off, the ragdoll loose, the craft's `crash` set
};

class BikeAnimation : public engine::ComponentOf<BikeAnimation> {
 public:
  static engine::Weak<BikeAnimation> instance;

  // ---- set in the scene ----
  engine::Weak<engine::GameObject> myBike;                // the craft root, with BikeControl
  engine::Weak<engine::GameObject> player;                // the rider character with the animator
  engine::Weak<engine::GameObject> RagdollObj;            // the ragdoll figure shown while off
  engine::Weak<engine::GameObject> bikeSkin, playerSkin;  // renderers on only while off
  engine::Weak<engine::GameObject> HeavyPlayer;           // riding figure, hidden while off
  engine::Weak<engine::GameObject> Heavybike;             // carries HeavyAnim
  engine::Weak<engine::GameObject> eventPoint;            // origin and axes of the impact ray
  engine::Weak<engine::AudioSource> crashSound;
  float RestTime = 5.f;
  bool ikActive = false;
  IKPointsClass IKPoints;

  // ---- runtime ----
  engine::Weak<engine::Animator> animator;
  engine::Weak<BikeControl> BikeScript;
  engine::Weak<engine::Animation> HeavyAnim;
  engine::Vec3 myPosition{0.f};
  engine::Quat myRotation{1.f, 0.f, 0.f, 0.f};
  engine::Vec3 ragdollPos{0.f};
  engine::Quat ragdollRot{1.f, 0.f, 0.f, 0.f};
  float timer = 0.f;  // seconds before the rider is put back; 0 while riding
  float steer = 0.f;
  float speed = 0.f;  // signed: negative while reversing
  float groundedTime = 0.f;
  bool grounded = true;  // held 0.2 s after the craft leaves the water

  RiderState state() const { return timer == 0.f ? RiderState::kRiding : RiderState::kOff; }

  // ---- public steps ----
  // True frees the rider's own ragdoll (bodies simulated, colliders on); false holds it.
  void DisableRagdoll(bool active);
  // True shows the ragdoll figure's physics and hides the riding figure.
  void DisableRagdollObj(bool active);
  void dropsOff();
  // The throw-off of a swipe on the water: no impact, no sound, only the ragdoll figure
  // falls; the craft's playStunts calls it.
  void fallOff();

  // After the craft's frame step, so the rider sees this frame's airborne flag.
  int executionOrder() const override { return 10; }
  const engine::StepTable& steps() const override;
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void frameStep() override;

 private:
  // A limb's local pose at creation, put back when the rider is re-seated.
  struct LimbPose {
    engine::Weak<engine::GameObject> object;
    engine::Vec3 position;
    engine::Quat rotation;
  };

  // Every frame, in order.
  void countDown(float dt);                                     // 1
  std::optional<engine::RaycastHit> castImpactRay() const;      // 2
  bool isImpact(const std::optional<engine::RaycastHit>& hit);  // 3
  void throwOff();                                              // 3a-e
  void putBack();                                               // 4
  void followSteering(float dt);                                // 6
  void holdContact(float dt);                                   // 7
  void measureSpeed();                                          // 8
  void feedAnimator();                                          // 9

  // Limb targets, in the animator's limb pass.
  void limbTargets();
  // Held: bodies kinematic, and bodies, joints and colliders out of the physics world.
  // Loose: simulated and in it. Bodies let loose take the craft's velocity, so the rider
  // flies on the way the craft was going.
  void setRagdoll(engine::GameObject& root, bool loose);
  void setSkins(bool on);
  void setAnimatorEnabled(bool on);
  bool animatorEnabled() const;
  void reseat(engine::GameObject& figure, const engine::Vec3& position,
              const engine::Quat& rotation);
  static std::vector<LimbPose> capturePose(engine::GameObject& figure);
  static void restorePose(const std::vector<LimbPose>& pose);

  std::vector<LimbPose> playerPose_, ragdollPose_;
  bool playerLoose_ = false, ragdollLoose_ = false;
  bool playerHeld_ = false, ragdollHeld_ = false;  // held by this step at least once
};

}  // namespace game
