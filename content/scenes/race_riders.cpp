#include "content/scenes/race_riders.h"

#include "content/prefabs/craft_assets.h"
#include "content/prefabs/craft_tuning.h"
#include "content/prefabs/player_craft.h"
#include "content/prefabs/rider.h"
#include "content/tracks/track_layout.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/store/save_store.h"
#include "game/craft/bike_control.h"
#include "game/state/keys.h"

namespace content {
namespace {

using engine::Vec3;

constexpr const char* kPlayerTag = "Player";
constexpr int kPlayerSlot = 0;  // the player starts on the front row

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
