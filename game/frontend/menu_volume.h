// The two stored volumes as the menus read them: 0..1 in tenths, drawn as ten segments.
// A stored value outside 0..1 (or not a number) reads as the key's default, so a damaged
// save never plays a click louder than full or lights more segments than there are.
#pragma once

#include "engine/store/save_store.h"
#include "game/state/keys.h"

namespace game {

inline constexpr int kVolumeSegments = 10;

float storedVolume(const engine::SaveStore& store, const FloatKey& key);
// Lit segments for a volume of 0..1: the nearest tenth.
int volumeSegments(float volume);

}  // namespace game
