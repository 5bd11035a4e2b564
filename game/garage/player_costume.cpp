/*
 * Reads the stored outfit and paint when the component starts, brings both into range, and puts
 * them on three rider and three craft renderers.
 */
#include "game/garage/player_costume.h"

#include "engine/core/services.h"
#include "engine/store/save_store.h"
#include "game/state/keys.h"

namespace game {

void playerCostume::onStart() {
  if (const auto* store = services().get<engine::SaveStore>()) {
    bikerTextNo = garage::lookIndex(get(*store, keys::BikerCostume), garage::kOutfitCount);
    bikeTextNo = garage::lookIndex(get(*store, keys::BikeCostume), garage::kPaintCount);
  }
  // Runs without a store too; both indexes are then still 0, so the first outfit and paint go on.
  for (const RendererRef* rider : {&bikerRend, &ragDollBikerRend, &bikerCopyRend})
    wearTexture(*rider, textureAt(bikerText, bikerTextNo));
  for (const RendererRef* craft : {&bikeRend, &ragDollBikeRend, &bikeCopyRend})
    wearTexture(*craft, textureAt(bikeText, bikeTextNo));
}

}  // namespace game
