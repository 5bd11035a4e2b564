// Where the game's content data lives at run time: tracks, tuning and settings files are all
// read from this one folder.
#pragma once

#include <filesystem>

namespace content {

// The content folder: $SPINDRIFT_DATA_DIR when set; else a "content" folder next to the
// executable when there is one; else the source tree's content/ baked in at build time.
std::filesystem::path dataDir();

}  // namespace content
