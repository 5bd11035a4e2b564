#include "content/scenes/race_field.h"

#include "content/prefabs/name_tag.h"
#include "content/prefabs/opponent.h"
#include "content/scenes/race_track.h"
#include "content/tracks/track_layout.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/store/save_store.h"
#include "game/facts/layers.h"
#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace content {
namespace {

constexpr int kPlayerSlot = 0;

// The chase view of the copy: behind and above, a little down, turning with it.
engine::GameObject& copyCamera(engine::Scene& scene, engine::GameObject& copy) {
  engine::GameObject& cam = scene.createObject("copyCam", &copy);
  cam.transform().setLocalPosition({0.f, 2.6f, -7.f});
  cam.transform().setLocalEulerAngles({12.f, 0.f, 0.f});
  auto& view = cam.addComponent<engine::Camera>();
  view.farClip = 1200.f;
  view.cullingMask = game::kRidingViewLayers;
  cam.setActive(false);
  return cam;
}

// The candidates in the order the race positions take them on start: in a knock-out series
// the riders still in it come first. The player's slot comes after the last taken rider,
// so the copy's splash closes the list.
std::vector<engine::GameObject*> splashSlots(engine::Scene& scene,
                                             const std::vector<OpponentParts>& riders,
                                             const OpponentParts& copy) {
  const auto* store = scene.engine().services().get<engine::SaveStore>();
  const bool knockOut = store && game::get(*store, game::keys::ModeSel) == game::mode::kKnockOut;
  const auto out = [&](const OpponentParts& rider) {
    return knockOut && game::get(*store, game::knockOutMarkKey(rider.root->name())) ==
                           game::knockout_mark::kKnockOut;
  };
  std::vector<engine::GameObject*> slots;
  for (const bool eliminated : {false, true})
    for (const OpponentParts& rider : riders)
      if (out(rider) == eliminated) slots.push_back(&rider.spray->gameObject());
  slots.push_back(&copy.spray->gameObject());
  return slots;
}

}  // namespace

RaceField buildRaceField(engine::Scene& scene, const TrackLayout& layout,
                         engine::GameObject& waypoints) {
  RaceField field;
  const std::vector<OpponentParts> riders = buildOpponentField(scene, layout, waypoints);
  for (const OpponentParts& rider : riders) {
    buildNameTag(scene, *rider.root);
    field.opponents.push_back(rider.root);
  }

  const Pose& slot = layout.grid[kPlayerSlot];
  OpponentSetup setup;
  setup.waypoints = &waypoints;
  setup.lane = layout.tuning.opponentLane;
  setup.position = slot.position;
  setup.heading = slot.yaw;
  // Built in the first paint and outfit: the race's playerCostume dresses it as the player.
  const OpponentParts copy = buildPlayerCopy(scene, 0, 0, setup);
  field.playerCopy = copy.root;
  field.copyHull = copy.hull;
  field.copySuit = copy.suit;
  field.copyCamera = &copyCamera(scene, *copy.root);
  field.splashes = splashSlots(scene, riders, copy);
  return field;
}

}  // namespace content
