/*
 * Ends the race on the announced place: hides the live place picture, then passes the place to the
 * race flow if there is one.
 */
#include "game/second_race/classic_finish.h"

#include "game/classic/general_end_of_race_cs.h"
#include "game/classic/player_pos_gui.h"
#include "game/second_race/second_race_flow.h"

namespace game {

void ClassicFinish::RaceFinished(int positionFinished) {
  ++announcements;
  if (placePicture) placePicture->showgui = false;
  if (SecondRaceFlow* flow = SecondRaceFlow::instance.get()) flow->finishRace(positionFinished);
}

// The table is built once and shared by all instances.
const engine::StepTable& ClassicFinish::steps() const {
  static const engine::StepTable table = engine::StepTable::of<ClassicFinish>().add(
      kRaceFinishedMessage, &ClassicFinish::RaceFinished);
  return table;
}

}  // namespace game
