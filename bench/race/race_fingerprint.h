// A fingerprint of where a race ended: the standings and every rider's pose, down to the
// bits. A speed change that leaves the race as it was prints the same line; one that
// moves any rider by a rounding shows at once.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/craft/bike_control.h"
#include "game/tracking/pos_calculator.h"

namespace bench {

inline std::uint64_t mixBits(std::uint64_t h, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;  // FNV-1a
  return h;
}

// "Anderson Guest Jessy ... #0123abcd": the order at the end and a hash of the riders'
// and the player's craft's poses.
inline std::string raceFingerprint() {
  std::string order;
  std::uint64_t h = 14695981039346656037ull;
  if (const auto* positions = game::PosCalculator::instance.get()) {
    for (const auto& rider : positions->allRaceBikes) {
      const engine::GameObject* o = rider.get();
      if (!o) continue;
      order += o->name() + " ";
      const engine::Vec3 p = o->transform().position();
      const engine::Quat q = o->transform().rotation();
      h = mixBits(h, &p, sizeof p);
      h = mixBits(h, &q, sizeof q);
    }
  }
  if (const auto* bike = game::BikeControl::instance.get()) {
    const engine::Vec3 p = bike->transform().position();
    const engine::Quat q = bike->transform().rotation();
    h = mixBits(h, &p, sizeof p);
    h = mixBits(h, &q, sizeof q);
  }
  char hash[24];
  std::snprintf(hash, sizeof hash, "#%016llx", static_cast<unsigned long long>(h));
  return order + hash;
}

}  // namespace bench
