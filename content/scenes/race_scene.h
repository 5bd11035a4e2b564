// The race scenes ("GamePlay" … "GamePlay 4"): one builder for all five, parameterised by
// the track's data. It lays out the track, the player's craft, the cameras, the race UI
// and the race flow's controllers, and wires their fields.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/scene_registry.h"

namespace engine {
class Scene;
}

namespace content {

struct TrackLayout;

// Names the race scenes give objects other code looks up.
inline constexpr const char* kWaypointParentName = "Waypoints";
inline constexpr const char* kStartGridName = "StartGrid";
inline constexpr const char* kFinishLineName = "finishLine";
inline constexpr const char* kRaceCanvasName = "RaceCanvas";
// The pause panel's button that puts the craft back on the course (its step: resetCraft).
inline constexpr const char* kResetCraftButton = "resetCraftBtn";

// The built layout of a catalogue track ("First" or "GamePlay"), made once per process
// and kept (without the water's triangle sheet, which no scene reads).
// Throws TrackError when the track's data is bad.
std::shared_ptr<const TrackLayout> trackLayout(std::string_view nameOrScene);

// Builds the whole race scene of `layout` into `scene`.
void buildRaceScene(engine::Scene& scene, const TrackLayout& layout);
// A scene builder for the registry: the race scene of a catalogue track.
engine::SceneRegistry::Builder raceSceneBuilder(std::string_view trackName);

}  // namespace content
