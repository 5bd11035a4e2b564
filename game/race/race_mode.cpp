/*
 * Turns a stored mode string into a RaceMode by exact match, and a RaceMode into its start, timer
 * and finish rules; both are plain lookups without state.
 */
#include "game/race/race_mode.h"

#include "game/state/vocabulary.h"

namespace game {

std::optional<RaceMode> parseRaceMode(std::string_view stored) {
  if (stored == mode::kQuickRace) return RaceMode::kQuickRace;
  if (stored == mode::kTimeAttack) return RaceMode::kTimeAttack;
  if (stored == mode::kChampionShip) return RaceMode::kChampionShip;
  if (stored == mode::kKnockOut) return RaceMode::kKnockOut;
  if (stored == mode::kTestRide) return RaceMode::kTestRide;
  return std::nullopt;
}

RaceModeRules rulesOf(RaceMode mode) {
  switch (mode) {
    case RaceMode::kQuickRace:
    case RaceMode::kChampionShip:
    case RaceMode::kKnockOut:
      return {true, RaceTimer::kCountsUp, true};
    case RaceMode::kTimeAttack:
      return {false, RaceTimer::kCountsDown, false};
    case RaceMode::kTestRide:
      return {false, RaceTimer::kHidden, true};
  }
  // Reached only by a value outside the enumerators; with no default label, a compiler can warn
  // when a new mode lacks its case.
  return {false, RaceTimer::kHidden, false};
}

}  // namespace game
