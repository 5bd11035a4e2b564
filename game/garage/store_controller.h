// The simpler garage: one pair of arrows steps the outfit and the paint together (ten
// outfits, five paints, so they drift apart), five stat texts follow the outfit, and the
// button leads on to the scene "Selection".
#pragma once

#include "engine/core/component.h"
#include "game/garage/costume.h"
#include "game/garage/menu_links.h"
#include "game/garage/stat_upgrade.h"

namespace game {

class StoreController : public engine::ComponentOf<StoreController> {
 public:
  // ---- set in the scene ----
  PaintTextures bikeText;
  OutfitTextures bikerText;
  RendererRef bikeRend, bikerRend;
  TextRef textBikePower, Brakingtext, TurningText, FuelTanktext, EngineOiltext;
  MenuLinks menu;

  // ---- public steps ----
  void nextBikeTex();
  void PrevBikeTex();
  void GotoModeSel();

  void updateCostume();
  int paintIndex() const { return bikeTextNo; }
  int outfitIndex() const { return bikerTextNo; }

  const engine::StepTable& steps() const override;

 protected:
  void onStart() override;

 private:
  int bikeTextNo = 0;
  int bikerTextNo = 0;
};

}  // namespace game
