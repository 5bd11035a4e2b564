// The classic circuit's end of the race: it sits below the lap board's CsObject and takes
// the one "RaceFinished" announcement, handing the place to the race's flow.
#pragma once

#include "engine/core/component.h"

namespace game {

class ClassicFinish : public engine::ComponentOf<ClassicFinish> {
 public:
  void RaceFinished(int positionFinished);
  int announcements = 0;  // how many came; the lap board sends one

  const engine::StepTable& steps() const override;
};

}  // namespace game
