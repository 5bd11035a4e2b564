// track_map: writes a top-down PNG map of every catalogue track (or of the files given)
// into a folder, /tmp by default, and prints each track's lap, waypoints and triangles.
#include <cstdio>
#include <string>

#include "content/tracks/data_dir.h"
#include "content/tracks/map/track_map.h"
#include "content/tracks/track_error.h"
#include "content/tracks/track_loader.h"

namespace {

// Builds the track afresh, prints its figures and writes the map. Returns 0 or 1 rather than a
// bool so that main can add up the failures.
int mapOne(const content::TrackData& data, const std::filesystem::path& out) {
  const content::TrackLayout track = content::buildTrack(data);
  int turns = 0;
  // The comparison counts as 1 or 0, so every waypoint with "turn" anywhere in its name adds one.
  for (const content::Waypoint& w : track.waypoints)
    turns += w.name.find("turn") != std::string::npos;
  std::printf(
      "%-7s %-11s lap %5.0f m  waypoints %3zu (turns %3d)  triangles %5zu (water %zu, nav %zu, "
      "banks %zu, bed %zu, borders %zu in %zu solids)  -> %s\n",
      track.name.c_str(), track.scene.c_str(), track.lapLength, track.waypoints.size(), turns,
      track.triangleCount(), track.water.triangleCount(), track.navSurface.triangleCount(),
      track.banks.triangleCount(), track.lakeBed.triangleCount(), track.borders.triangleCount(),
      track.borderSolids.size(), out.c_str());
  return engine::writePng(content::drawTrackMap(track, 1200), out) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The first argument is the folder and track files start at the second, so naming files means
  // naming the folder too.
  const std::filesystem::path folder = argc > 1 ? argv[1] : "/tmp";
  int failures = 0;
  try {
    if (argc > 2) {
      for (int i = 2; i < argc; ++i) {
        const content::TrackData data = content::loadTrackData(argv[i]);
        // The PNG is called after the name inside the data, not after the file, so two files with
        // the same track name write to the same map.
        failures += mapOne(data, folder / ("track_" + data.name + ".png"));
      }
    } else {
      for (const game::Track& e : content::trackCatalogue()) {
        failures +=
            mapOne(content::loadTrack(e.name), folder / ("track_" + std::string(e.name) + ".png"));
      }
    }
  } catch (const content::TrackError& e) {
    // A track error ends the run with the remaining tracks undrawn, whereas a PNG that could not
    // be written is only counted and the loop goes on.
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return failures == 0 ? 0 : 1;
}
