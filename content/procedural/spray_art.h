// The spray's particle picture, drawn stretched along each particle's flight: a sheet of
// thrown water, a few droplet streaks side by side over a torn foam haze, each streak
// thin at its tail (the bottom rows, v 0) and swelling to a bright bead at its head.
#pragma once

#include "engine/core/image.h"

namespace content {

engine::Image sprayStreakImage();

}  // namespace content
