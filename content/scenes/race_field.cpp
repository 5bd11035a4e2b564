#include "content/scenes/race_field.h"

#include "content/prefabs/name_tag.h"
#include "content/prefabs/opponent.h"
#include "content/tracks/track_layout.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/store/save_store.h"
#include "game/state/keys.h"

namespace content {
namespace {

constexpr int kPlayerSlot = 0;

// The chase view of the copy: behind and above, a little down, turning with it.
engine::GameObject& copyCamera(engine::Scene& scene, engine::GameObject& copy) {
  engine::GameObject& cam = scene.createObject("copyCam", &copy);
  cam.transform().setLocalPosition({0.f, 2.6f, -7.f});
  cam.transform().setLocalEulerAngles({12.f, 0.f, 0.f});
  cam.addComponent<engine::Camera>().farClip = 1200.f;
  cam.setActive(false);
  return cam;
}

// The copy wears the player's own paint and outfit, when the saved game is there yet.
RiderLook playersLook(engine::Scene& scene) {
  const auto* store = scene.engine().services().get<engine::SaveStore>();
  if (!store) return {0, 0};
  return {game::get(*store, game::keys::BikeCostume), game::get(*store, game::keys::BikerCostume)};
}

}  // namespace

RaceField buildRaceField(engine::Scene& scene, const TrackLayout& layout,
                         engine::GameObject& waypoints) {
  RaceField field;
  for (const OpponentParts& rider : buildOpponentField(scene, layout, waypoints)) {
    buildNameTag(scene, *rider.root);
    field.opponents.push_back(rider.root);
  }

  const Pose& slot = layout.grid[kPlayerSlot];
  OpponentSetup setup;
  setup.waypoints = &waypoints;
  setup.lane = layout.tuning.opponentLane;
  setup.position = slot.position;
  setup.heading = slot.yaw;
  const RiderLook look = playersLook(scene);
  const OpponentParts copy = buildPlayerCopy(scene, look.paint, look.outfit, setup);
  field.playerCopy = copy.root;
  field.copyCamera = &copyCamera(scene, *copy.root);
  return field;
}

}  // namespace content
