#include "app/race_setup.h"

#include <CLI/CLI.hpp>

#include "game/state/keys.h"
#include "game/state/vocabulary.h"

namespace app {
namespace {

std::string quotedModes() {
  std::string out;
  for (std::string_view m : game::mode::kAll) {
    if (!out.empty()) out += ", ";
    out += "\"" + std::string(m) + "\"";
  }
  return out;
}

}  // namespace

void addRaceSetupOptions(CLI::App& cli, RaceSetup& setup) {
  cli.add_option("--mode", setup.mode,
                 "Race mode to store before the scene starts: " + quotedModes());
  cli.add_option("--laps", setup.laps, "Laps of the race to store, 1 to 10");
  cli.add_flag("--autopilot", setup.autopilot,
               "Ride the player's craft through its own controls; headless, the run ends when "
               "the race does and prints the stored record");
}

std::optional<std::string> checkRaceSetup(const RaceSetup& setup) {
  if (!setup.mode.empty() && !game::isMode(setup.mode))
    return "unknown mode \"" + setup.mode + "\"; the modes are " + quotedModes();
  if (setup.laps && (*setup.laps < kMinLaps || *setup.laps > kMaxLaps))
    return "--laps must be from 1 to 10, not " + std::to_string(*setup.laps);
  return std::nullopt;
}

void applyRaceSetup(const RaceSetup& setup, engine::SaveStore& store) {
  if (!setup.mode.empty()) game::set(store, game::keys::ModeSel, setup.mode);
  if (setup.laps) game::set(store, game::keys::Laps, *setup.laps);
  if (!setup.mode.empty() && game::get(store, game::keys::playerNamee).empty())
    game::set(store, game::keys::playerNamee, kGuestName);
}

}  // namespace app
