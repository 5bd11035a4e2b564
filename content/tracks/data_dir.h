// The five tracks of the data folder, and the classic rides' own courses beside them.
// Track files are only ever read from there, by name from one of the two tables.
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
// The classic rides' "Level_" courses: track files raced only in their own scenes, never
// in the championship, the menus or the stored "Tracks".
const std::array<game::Track, 4>& rideCourses();
// The entry for a ride course's name (its scene, "Level_2"), or nullptr.
const game::Track* findRideCourse(std::string_view name);
// Path of a track file inside the data folder; throws TrackError for a name that is not a
// plain file name in that folder (no separators, no "..").
std::filesystem::path trackFilePath(std::string_view fileName);
// Loads a catalogue track by name or scene; throws TrackError when unknown or bad.
TrackData loadTrack(std::string_view nameOrScene);

}  // namespace content
