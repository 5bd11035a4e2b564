// The player's craft prefab: the whole object tree a race scene needs for its craft, wired
// to one BikeControl and tuned from content/data/craft.json. The scene adds what belongs
// to others (on-screen buttons, the rider on `riderMount`, the race flow's objects).
#pragma once

#include <memory>
#include <string>

#include "content/prefabs/craft_tuning.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace engine {
class Animation;
class AudioSource;
class GameObject;
class Light;
class Mesh;
class MeshRenderer;
class Rigidbody;
class Scene;
class Texture;
}  // namespace engine

namespace game {
class BikeControl;
}

namespace content {

// Art and sound for the craft; whatever is left empty gets a plain stand-in (boxes, no
// clip), so tests and tools can build the craft without the procedural content.
struct CraftAssets {
  std::shared_ptr<engine::Mesh> hull, seat, handlebar;
  std::shared_ptr<engine::Texture> paint;  // the chosen craft paint for the hull
  engine::ClipRef idleEngine, lowEngine, highEngine;
  engine::ClipRef nitro, switchGear, lowCrash;
  engine::ClipRef spray, skid;             // the wheels' rolling and skid clips on every surface
  std::shared_ptr<engine::Texture> flame;  // the boost and nitro flames' particles
  // The meshes are the procedural craft's, in its frame (origin on the flat bottom), and
  // its layout places the bar, the rider's mount and the lights.
  bool modelFrame = false;
};

// Where the craft starts: a point on the water surface and a heading in degrees.
struct CraftPlacement {
  engine::Vec3 position{0.f};
  float heading = 0.f;
};

struct PlayerCraft {
  engine::GameObject* root = nullptr;  // tag "Player"; rigid body, hull collider, BikeControl
  game::BikeControl* control = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::GameObject* model = nullptr;       // the visible craft; carries boatAnim
  engine::MeshRenderer* hull = nullptr;      // wears the paint
  engine::GameObject* riderMount = nullptr;  // bikeSetting.MainBody; carries myAnim
  engine::GameObject* handlebar = nullptr;   // bikeSetting.bikeSteer
  engine::GameObject* wheelFront = nullptr;
  engine::GameObject* wheelBack = nullptr;
  engine::GameObject* drops = nullptr;
  engine::Animation* myAnim = nullptr;
  engine::Animation* boatAnim = nullptr;
  engine::Light* brakeLights[2] = {nullptr, nullptr};
  engine::AudioSource* idleEngine = nullptr;
  engine::AudioSource* lowEngine = nullptr;
  engine::AudioSource* highEngine = nullptr;
};

// Builds the craft in `scene` (inside a scene builder, before the scene starts). The
// control takes the controls (`activeControl`) from the start; the race flow may turn it
// off and on.
PlayerCraft buildPlayerCraft(engine::Scene& scene, const CraftTuning& tuning,
                             const CraftPlacement& at, const CraftAssets& assets = {},
                             const std::string& name = "PlayerBike");

// Height of the craft root above the water when it rests on its wheels.
float craftRideHeight(const CraftTuning& tuning);

}  // namespace content
