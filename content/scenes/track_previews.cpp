#include "content/scenes/track_previews.h"

#include <atomic>
#include <future>
#include <mutex>
#include <string>

#include "content/files/data_file_error.h"
#include "content/files/game_texts.h"
#include "content/scenes/render_helpers.h"
#include "content/tracks/data_dir.h"
#include "content/tracks/map/track_map.h"
#include "content/tracks/track_cache.h"
#include "content/tracks/track_layout.h"
#include "engine/core/disk_cache.h"
#include "engine/render/texture.h"
#include "game/facts/tracks.h"

namespace content {
namespace {

// Big enough to stay sharp in the preview box on a 2400 x 1080 screen.
constexpr int kPreviewPixels = 384;

TrackPreviews drawAll() {
  TrackPreviews out;
  for (std::size_t i = 0; i < game::track::kAll.size(); ++i) {
    const game::Track& track = game::track::kAll[i];
    try {
      // Through the disk cache, as the race scenes read their tracks.
      const std::filesystem::path cache = engine::diskCacheFolder();
      const TrackLayout layout =
          buildCachedTrack(track.name, cache.empty() ? cache : cache / "tracks");
      out[i] = toTexture(drawTrackMap(layout, kPreviewPixels), "map " + std::string(track.name));
    } catch (const DataFileError&) {
      // The race scene reports a bad track when it is chosen; the menu shows no map.
    }
  }
  return out;
}

std::atomic<bool> drawingStarted{false};

std::shared_future<TrackPreviews>& drawing() {
  static std::once_flag once;
  static std::shared_future<TrackPreviews> future;
  std::call_once(once, [] {
    drawingStarted = true;
    future = std::async(std::launch::async, drawAll).share();
  });
  return future;
}

}  // namespace

void startTrackPreviews() {
  drawing();
}

void finishTrackPreviews() {
  if (drawingStarted) drawing().wait();
}

const TrackPreviews& trackPreviews() {
  return drawing().get();
}

std::string trackTitle(int index) {
  static constexpr const char* kTitles[] = {"track.lagoon", "track.river", "track.harbour",
                                            "track.canyon", "track.night_lake"};
  return gameText(kTitles[index]);
}

}  // namespace content
