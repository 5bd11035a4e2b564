/*
 * Range checks stand between the store and the garages; a bad value is replaced in the result,
 * while the stored one stays.
 */
#include "game/garage/garage_values.h"

#include <algorithm>

namespace game::garage {

int readLevel(const engine::SaveStore& store, const IntKey& key) {
  const int level = get(store, key);
  // The top itself is valid: 10 reads as 10, while 11 and -1 give the key's default.
  return level < 0 || level > kTopLevel ? key.def : level;
}

int readCount(const engine::SaveStore& store, const IntKey& key) {
  const int count = get(store, key);
  return count < 0 ? key.def : count;
}

int readCash(const engine::SaveStore& store) {
  return readCount(store, keys::TotalCash);
}

bool spendCash(engine::SaveStore& store, int price) {
  const int cost = std::max(price, 0);
  const int cash = readCash(store);
  // Exact cash is enough: 1000 covers a price of 1000 and leaves 0.
  if (cash < cost) return false;
  set(store, keys::TotalCash, cash - cost);
  return true;
}

int lookIndex(int index, int count) {
  return index < 0 || index >= count ? 0 : index;
}

}  // namespace game::garage
