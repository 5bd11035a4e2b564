/*
 * Carries the race set-up from the command line to the saved game. Registration binds the fields,
 * checkRaceSetup judges them without touching the store, and applyRaceSetup writes them, trusting
 * that the check has passed. The lists in the help and in the error messages come from the same
 * vocabulary tables the game uses, so a new mode or track shows up in both.
 */
#include "app/race_setup.h"

#include <CLI/CLI.hpp>
#include <vector>

#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace app {
namespace {

// Puts the separator before every name but the first, so an empty list gives an empty string.
template <typename Names>
std::string quoted(const Names& names) {
  std::string out;
  for (std::string_view n : names) {
    if (!out.empty()) out += ", ";
    out += "\"" + std::string(n) + "\"";
  }
  return out;
}

std::string quotedModes() {
  return quoted(game::mode::kAll);
}

std::string quotedTracks() {
  std::vector<std::string_view> names;
  for (const game::Track& t : game::track::kAll) names.push_back(t.name);
  return quoted(names);
}

// Looks at the mode given on the command line, not the stored one: --opponents 0 without --mode is
// refused even if the saved game holds a test ride.
bool testRide(const RaceSetup& setup) {
  return setup.mode == game::mode::kTestRide;
}

std::optional<std::string> checkOpponents(const RaceSetup& setup) {
  if (!setup.opponents) return std::nullopt;
  const int n = *setup.opponents;
  // Comes before the range check, which lets 0 through: 0 in a race stops here, 0 in a test ride
  // passes both, and 12 or -1 fails below.
  if (n == 0 && !testRide(setup))
    return std::string("--opponents 0 is only for --mode \"Test Ride\"; a race takes 1 to 11");
  if (n < 0 || n > kMaxOpponents)
    return "--opponents must be from 1 to 11, not " + std::to_string(n);
  return std::nullopt;
}

}  // namespace

// CLI11 keeps references to these fields and fills them while parsing, so the set-up must outlive
// the parse. An option not given leaves its optional empty, which keeps "not given" apart from 0.
void addRaceSetupOptions(CLI::App& cli, RaceSetup& setup) {
  cli.add_option("--mode", setup.mode,
                 "Race mode to store before the scene starts: " + quotedModes());
  cli.add_option("--laps", setup.laps, "Laps of the race to store, 1 to 10");
  cli.add_option("--opponents", setup.opponents,
                 "Computer riders to store, 1 to 11 (0 only with --mode \"Test Ride\")");
  cli.add_option("--difficulty", setup.difficulty,
                 "Opponents' difficulty to store: " + quoted(game::difficulty::kAll));
  cli.add_option("--track", setup.track,
                 "Track to store: " + quotedTracks() +
                     "; its race scene starts unless --scene "
                     "names another");
  cli.add_flag("--autopilot", setup.autopilot,
               "Ride the player's craft through its own controls; headless, the run ends when "
               "the race does and prints the stored record");
}

// Reports only the first problem found. Empty strings and empty optionals count as not given and
// pass.
std::optional<std::string> checkRaceSetup(const RaceSetup& setup) {
  if (!setup.mode.empty() && !game::isMode(setup.mode))
    return "unknown mode \"" + setup.mode + "\"; the modes are " + quotedModes();
  if (setup.laps && (*setup.laps < kMinLaps || *setup.laps > kMaxLaps))
    return "--laps must be from 1 to 10, not " + std::to_string(*setup.laps);
  if (auto problem = checkOpponents(setup)) return problem;
  if (!setup.difficulty.empty() && !game::isDifficulty(setup.difficulty))
    return "unknown difficulty \"" + setup.difficulty + "\"; the difficulties are " +
           quoted(game::difficulty::kAll);
  if (!setup.track.empty() && !game::isTrack(setup.track))
    return "unknown track \"" + setup.track + "\"; the tracks are " + quotedTracks();
  return std::nullopt;
}

std::optional<std::string> sceneOfTrack(const RaceSetup& setup) {
  if (setup.track.empty()) return std::nullopt;
  const auto scene = game::sceneForTrack(setup.track);
  return scene ? std::optional<std::string>(std::string(*scene)) : std::nullopt;
}

// With nothing given it writes nothing. Naming a mode also repairs stored laps, difficulty and
// player name that a race could not use; without a mode those stay as they are.
void applyRaceSetup(const RaceSetup& setup, engine::SaveStore& store) {
  if (!setup.mode.empty()) game::set(store, game::keys::ModeSel, setup.mode);
  // As the set-up screen does: a race always starts with its laps written.
  if (setup.laps) {
    game::set(store, game::keys::Laps, *setup.laps);
  } else if (!setup.mode.empty() && !game::isLaps(game::get(store, game::keys::Laps))) {
    // Stored laps that isLaps accepts are kept; others give way to the mode's opening count.
    game::set(store, game::keys::Laps, game::openingLaps(setup.mode));
  }
  if (setup.opponents) {
    game::set(store, game::keys::Opponents, *setup.opponents);
  } else if (testRide(setup)) {
    // Replaces the count an earlier race left: with 5 stored, a test ride would otherwise start
    // with 5 riders.
    game::set(store, game::keys::Opponents, 0);
  }
  // As the track screen does: a difficulty it does not know becomes "Easy". Without one
  // the opponents roll no top speed and stay on the grid.
  if (!setup.difficulty.empty()) {
    game::set(store, game::keys::DifficultySel, setup.difficulty);
  } else if (!setup.mode.empty() &&
             !game::isDifficulty(game::get(store, game::keys::DifficultySel))) {
    game::set(store, game::keys::DifficultySel, game::difficulty::kEasy);
  }
  if (!setup.track.empty()) game::set(store, game::keys::Tracks, setup.track);
  // Only an empty name is filled in, so a rider's own name is kept.
  if (!setup.mode.empty() && game::get(store, game::keys::playerNamee).empty())
    game::set(store, game::keys::playerNamee, kGuestName);
}

}  // namespace app
