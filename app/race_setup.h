// The tester's entry into a race: --mode and --laps store the race set-up before the
// scene starts, as the menus would, and --autopilot rides the player's craft. Every value
// is checked before the saved game is opened, so a refused command line changes nothing.
#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}
namespace engine {
class SaveStore;
}

namespace app {

struct RaceSetup {
  std::string mode;         // a race mode for "ModeSel"; empty leaves the stored one
  std::optional<int> laps;  // 1..10 for "Laps"; none leaves the stored value
  bool autopilot = false;
};

inline constexpr int kMinLaps = 1;
inline constexpr int kMaxLaps = 10;
// The profile's name for a rider who never typed one.
inline constexpr const char* kGuestName = "Guest";

void addRaceSetupOptions(CLI::App& cli, RaceSetup& setup);
// The message for a value the game cannot race with; nothing when all is well.
std::optional<std::string> checkRaceSetup(const RaceSetup& setup);
// Stores the mode and laps given; a rider never named is named "Guest", as the profile
// dialog would on its first start.
void applyRaceSetup(const RaceSetup& setup, engine::SaveStore& store);

}  // namespace app
