#include "content/scenes/race_riders.h"

#include "content/prefabs/craft_assets.h"
#include "content/prefabs/craft_tuning.h"
#include "content/prefabs/player_craft.h"
#include "content/prefabs/rider.h"
#include "content/procedural/craft_model.h"
#include "content/scenes/render_helpers.h"
#include "content/tracks/track_layout.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/store/save_store.h"
#include "game/craft/bike_control.h"
#include "game/state/keys.h"

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;

constexpr const char* kPlayerTag = "Player";
constexpr const char* kPlayerCopyTag = "playerCopy";
constexpr int kPlayerSlot = 0;  // the player starts on the front row

// A craft body: the hull model with a box collider on a rigid body.
engine::GameObject& craftBody(engine::Scene& scene, const char* name, const Vec4& paint) {
  const CraftModel model = buildCraftModel();
  engine::GameObject& craft = scene.createObject(name);
  engine::GameObject& hull = scene.createObject("Hull", &craft);
  addModel(hull, toMesh(model.hull, "Hull"), litMaterial(paint, "Paint"));
  engine::GameObject& seat = scene.createObject("Seat", &craft);
  addModel(seat, toMesh(model.seat, "Seat"), litMaterial(Vec4(1.f), "Seat"));
  auto& box = craft.addComponent<engine::BoxCollider>();
  box.setSize({kCraftWidth, 0.6f, kCraftLength});
  box.setCenter({0.f, 0.3f, 0.f});
  return craft;
}

// The chase camera sits behind and above, looking a little down at the craft.
engine::GameObject& chaseCamera(engine::Scene& scene, const char* name, engine::GameObject& craft) {
  engine::GameObject& cam = scene.createObject(name, &craft);
  cam.transform().setLocalPosition({0.f, 2.6f, -7.f});
  cam.transform().setLocalEulerAngles({12.f, 0.f, 0.f});
  cam.addComponent<engine::Camera>().farClip = 1200.f;
  return cam;
}

}  // namespace

// The chosen craft paint, when the saved game is already there while the scene builds.
int storedPaint(engine::Scene& scene) {
  const auto* store = scene.engine().services().get<engine::SaveStore>();
  return store ? game::get(*store, game::keys::BikeCostume) : 0;
}

RaceRiders buildRiders(engine::Scene& scene, const TrackLayout& layout) {
  RaceRiders riders;
  const Pose& slot = layout.grid[kPlayerSlot];
  const CraftTuning tuning = loadCraftTuning();
  const PlayerCraft craft = buildPlayerCraft(scene, tuning, {slot.position, slot.yaw},
                                             proceduralCraftAssets(storedPaint(scene)), "Player");
  craft.root->setTag(kPlayerTag);
  buildRider(scene, *craft.riderMount, *craft.control);
  buildStunts(scene);
  riders.player = craft.root;
  riders.bike = craft.control;

  engine::GameObject& copy = craftBody(scene, "playerCopy", {0.9f, 0.15f, 0.1f, 1.f});
  copy.setTag(kPlayerCopyTag);
  copy.addComponent<engine::Rigidbody>().setKinematic(true);
  copy.setActive(false);
  riders.playerCopy = &copy;
  riders.copyCamera = &chaseCamera(scene, "copyCam", copy);

  // High over the track's middle, looking straight down, in a corner of the screen.
  const Bounds& box = layout.trackBounds;
  engine::GameObject& map = scene.createObject("miniMapCam");
  const float span = std::max(box.max.x - box.min.x, box.max.z - box.min.z);
  map.transform().setPosition(
      {(box.min.x + box.max.x) * 0.5f, span * 0.9f, (box.min.z + box.max.z) * 0.5f});
  map.transform().setEulerAngles({90.f, 0.f, 0.f});
  auto& mapCam = map.addComponent<engine::Camera>();
  mapCam.depth = 1.f;
  mapCam.viewport = {0.78f, 0.02f, 0.2f, 0.3f};
  mapCam.farClip = span * 2.f;
  riders.miniMapCamera = &map;
  return riders;
}

}  // namespace content
