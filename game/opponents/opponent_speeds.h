// The computer riders' top speed by difficulty: a whole number drawn from a half-open
// range, rolled at the launch and again at every revive. The ranges are race tuning that
// content reads from its data and sets on each rider.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

namespace game {

struct TopSpeedRange {
  std::string difficulty;  // a game::difficulty value
  int min = 0;             // included
  int max = 0;             // excluded
};

using TopSpeedTable = std::vector<TopSpeedRange>;

// The range of a difficulty; nothing for any other text.
std::optional<TopSpeedRange> topSpeedRange(const TopSpeedTable& table, std::string_view difficulty);
// A top speed in world units per second; nothing (no draw made) for a difficulty the table
// does not hold.
std::optional<float> rollTopSpeed(const TopSpeedTable& table, std::string_view difficulty,
                                  engine::Random& random);

}  // namespace game
