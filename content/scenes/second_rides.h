// The classic rides' scenes: the four "Level_" courses, where the second rider races
// path-following riders from a grid, and the classic kit's circuit, where the craft and
// computer craft are ranked over numbered "PositionSensor" points. The "Level_" scenes race
// courses of their own, the circuit the Five's water; all have a main track's scenery.
#pragma once

#include <string_view>

#include "engine/core/scene_registry.h"

namespace content {

// A scene builder for `scene`, one of game::scene::kClassicRides.
engine::SceneRegistry::Builder secondRideBuilder(std::string_view scene);

}  // namespace content
