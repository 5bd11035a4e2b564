// The computer riders' top speed by difficulty: a whole number drawn from a half-open
// range, rolled at the launch and again at every revive.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/state/vocabulary.h"

namespace engine {
class Random;
}

namespace game {

struct TopSpeedRange {
  std::string_view difficulty;  // a game::difficulty value
  int min;                      // included
  int max;                      // excluded
};

inline constexpr std::array<TopSpeedRange, 3> kTopSpeeds{{
    {difficulty::kEasy, 25, 39},
    {difficulty::kMedium, 35, 44},
    {difficulty::kHard, 40, 49},
}};

// The range of a difficulty; nothing for any other text.
std::optional<TopSpeedRange> topSpeedRange(std::string_view difficulty);
// A top speed in world units per second; nothing (no draw made) for an unknown difficulty.
std::optional<float> rollTopSpeed(std::string_view difficulty, engine::Random& random);

}  // namespace game
