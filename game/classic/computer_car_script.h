// A computer car's place in the classic kit: the sensor tracking it shares with the
// player's craft, compared with the other cars and the player each frame, and shown by
// the material of a marker object on the car. It never drives the car.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "game/classic/sensor_tracking.h"

namespace engine {
class Material;
}

namespace game {

class Computer_Car_Script : public engine::ComponentOf<Computer_Car_Script>, public SensorTracking {
 public:
  ObjectRef playercar;  // carries player_pos_gui
  std::vector<engine::Weak<Computer_Car_Script>> othercomputercars;
  ObjectRef objecttochangetexture;
  std::vector<std::shared_ptr<engine::Material>> positionTextures;  // index 0: first place
  bool textureEnabled = true;
  bool hasbeenaddedtofinishingposition = false;  // set by the lap board

 protected:
  void onStart() override;
  void frameStep() override;

 private:
  void countRacersAhead();
  void showMarker();
};

}  // namespace game
