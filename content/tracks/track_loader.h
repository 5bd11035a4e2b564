// Reading track files. Every problem of a file, from bad JSON to a ramp on the start
// grid, comes back as a TrackError naming the file and the problem.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "content/tracks/track_data.h"

namespace content {

// Reads, parses and checks a track file (the checks of buildTrack included).
TrackData loadTrackData(const std::filesystem::path& path);
// The same from text already in memory; `label` names it in messages.
TrackData parseTrackData(std::string_view text, const std::string& label);

}  // namespace content
