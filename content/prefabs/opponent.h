// The computer riders' prefab: one rider's object tree (root on the navigation agent with
// OpponentsBikeAI, the body with its collider, OppCollisionDetection, the painted craft, the
// dressed rider, brake light, engine sound and spray), the field of eleven on a race
// scene's grid, and the player's computer-driven copy that rides on after the finish.
#pragma once

#include <vector>

#include "content/prefabs/rider_table.h"
#include "engine/core/math.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
class Light;
class MeshRenderer;
class NavAgent;
class ParticleEmitter;
class Scene;
}  // namespace engine

namespace game {
class OppCollisionDetection;
class OpponentsBikeAI;
class RiderRecovery;
}  // namespace game

namespace content {

struct TrackLayout;

// Navigation agent tuning: enough acceleration for the corners at the top speeds, and no
// braking into waypoints the rider switches before reaching.
inline constexpr float kOpponentAcceleration = 30.f;
inline constexpr float kOpponentTurnRate = 180.f;  // degrees per second
inline constexpr float kOpponentAgentRadius = 1.f;

struct OpponentSetup {
  engine::GameObject* waypoints = nullptr;  // waypoint_parent: its children are one lap
  int levelWps = -1;                        // -1: every child of `waypoints`
  float lane = 3.f;                         // extreme_left = -lane, extreme_right = lane
  engine::Vec3 position{0.f};               // on the water, where the root stands
  float heading = 0.f;                      // degrees, clockwise seen from above
};

struct OpponentParts {
  engine::GameObject* root = nullptr;  // named after the rider; OpponentsBikeAI, NavAgent
  // The root's first child "Bike" (tag "OpponentBike"): rigid body, collider,
  // OppCollisionDetection and the rider's animation; its local x is the lane.
  engine::GameObject* bike = nullptr;
  game::OpponentsBikeAI* ai = nullptr;
  game::RiderRecovery* recovery = nullptr;  // on the root: puts a stalled rider back
  game::OppCollisionDetection* collision = nullptr;
  engine::NavAgent* agent = nullptr;
  engine::Animation* anim = nullptr;     // "slow_run" and "death"
  engine::MeshRenderer* hull = nullptr;  // wears the craft's paint
  engine::MeshRenderer* suit = nullptr;  // one of the rider's limbs: they share one material
  engine::Light* brakeLight = nullptr;
  engine::AudioSource* engineSound = nullptr;
  // The splash behind the craft. An opponent's waits hidden until the race flow shows it at
  // the launch (race.opponentSplashes); the copy's runs whenever the copy is shown.
  engine::ParticleEmitter* spray = nullptr;
};

// One computer rider, shown, at `setup.position`. Call inside a scene builder.
OpponentParts buildOpponent(engine::Scene& scene, const RiderEntry& rider, int paintIndex,
                            int outfitIndex, const OpponentSetup& setup);

// The eleven riders of riderTable(), in its order, on grid slots 1 to 11 (slot 0 is the
// player's), every one hidden: the race positions show those the race takes. Their roots
// are the race positions' `rider_obj`.
std::vector<OpponentParts> buildOpponentField(engine::Scene& scene, const TrackLayout& layout,
                                              engine::GameObject& waypoints);

// A rider's looks without its driving, under `bike`: the painted craft, the dressed figure
// with its clip player on `bike` ("slow_run", "death"), the brake light, the engine sound
// and the spray. The scenes of the second set of rides dress their riders with it.
void buildRiderLooks(engine::Scene& scene, engine::GameObject& bike, int paintIndex,
                     int outfitIndex, OpponentParts& parts);
// The player's copy: tag "playerCopy", named "playerCopy", hidden until the race flow
// swaps it in; it then rides off at once at 30 from where it stands. Its body carries no
// OppCollisionDetection, so nothing crashes it.
OpponentParts buildPlayerCopy(engine::Scene& scene, int paintIndex, int outfitIndex,
                              const OpponentSetup& setup);

}  // namespace content
