// A race-sized lake for the renderer's screenshot test and benchmark: water over a bed
// with banks and an island, ramps, buoys, crafts running laps with brake lights and
// spray, a caustics projector and a chase camera tagged "MainCamera".
#pragma once

#include "engine/core/scene.h"

namespace test {

struct RaceSceneOptions {
  int crafts = 12;
  bool moving = true;  // crafts run round the course, the camera follows the first
};

void buildRaceScene(engine::Scene& scene, const RaceSceneOptions& options = {});

}  // namespace test
