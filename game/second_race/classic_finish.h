// The classic circuit's end of the race: it sits below the lap board's CsObject and takes
// the one "RaceFinished" announcement, handing the place to the race's flow.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace game {

class player_pos_gui;

class ClassicFinish : public engine::ComponentOf<ClassicFinish> {
 public:
  // The live place picture, put away at the finish: the panel says the place now, and the
  // riders still racing would change the picture under it.
  engine::Weak<player_pos_gui> placePicture;

  void RaceFinished(int positionFinished);
  int announcements = 0;  // how many came; the lap board sends one

  const engine::StepTable& steps() const override;
};

}  // namespace game
