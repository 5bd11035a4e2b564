#include "game/garage/next_race_scene.h"

#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace game {

namespace {

// A championship is under way after its first race and until its fifth.
bool championshipUnderWay(const engine::SaveStore& store) {
  if (get(store, keys::ModeSel) != mode::kChampionShip) return false;
  const int done = get(store, keys::champTrackNo);
  return done != 0 && done <= 4;
}

}  // namespace

std::optional<std::string_view> nextRaceScene(const engine::SaveStore& store) {
  if (championshipUnderWay(store)) {
    for (std::size_t i = 0; i < keys::kChampMarks.size(); ++i)
      if (get(store, keys::kChampMarks[i]) != kChampTrackDone) return track::kAll[i].scene;
    return track::kAll.front().scene;
  }
  return sceneForTrack(get(store, keys::Tracks));
}

}  // namespace game
