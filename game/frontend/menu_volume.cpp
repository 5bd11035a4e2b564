/*
 * Range-checks a stored volume and rounds a volume to lit segments: 0.74 gives 7 of 10.
 */
#include "game/frontend/menu_volume.h"

#include <cmath>

namespace game {

float storedVolume(const engine::SaveStore& store, const FloatKey& key) {
  const float v = get(store, key);
  return v >= 0.f && v <= 1.f ? v : key.def;  // NaN fails both tests
}

int volumeSegments(float volume) {
  return static_cast<int>(std::lround(volume * kVolumeSegments));
}

}  // namespace game
