#include "content/scenes/race_costume.h"

#include "content/prefabs/look_textures.h"
#include "content/scenes/race_field.h"
#include "content/scenes/race_riders.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/garage/player_costume.h"

namespace content {

game::playerCostume& wirePlayerCostume(engine::Scene& scene, const RaceRiders& riders,
                                       const RaceField& field) {
  auto& costume = scene.createObject("PlayerCostume").addComponent<game::playerCostume>();
  costume.bikeText = paintTextures();
  costume.bikerText = outfitTextures();
  costume.bikeRend = riders.craftHull;
  costume.bikeCopyRend = field.copyHull;
  costume.bikerRend = riders.riderSuit;
  costume.ragDollBikerRend = riders.ragdollSuit;
  costume.bikerCopyRend = field.copySuit;
  // The craft has no body of its own in a crash (only the rider is thrown), so
  // ragDollBikeRend stays empty.
  return costume;
}

}  // namespace content
