// The tester's entry into a race: --mode, --laps, --opponents, --difficulty and --track
// store the race set-up before the scene starts, as the menus would, and --autopilot rides
// the player's craft. Every value is checked before the saved game is opened, so a
// refused command line changes nothing.
#pragma once

#include <optional>
#include <string>

#include "game/state/vocabulary.h"

namespace CLI {
class App;
}
namespace engine {
class SaveStore;
}

namespace app {

struct RaceSetup {
  std::string mode;              // a race mode for "ModeSel"; empty leaves the stored one
  std::optional<int> laps;       // 1..10 for "Laps"; none leaves the stored value
  std::optional<int> opponents;  // 1..11 for "Opponents" (0 in "Test Ride")
  std::string difficulty;        // "Easy", "Medium" or "Hard" for "DifficultySel"
  std::string track;             // a track name for "Tracks"; its scene unless --scene
  bool autopilot = false;
};

inline constexpr int kMinLaps = game::laps::kMin;
inline constexpr int kMaxLaps = game::laps::kMax;
inline constexpr int kMaxOpponents = 11;
// The profile's name for a rider who never typed one.
inline constexpr const char* kGuestName = "Guest";

void addRaceSetupOptions(CLI::App& cli, RaceSetup& setup);
// The message for a value the game cannot race with; nothing when all is well.
std::optional<std::string> checkRaceSetup(const RaceSetup& setup);
// The race scene of --track, when given; nothing otherwise.
std::optional<std::string> sceneOfTrack(const RaceSetup& setup);
// Stores the values given; a "Test Ride" given without --opponents rides alone. With a
// mode, a rider never named is named "Guest", as the profile dialog would on its first
// start, and a difficulty never chosen is "Easy", as the track screen would.
void applyRaceSetup(const RaceSetup& setup, engine::SaveStore& store);

}  // namespace app
