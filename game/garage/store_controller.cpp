/*
 * Steps an outfit and a paint index together and shows the result on the models and in the stat
 * texts. Both arrows only move the indexes and leave the rest to updateCostume, which also runs at
 * start. Of the two indexes, only the paint is saved here.
 */
#include "game/garage/store_controller.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/services.h"
#include "engine/store/save_store.h"
#include "game/state/keys.h"

namespace game {

namespace {

// One stat text: a * n + a with its suffix, n the outfit index.
struct StatLine {
  TextRef StoreController::*text;
  int step;
  const char* suffix;
};

// Outfit 0 reads "250 cc" and "4 %" for power and braking; outfit 9 reads "2500 cc" and "40 %".
constexpr StatLine kStatLines[] = {
    {&StoreController::textBikePower, 250, " cc"}, {&StoreController::Brakingtext, 4, " %"},
    {&StoreController::TurningText, 5, " %"},      {&StoreController::FuelTanktext, 8, " %"},
    {&StoreController::EngineOiltext, 6, " %"},
};

// In C++ -1 % 10 is -1, so the count is added before the second remainder: stepping back from 0
// gives 9. The count must not be 0.
int wrapped(int index, int count) {
  return ((index % count) + count) % count;
}

}  // namespace

void StoreController::onStart() {
  updateCostume();
}

void StoreController::updateCostume() {
  wearTexture(bikerRend, textureAt(bikerText, bikerTextNo));
  wearTexture(bikeRend, textureAt(bikeText, bikeTextNo));
  if (auto* store = services().get<engine::SaveStore>()) set(*store, keys::BikeCostume, bikeTextNo);
  for (const StatLine& line : kStatLines)
    if (const TextRef& text = this->*line.text)
      text->setText(std::to_string(line.step * bikerTextNo + line.step) + line.suffix);
}

// Five presses from the start bring the paint back to 0 while the outfit stands at 5.
void StoreController::nextBikeTex() {
  bikerTextNo = wrapped(bikerTextNo + 1, garage::kOutfitCount);
  bikeTextNo = wrapped(bikeTextNo + 1, garage::kPaintCount);
  updateCostume();
}

void StoreController::PrevBikeTex() {
  bikerTextNo = wrapped(bikerTextNo - 1, garage::kOutfitCount);
  bikeTextNo = wrapped(bikeTextNo - 1, garage::kPaintCount);
  updateCostume();
}

void StoreController::GotoModeSel() {
  engine().loadScene("Selection");
  // menu is a member, so this relies on the component outliving the loadScene call.
  menu.click();
}

const engine::StepTable& StoreController::steps() const {
  using S = StoreController;
  static const engine::StepTable table = engine::StepTable::of<S>()
                                             .add("nextBikeTex", &S::nextBikeTex)
                                             .add("PrevBikeTex", &S::PrevBikeTex)
                                             .add("GotoModeSel", &S::GotoModeSel)
                                             .add("updateCostume", &S::updateCostume);
  return table;
}

}  // namespace game
