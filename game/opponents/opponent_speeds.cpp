/*
 * Finds a difficulty's row by exact text, the first match winning, and rolls a whole number from
 * it.
 */
#include "game/opponents/opponent_speeds.h"

#include "engine/core/random.h"

namespace game {

std::optional<TopSpeedRange> topSpeedRange(const TopSpeedTable& table,
                                           std::string_view difficulty) {
  for (const TopSpeedRange& r : table)
    if (r.difficulty == difficulty) return r;
  return std::nullopt;
}

std::optional<float> rollTopSpeed(const TopSpeedTable& table, std::string_view difficulty,
                                  engine::Random& random) {
  const auto range = topSpeedRange(table, difficulty);
  if (!range) return std::nullopt;
  // With min 20 and max 23 the roll is 20, 21 or 22.
  return static_cast<float>(random.range(range->min, range->max));
}

}  // namespace game
