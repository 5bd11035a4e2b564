// The command line of the `spindrift` executable.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/race_setup.h"

namespace app {

struct Options {
  bool headless = false;
  std::string scene;  // empty: the game's start scene
  long frames = -1;   // headless: frames to run; -1 = until the game quits
  std::optional<std::filesystem::path> saveDir;
  std::uint64_t seed = 0;  // 0: a fresh seed each run
  // The window.
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  std::string screenshot;   // render --frames frames (default 3), write this PNG, exit
  bool automation = false;  // JSON commands on stdin, answers on stdout
  RaceSetup race;           // --mode, --laps, --opponents, --difficulty, --track, --autopilot
};

// Parses the command line. Returns the options, or the exit status when the program
// should stop at once (0 after --help, 2 after a usage error, with the message printed).
struct ParseResult {
  std::optional<Options> options;
  int exitStatus = 0;
};
ParseResult parseOptions(int argc, char** argv);

}  // namespace app
