// The five race modes as the race flow tells them apart: what each does after the scene
// starts, how its timer runs and how its race ends. The stored strings stay in
// game/state/vocabulary.h; this is the rule table over them.
#pragma once

#include <optional>
#include <string_view>

namespace game {

enum class RaceMode { kQuickRace, kTimeAttack, kChampionShip, kKnockOut, kTestRide };

enum class RaceTimer {
  kCountsUp,    // the lap timer, reset at every completed lap
  kCountsDown,  // from 20 s; at 0 the last rider goes and it restarts at 11 s
  kHidden,      // no timer at all
};

struct RaceModeRules {
  bool startList;    // the start list opens 2 s in; its start button starts the countdown
  RaceTimer timer;   //
  bool lapsEndRace;  // completing the last lap ends the race (not in Time Attack)
};

// Nothing for a string outside the five: such a race waits for ever.
std::optional<RaceMode> parseRaceMode(std::string_view stored);
RaceModeRules rulesOf(RaceMode mode);

}  // namespace game
