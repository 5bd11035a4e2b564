// The classic kit's lap board: the player's lap count ("2/3", then "Finished"), the
// player's finishing place counted from the computer cars that finish first, and one
// "RaceFinished" announcement of that place.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace game {

class Computer_Car_Script;
class player_pos_gui;

class lap_script : public engine::ComponentOf<lap_script> {
 public:
  engine::Weak<player_pos_gui> PlayerCar;
  engine::Weak<engine::UiText> lapDisplay;
  int numberOfLaps = 3;
  int finishedFontSize = 10;
  int initialFontSize = 0;
  int positionfinished = 1;
  bool hasfinished = false;
  bool useCs = false;
  engine::Weak<engine::GameObject> CsObject;
  bool hasSentCsInfo = false;
  std::vector<engine::Weak<Computer_Car_Script>> ComputerCars;  // from "Storage" at start

 protected:
  void onStart() override;
  void frameStep() override;

 private:
  void showFinished();
  void showLapAndCountCarsHome(int lap);
  void announceOnce();
};

}  // namespace game
