/*
 * Turns the command line into Options in two stages. CLI11 first checks each value by itself while
 * parsing; then the combinations are checked and the derived fields filled in: the scene from the
 * track, the folders, and the flags saying what was given. Messages for refused input go to stderr
 * with status 2, while help and version text go to stdout with status 0.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/cli_checks.h"
#include "app/race_options.h"

namespace app {

ParseResult parseOptions(int argc, char** argv) {
  CLI::App cli{"Spindrift: race a water craft round closed water tracks.", "spindrift"};
  Options o;
  // Plain strings in which empty means "not given". The nonEmpty checks keep that unambiguous, and
  // the optionals in Options are set only after parsing succeeds.
  std::string saveDir;
  std::string configDir;
  cli.set_version_flag("--version", std::string("spindrift ") + SPINDRIFT_VERSION);
  cli.add_flag("--headless", o.headless, "Run without a window, sound or GPU");
  cli.add_option("--scene", o.scene, "Start in this scene instead of the splash screen")
      ->check(nonEmpty());
  // The range applies only to a value that was given, so the default of -1 stays possible although
  // "--frames -1" is refused.
  cli.add_option("--frames", o.frames, "Headless: run this many frames of 1/60 s, then exit")
      ->check(CLI::Range(0L, kMaxFrames));
  cli.add_option("--save-dir", saveDir,
                 "Folder of the saved game (default: $SPINDRIFT_SAVE_DIR, else the user's "
                 "data folder)")
      ->check(nonEmpty());
  cli.add_option("--config-dir", configDir,
                 "Folder of the settings file (default: $SPINDRIFT_CONFIG_DIR, else "
                 "$XDG_CONFIG_HOME/spindrift, else ~/.config/spindrift)")
      ->check(nonEmpty());
  // 0 passes the check but selects a fresh seed, just as leaving the option out does.
  cli.add_option("--seed", o.seed, "Seed of the game's random draws (default: a fresh one)")
      ->check(seedNumber());
  cli.add_option("--width", o.width, "Window width in pixels (default 1280)")
      ->check(CLI::Range(320, 16384));
  cli.add_option("--height", o.height, "Window height in pixels (default 720)")
      ->check(CLI::Range(240, 16384));
  cli.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 toggles)");
  cli.add_option("--screenshot", o.screenshot,
                 "Render --frames frames (default 3), write the window's image to this PNG "
                 "file and exit")
      ->check(nonEmpty());
  cli.add_flag("--automation", o.automation,
               "Read JSON commands from standard input (see docs/automation.md); with the "
               "window, every frame they run is drawn");
  addRaceSetupOptions(cli, o.race);
  cli.add_flag("--autopilot", o.autopilot,
               "Ride the player's craft through its own controls; headless, the run ends when "
               "the race does and prints the stored record (in a classic ride, the place)");
  // CLI11 reports help and version requests as exceptions derived from ParseError, so their
  // handlers must come first; otherwise both would end as usage errors.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return {std::nullopt, 0};
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << "\n";
    return {std::nullopt, 0};
  } catch (const CLI::ParseError& e) {
    std::cerr << "spindrift: " << e.what() << "\n";
    return {std::nullopt, 2};
  }
  if (!o.screenshot.empty() && o.headless) {
    std::cerr << "spindrift: --screenshot needs the window; leave out --headless\n";
    return {std::nullopt, 2};
  }
  if (const auto problem = checkRaceSetup(o.race)) {
    std::cerr << "spindrift: " << *problem << "\n";
    return {std::nullopt, 2};
  }
  if (o.automation && !o.screenshot.empty()) {
    std::cerr << "spindrift: --automation takes its screenshots by command; leave out "
                 "--screenshot\n";
    return {std::nullopt, 2};
  }
  // An explicit --scene wins; the track's scene only fills the gap.
  if (o.scene.empty())
    if (auto scene = sceneOfTrack(o.race)) o.scene = *scene;
  if (!saveDir.empty()) o.saveDir = saveDir;
  if (!configDir.empty()) o.configDir = configDir;
  // Either dimension marks the whole size as given: "--width 1920" alone opens 1920x720, with the
  // default height instead of the settings file's.
  o.sizeGiven = cli.count("--width") > 0 || cli.count("--height") > 0;
  o.fullscreenGiven = cli.count("--fullscreen") > 0;
  return {o, 0};
}

}  // namespace app
