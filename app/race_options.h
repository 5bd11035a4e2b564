// The tester's entry into a race: --mode, --laps, --opponents, --difficulty and --track,
// each checked as it is read (the vocabularies and ranges show in --help), then stored
// before the scene starts as the set-up screens would (game::flow::storeRaceSetup). Every
// value is checked before the saved game is opened, so a refused command line changes
// nothing.
#pragma once

#include <optional>
#include <string>

#include "game/flow/race_setup.h"

namespace CLI {
class App;
}

namespace app {

void addRaceSetupOptions(CLI::App& cli, game::flow::RaceSetup& setup);
// The message for values that cannot race together; nothing when all is well.
std::optional<std::string> checkRaceSetup(const game::flow::RaceSetup& setup);
// The race scene of --track, when given; nothing otherwise.
std::optional<std::string> sceneOfTrack(const game::flow::RaceSetup& setup);

}  // namespace app
