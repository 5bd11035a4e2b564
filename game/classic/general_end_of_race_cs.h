// The receiver the lap board announces the player's finishing place to. It takes the
// message and does nothing with it: a scene that wants an end-of-race sequence puts its
// own component with a "RaceFinished" step beside or below it.
#pragma once

#include "engine/core/component.h"

namespace game {

inline constexpr const char* kRaceFinishedMessage = "RaceFinished";

class GeneralEndOfRaceCS : public engine::ComponentOf<GeneralEndOfRaceCS> {
 public:
  void RaceFinished(int /*positionFinished*/) {}

  const engine::StepTable& steps() const override {
    static const engine::StepTable table = engine::StepTable::of<GeneralEndOfRaceCS>().add(
        kRaceFinishedMessage, &GeneralEndOfRaceCS::RaceFinished);
    return table;
  }
};

}  // namespace game
