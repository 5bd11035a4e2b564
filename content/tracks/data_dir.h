// The five tracks of the data folder. Track files are only ever read from there, by name
// from the catalogue.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "content/files/data_dir.h"
#include "content/tracks/track_data.h"
#include "game/facts/tracks.h"

namespace content {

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
