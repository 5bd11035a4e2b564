#include "game/classic/player_pos_gui.h"

#include "engine/core/scene.h"
#include "engine/ui/immediate_gui.h"
#include "game/classic/computer_car_script.h"

namespace game {

void player_pos_gui::onStart() {
  collectSensors(scene());
}

void player_pos_gui::frameStep() {
  raceposition = 0;
  for (const auto& car : computercars)
    if (car && car->isAheadOf(*this)) ++raceposition;
  trackSensors(transform().position());
}

void player_pos_gui::guiStep() {
  // A place without its picture draws nothing rather than reading past the list.
  if (!showgui || raceposition >= int(PosTextures.size())) return;
  scene().system<engine::ImmediateGui>().drawTexture(
      {PosTextures[std::size_t(raceposition)], float(position_x), float(position_y),
       float(position_width), float(position_height), true});
}

}  // namespace game
