// Saturating arithmetic on stored counters: done in 64 bits, then clamped.
#include "game/state/counters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr long long kLongMax = std::numeric_limits<long long>::max();
constexpr long long kLongMin = std::numeric_limits<long long>::min();

template <class K>
int addTo(engine::SaveStore& store, const K& key, long long delta) {
  const int sum = saturatingAdd(get(store, key), delta, 0, std::numeric_limits<int>::max());
  set(store, key, sum);
  return sum;
}

}  // namespace

int saturatingAdd(int a, long long delta, int lowest, int highest) {
  // a fits 32 bits, so only a delta near the 64-bit limits could overflow the sum.
  long long sum = 0;
  if (delta > 0 && a > kLongMax - delta) {
    sum = kLongMax;
  } else if (delta < 0 && a < kLongMin - delta) {
    sum = kLongMin;
  } else {
    sum = a + delta;
  }
  return static_cast<int>(std::clamp<long long>(sum, lowest, highest));
}

int addToCounter(engine::SaveStore& store, const IntKey& key, long long delta) {
  return addTo(store, key, delta);
}

int addToCounter(engine::SaveStore& store, const RiderIntKey& key, long long delta) {
  return addTo(store, key, delta);
}

float addToTotal(engine::SaveStore& store, const RiderFloatKey& key, float seconds) {
  if (!std::isfinite(seconds)) return get(store, key);
  float sum = get(store, key) + seconds;
  if (!std::isfinite(sum)) sum = std::numeric_limits<float>::max();
  set(store, key, sum);
  return sum;
}

}  // namespace game
