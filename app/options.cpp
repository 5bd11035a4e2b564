/*
 * Turns the command line into Options in three stages: CLI11 fills the fields, the checks refuse
 * bad values and combinations with status 2, and the last lines derive what was left open. The
 * first failing check ends the parse, so one message is printed at a time. The scene is derived
 * from the track only after checkRaceSetup has accepted the track's name.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace app {

ParseResult parseOptions(int argc, char** argv) {
  CLI::App cli{"Spindrift: race a water craft round closed water tracks.", "spindrift"};
  Options o;
  std::string saveDir;
  cli.add_flag("--headless", o.headless, "Run without a window, sound or GPU");
  cli.add_option("--scene", o.scene, "Start in this scene instead of the splash screen");
  cli.add_option("--frames", o.frames, "Headless: run this many frames of 1/60 s, then exit");
  cli.add_option("--save-dir", saveDir,
                 "Folder of the saved game (default: $SPINDRIFT_SAVE_DIR, else the user's "
                 "data folder)");
  cli.add_option("--seed", o.seed, "Seed of the game's random draws (default: a fresh one)");
  cli.add_option("--width", o.width, "Window width in pixels (default 1280)");
  cli.add_option("--height", o.height, "Window height in pixels (default 720)");
  cli.add_flag("--fullscreen", o.fullscreen, "Start in fullscreen (F11 toggles)");
  cli.add_option("--screenshot", o.screenshot,
                 "Render --frames frames (default 3), write the window's image to this PNG "
                 "file and exit");
  cli.add_flag("--automation", o.automation,
               "Read JSON commands from standard input (see docs/automation.md); with the "
               "window, every frame they run is drawn");
  addRaceSetupOptions(cli, o.race);
  // CLI11's help request is itself a ParseError, so it must be caught first; otherwise --help
  // would end as a usage error with status 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    std::cout << cli.help();
    return {std::nullopt, 0};
  } catch (const CLI::ParseError& e) {
    std::cerr << "spindrift: " << e.what() << "\n"
              << "Try 'spindrift --help'.\n";
    return {std::nullopt, 2};
  }
  // The default of -1 means no limit, so a negative count is refused only when it was typed;
  // --frames -1 is an error although it equals the default.
  if (cli.count("--frames") > 0 && o.frames < 0) {
    std::cerr << "spindrift: --frames must be 0 or more\n";
    return {std::nullopt, 2};
  }
  if (o.width < 320 || o.height < 240 || o.width > 16384 || o.height > 16384) {
    std::cerr << "spindrift: the window must be from 320x240 to 16384x16384 pixels\n";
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
  // A scene given with --scene wins over the track's own.
  if (o.scene.empty())
    if (auto scene = sceneOfTrack(o.race)) o.scene = *scene;
  // Left unset when empty, so that the runtime falls back to the default folder.
  if (!saveDir.empty()) o.saveDir = saveDir;
  return {o, 0};
}

}  // namespace app
