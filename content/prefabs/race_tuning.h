// The race's tuning as content/data/race.json gives it: the computer riders' top speeds by
// difficulty and the cash a completed race pays. Every field is required, so the numbers
// live in the file alone.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/opponents/opponent_speeds.h"

namespace content {

struct RaceTuning {
  game::TopSpeedTable opponentTopSpeeds;  // one range per difficulty
  int cashPerLap = 0;
  std::vector<int> placeBonus;  // first place first
};

// `file` only labels messages. Throws DataFileError.
RaceTuning parseRaceTuning(const nlohmann::json& json, const std::string& file);
// content/data/race.json in the data folder, read once per process.
const RaceTuning& raceTuning();

}  // namespace content
