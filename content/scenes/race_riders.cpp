#include "content/scenes/race_riders.h"

#include <algorithm>
#include <cmath>

#include "content/prefabs/craft_assets.h"
#include "content/prefabs/craft_tuning.h"
#include "content/prefabs/look_textures.h"
#include "content/prefabs/player_craft.h"
#include "content/prefabs/rider.h"
#include "content/scenes/race_track.h"
#include "content/scenes/race_ui.h"
#include "content/tracks/track_layout.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/craft/bike_control.h"
#include "game/facts/layers.h"

namespace content {
namespace {

using engine::Vec3;

constexpr int kPlayerSlot = 0;  // the player starts on the front row
constexpr float kMiniMapFieldOfView = 60.f;
constexpr float kMiniMapAspect = kMiniMapSize.x / kMiniMapSize.y;  // the race UI's map frame
constexpr float kMiniMapMargin = 1.05f;                            // a little water round the track
constexpr engine::Vec4 kMiniMapClear{0.05f, 0.12f, 0.2f, 1.f};

}  // namespace

RaceRiders buildRiders(engine::Scene& scene, const TrackLayout& layout) {
  RaceRiders riders;
  const Pose& slot = layout.grid[kPlayerSlot];
  const CraftTuning tuning = loadCraftTuning();
  // Built in the first paint and outfit; the race's playerCostume puts the stored ones on.
  const PlayerCraft craft = buildPlayerCraft(scene, tuning, {slot.position, slot.yaw},
                                             proceduralCraftAssets(0), "Player");
  RiderOptions dress;
  dress.outfit = outfitTexture(0);
  const RiderParts rider = buildRider(scene, *craft.riderMount, *craft.control, dress);
  riders.stunts = &buildStunts(scene);
  riders.player = craft.root;
  riders.bike = craft.control;
  riders.craftHull = craft.hull;
  riders.riderSuit = rider.rider->getComponentInChildren<engine::MeshRenderer>(true);
  riders.ragdollSuit = rider.ragdoll->getComponentInChildren<engine::MeshRenderer>(true);

  // High over the track's middle, looking straight down, the whole track in view: north
  // up, or east up when the track is taller than the frame's shape, so its long side
  // lies along the frame's and the track fills more of it. It draws into the race UI's map frame,
  // on its own clear colour and without the fog, which from that height would wash the picture out.
  const Bounds& box = layout.trackBounds;
  engine::GameObject& map = scene.createObject("miniMapCam");
  engine::Vec2 extent{box.max.x - box.min.x, box.max.z - box.min.z};
  const bool turned = extent.y > extent.x;
  if (turned) extent = {extent.y, extent.x};
  const float halfView = std::tan(glm::radians(kMiniMapFieldOfView * 0.5f));
  const float height =
      kMiniMapMargin * std::max(extent.y, extent.x / kMiniMapAspect) * 0.5f / halfView;
  map.transform().setPosition(
      {(box.min.x + box.max.x) * 0.5f, height, (box.min.z + box.max.z) * 0.5f});
  map.transform().setEulerAngles({90.f, turned ? 90.f : 0.f, 0.f});
  auto& mapCam = map.addComponent<engine::Camera>();
  mapCam.depth = 1.f;
  mapCam.fieldOfView = kMiniMapFieldOfView;
  mapCam.farClip = height * 2.f;
  mapCam.fog = false;
  mapCam.clear = engine::Camera::Clear::SolidColor;
  mapCam.clearColor = kMiniMapClear;
  // Only the water and the coarse ground: from up there props and crafts are a pixel or
  // two, and the riders are the map's own dots.
  mapCam.cullingMask = game::kMiniMapLayers;
  riders.miniMapCamera = &map;
  return riders;
}

}  // namespace content
