// The command line of the `spindrift` executable.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/flow/race_setup.h"

namespace app {

struct Options {
  bool headless = false;
  std::string scene;  // empty: the game's start scene
  long frames = -1;   // headless: frames to run; -1 = until the game quits
  std::optional<std::filesystem::path> saveDir;
  std::optional<std::filesystem::path> configDir;  // of the settings file
  std::uint64_t seed = 0;                          // 0: a fresh seed each run
  // The window.
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // Which of those the command line gave: they win over the settings file.
  bool sizeGiven = false;
  bool fullscreenGiven = false;
  std::string screenshot;      // render --frames frames (default 3), write this PNG, exit
  bool automation = false;     // JSON commands on stdin, answers on stdout
  game::flow::RaceSetup race;  // --mode, --laps, --opponents, --difficulty, --track
  bool autopilot = false;      // the computer rides the player's craft
};

// Headless runs stop at a day of frames: a larger --frames is a typing slip, not a run.
inline constexpr long kMaxFrames = 24L * 60L * 60L * 60L;

// Parses the command line. Returns the options, or the exit status when the program
// should stop at once (0 after --help or --version, 2 after a usage error, with its one
// line printed).
struct ParseResult {
  std::optional<Options> options;
  int exitStatus = 0;
};
ParseResult parseOptions(int argc, char** argv);

}  // namespace app
