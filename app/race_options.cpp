/*
 * Registers the race options with CLI11, then answers two questions about the parsed result:
 * whether the values fit together, and which scene the track implies. The first function must run
 * before parsing and the other two after it.
 */
#include "app/race_options.h"

#include <CLI/CLI.hpp>
#include <vector>

#include "app/cli_checks.h"
#include "game/state/vocabulary.h"

namespace app {
namespace {

std::vector<std::string> trackNames() {
  std::vector<std::string> names;
  for (const game::Track& t : game::track::kAll) names.emplace_back(t.name);
  return names;
}

}  // namespace

// CLI11 keeps references to the fields of `setup` and writes them during parsing, so `setup` must
// outlive the parse.
void addRaceSetupOptions(CLI::App& cli, game::flow::RaceSetup& setup) {
  cli.add_option("--mode", setup.mode, "Race mode to store before the scene starts")
      ->check(nonEmpty())
      ->check(CLI::IsMember(nameList(game::mode::kAll)));
  cli.add_option("--laps", setup.laps, "Laps of the race to store")
      ->check(CLI::Range(game::laps::kMin, game::laps::kMax));
  cli.add_option("--opponents", setup.opponents,
                 "Computer riders to store (0 only with --mode \"Test Ride\")")
      ->check(CLI::Range(0, game::flow::kMaxOpponents));
  cli.add_option("--difficulty", setup.difficulty, "Opponents' difficulty to store")
      ->check(nonEmpty())
      ->check(CLI::IsMember(nameList(game::difficulty::kAll)));
  cli.add_option("--track", setup.track,
                 "Track to store; its race scene starts unless --scene names another")
      ->check(nonEmpty())
      ->check(CLI::IsMember(trackNames()));
}

std::optional<std::string> checkRaceSetup(const game::flow::RaceSetup& setup) {
  // This rule spans two options, so the range check on --opponents has to let 0 through and the
  // pair is judged here.
  if (setup.opponents == 0 && setup.mode != game::mode::kTestRide)
    return std::string("--opponents 0 is only for --mode \"Test Ride\"; a race takes 1 to 11");
  return std::nullopt;
}

std::optional<std::string> sceneOfTrack(const game::flow::RaceSetup& setup) {
  if (setup.track.empty()) return std::nullopt;
  // A track without a scene gives nothing, and the caller then leaves the scene name empty, so the
  // default start scene applies.
  const auto scene = game::sceneForTrack(setup.track);
  return scene ? std::optional<std::string>(std::string(*scene)) : std::nullopt;
}

}  // namespace app
