// Dresses the player in the race scene: the stored paint on the craft, its crash body and
// its copy, the stored outfit on the rider, the rider's ragdoll and the copy's rider.
#pragma once

#include "engine/core/component.h"
#include "game/garage/costume.h"

namespace game {

class playerCostume : public engine::ComponentOf<playerCostume> {
 public:
  // ---- set in the scene ----
  PaintTextures bikeText;
  OutfitTextures bikerText;
  RendererRef bikeRend, ragDollBikeRend, bikeCopyRend;
  RendererRef bikerRend, ragDollBikerRend, bikerCopyRend;

  int paintIndex() const { return bikeTextNo; }
  int outfitIndex() const { return bikerTextNo; }

 protected:
  void onStart() override;

 private:
  int bikeTextNo = 0;
  int bikerTextNo = 0;
};

}  // namespace game
