// The player's side of the classic kit's ranking: the same sensor tracking as a computer
// car, placed among the computer cars only, and the place drawn as a picture on screen.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "game/classic/sensor_tracking.h"

namespace engine {
class Texture;
}

namespace game {

class Computer_Car_Script;

class player_pos_gui : public engine::ComponentOf<player_pos_gui>, public SensorTracking {
 public:
  bool showgui = true;
  std::vector<std::shared_ptr<engine::Texture>> PosTextures;  // index 0: first place
  // The picture's rectangle, pixels from the top left.
  int position_x = 0;
  int position_y = 0;
  int position_width = 0;
  int position_height = 0;
  std::vector<engine::Weak<Computer_Car_Script>> computercars;

 protected:
  void onStart() override;
  void frameStep() override;
  void guiStep() override;
};

}  // namespace game
