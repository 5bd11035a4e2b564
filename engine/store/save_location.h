// Where the save file lives on the desktop. The app may override the folder from its
// command line; tests and tools use the environment variable.
#pragma once

#include <filesystem>

namespace engine {

// The folder for the save file: $SPINDRIFT_SAVE_DIR when set, else $XDG_DATA_HOME/spindrift,
// else ~/.local/share/spindrift. Empty when no home folder can be found at all (a store
// opened on an empty path works in memory).
std::filesystem::path defaultSaveDir();

// The save file inside a save folder: <dir>/save.db. Empty for an empty folder.
std::filesystem::path saveFileIn(const std::filesystem::path& dir);

}  // namespace engine
