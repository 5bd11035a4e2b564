// Where the game's content data lives at run time, and the five tracks in it. Track files
// are only ever read from the data folder, by name from the catalogue.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "content/tracks/track_data.h"
#include "game/facts/tracks.h"

namespace content {

// The content folder: $SPINDRIFT_DATA_DIR when set; else a "content" folder next to the
// executable when there is one; else the source tree's content/ baked in at build time.
std::filesystem::path dataDir();

// The game's track table: name, race scene and file under <data>/tracks/data/.
const std::array<game::Track, 5>& trackCatalogue();
// The entry for a track name ("Second") or race scene ("GamePlay 1"), or nullptr.
const game::Track* findTrack(std::string_view nameOrScene);
// Path of a track file inside the data folder; throws TrackError for a name that is not a
// plain file name in that folder (no separators, no "..").
std::filesystem::path trackFilePath(std::string_view fileName);
// Loads a catalogue track by name or scene; throws TrackError when unknown or bad.
TrackData loadTrack(std::string_view nameOrScene);

}  // namespace content
