// Arithmetic on the stored counters (cash, upgrade levels, video counts, lap totals):
// every change saturates instead of wrapping, so a counter near the 32-bit limit stays
// at the limit and never turns negative. Every writer that adds to or takes from a
// stored counter goes through here; the garages call it for their purchases too:
//
//   game::addToCounter(store, game::keys::TotalCash, +700);           // a race's reward
//   if (game::get(store, keys::TotalCash) >= price)
//     game::addToCounter(store, game::keys::TotalCash, -price);       // a purchase
//   game::addToCounter(store, game::keys::upgradeSpeed, 1);            // next level
#pragma once

#include <string>

#include "game/state/keys.h"

namespace game {

// a + delta, kept inside [lowest, highest].
int saturatingAdd(int a, long long delta, int lowest, int highest);

// Adds `delta` to the stored counter (its catalogue default when absent) and stores the
// sum kept inside [0, INT_MAX]: cash never goes below 0, and no counter of the game
// means anything below it. Returns the value stored.
int addToCounter(engine::SaveStore& store, const IntKey& key, long long delta);
int addToCounter(engine::SaveStore& store, const RiderIntKey& key, long long delta);

// Adds seconds to a stored total time; a sum that would not be a finite float stays at
// the largest one, so the total is never refused by the store.
float addToTotal(engine::SaveStore& store, const RiderFloatKey& key, float seconds);

}  // namespace game
