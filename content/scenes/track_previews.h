// The track screen's pictures: a top-down map of each of the five tracks, in the track
// table's order. Drawing them builds every layout (most of a second), so the splash
// starts them on a thread of their own and the menu finds them made.
#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace engine {
class Texture;
}

namespace content {

using TrackPreviews = std::array<std::shared_ptr<engine::Texture>, 5>;

// Starts the drawing, once per process; returns at once.
void startTrackPreviews();
// Waits for the maps if they were started.
void finishTrackPreviews();
// The maps, waiting for the drawing if it is still under way. A track whose data cannot
// be read has no map (null).
const TrackPreviews& trackPreviews();
// The name the track screen gives each track, in the same order.
std::string trackTitle(int index);

}  // namespace content
