/*
 * Ranks a computer car each frame by counting the racers ahead of it, and shows that place as a
 * material on a marker object. Counting and display come before the car's own sensor tracking is
 * updated, so a place rests on its progress as of the previous frame.
 */
#include "game/classic/computer_car_script.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "game/classic/player_pos_gui.h"

namespace game {

void Computer_Car_Script::onStart() {
  collectSensors(scene());
}

void Computer_Car_Script::frameStep() {
  countRacersAhead();
  showMarker();
  trackSensors(transform().position());
}

void Computer_Car_Script::countRacersAhead() {
  // Zero-based: two cars and the player ahead give 3, the fourth entry of positionTextures.
  raceposition = 0;
  for (const auto& car : othercomputercars)
    if (car && car->isAheadOf(*this)) ++raceposition;
  if (playercar)
    if (const player_pos_gui* player = playercar->getComponent<player_pos_gui>())
      if (player->isAheadOf(*this)) ++raceposition;
}

void Computer_Car_Script::showMarker() {
  if (!objecttochangetexture) return;
  engine::MeshRenderer* renderer = objecttochangetexture->getComponent<engine::MeshRenderer>();
  if (!renderer) return;
  renderer->setEnabled(textureEnabled);
  // A place without its material keeps the last one rather than reading past the list.
  if (textureEnabled && raceposition < int(positionTextures.size()))
    renderer->setMaterial(positionTextures[std::size_t(raceposition)]);
}

}  // namespace game
