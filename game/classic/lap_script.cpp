/*
 * Runs the player's lap board: while the player is racing it shows the lap and counts computer
 * cars past the last lap, then it switches to the finished text and sends the place at most once.
 */
#include "game/classic/lap_script.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/text_table.h"
#include "engine/ui/ui_text.h"
#include "game/classic/computer_car_script.h"
#include "game/classic/general_end_of_race_cs.h"
#include "game/classic/player_pos_gui.h"
#include "game/classic/storage.h"

namespace game {

void lap_script::onStart() {
  if (engine::GameObject* holder = scene().find(kStorageName))
    if (const storage* cars = holder->getComponent<storage>()) ComputerCars = cars->allcomputercars;
  if (lapDisplay) initialFontSize = lapDisplay->fontSize;
}

void lap_script::frameStep() {
  if (!PlayerCar) return;  // no player's craft to count for
  const int lap = PlayerCar->currentlap;
  // The last lap still counts as racing: with 3 laps, the finish comes when currentlap reaches 4.
  if (lap <= numberOfLaps) {
    showLapAndCountCarsHome(lap);
    return;
  }
  showFinished();
  announceOnce();
}

void lap_script::showFinished() {
  // This method runs every frame after the finish, so hasfinished must be set only after this
  // check.
  if (!hasfinished) positionfinished += 1;  // the player's own finish
  if (lapDisplay) {
    lapDisplay->setText(engine::textOf(services(), "classic.finished"));
    lapDisplay->fontSize = finishedFontSize;
  }
  hasfinished = true;
}

void lap_script::showLapAndCountCarsHome(int lap) {
  if (lapDisplay) {
    lapDisplay->fontSize = initialFontSize;
    lapDisplay->setText(std::to_string(lap) + "/" + std::to_string(numberOfLaps));
  }
  if (hasfinished) return;
  for (const auto& car : ComputerCars)
    if (car && !car->hasbeenaddedtofinishingposition && car->currentlap > numberOfLaps) {
      // Marked on the car itself, or it would be counted again every frame.
      car->hasbeenaddedtofinishingposition = true;
      positionfinished += 1;
    }
}

void lap_script::announceOnce() {
  // While useCs is off nothing is marked as sent, so turning it on after the finish still
  // announces.
  if (!useCs || hasSentCsInfo) return;
  if (CsObject) CsObject->broadcastMessage(kRaceFinishedMessage, positionfinished);
  hasSentCsInfo = true;
}

}  // namespace game
