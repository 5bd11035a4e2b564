// The built tracks' heavy meshes (water, ground, map ground and the course wall) kept on
// disk between runs, under the user's cache folder: the first race of a process reads
// them instead of sampling the ground again. A file is keyed by a hash of the track file's
// text and of the generator's own sources and compiler settings, so a changed track or
// generator builds afresh; a file that is damaged, short or of another key is ignored and
// written again. What the cache gives is what the generator makes, to the bit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/mesh_data.h"

namespace content {

struct TrackLayout;

struct TrackMeshes {
  engine::MeshData water, banks, lakeBed, borders, mapGround;
  std::vector<engine::MeshData> borderSolids;
};

// The user's cache folder of the game: $XDG_CACHE_HOME/spindrift, else
// ~/.cache/spindrift; empty when neither is known (nothing is then kept).
std::filesystem::path userCacheFolder();
// The key of a track file's text with this build's generator.
std::uint64_t trackCacheKey(std::string_view trackFileText);
// The meshes kept in `file` under `key`, or nothing when the file is missing, damaged or
// of another key.
std::optional<TrackMeshes> readTrackMeshes(const std::filesystem::path& file, std::uint64_t key);
// Writes through a file beside it and a rename, so a reader never sees half a file;
// false when it could not be written (the race goes on without the cache).
bool writeTrackMeshes(const std::filesystem::path& file, std::uint64_t key,
                      const TrackMeshes& meshes);

// Loads and builds a catalogue track (by name or race scene) or a ride course (by name)
// through the cache in
// `folder` (none when empty); throws TrackError as loadTrack and buildTrack do.
TrackLayout buildCachedTrack(std::string_view nameOrScene, const std::filesystem::path& folder);

}  // namespace content
