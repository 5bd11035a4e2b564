// The stored values the garages read, kept in their ranges: a saved game edited by hand
// or left by an older build must never make a screen index past a table or pay out
// cash. Whatever is out of range reads as the catalogue default.
#pragma once

#include "engine/store/save_store.h"
#include "game/state/keys.h"

namespace game::garage {

inline constexpr int kTopLevel = 10;  // a stat above 9 takes no more upgrades
inline constexpr int kPaintCount = 5;
inline constexpr int kOutfitCount = 10;
inline constexpr int kPricePerLevel = 1000;

// An upgrade level: 0 (never set) .. 10; anything else reads as 0.
int readLevel(const engine::SaveStore& store, const IntKey& key);
// A video count or a lock: 0 and up; a negative value reads as 0.
int readCount(const engine::SaveStore& store, const IntKey& key);
// "TotalCash": 0 and up; a negative value reads as 0.
int readCash(const engine::SaveStore& store);
// Takes `price` (a negative one counts as free) from "TotalCash" when the cash covers
// it; false, and nothing stored, when it does not.
bool spendCash(engine::SaveStore& store, int price);
// A paint or outfit index within 0..count-1; anything else reads as 0.
int lookIndex(int index, int count);

}  // namespace game::garage
