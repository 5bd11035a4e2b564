// The classic rides' scenes: the four "Level_" courses, where the second rider races
// path-following riders from a grid, and the classic kit's circuit, where the craft and
// computer craft are ranked over numbered "PositionSensor" points. All five lay their
// course over one of the five tracks' water, banks and scenery.
#pragma once

#include <string_view>

#include "engine/core/scene_registry.h"

namespace content {

// A scene builder for `scene`, one of game::scene::kClassicRides.
engine::SceneRegistry::Builder secondRideBuilder(std::string_view scene);

}  // namespace content
