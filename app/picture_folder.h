// Where F12 puts its screenshots, and what they are called: the desktop's pictures folder
// ($XDG_PICTURES_DIR, else the one in ~/.config/user-dirs.dirs, else ~/Pictures when it
// exists) under Spindrift/, else the game's data folder.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace app {

// `home` and `configHome` are passed in so a test can point them anywhere.
std::filesystem::path pictureFolder(const std::filesystem::path& home,
                                    const std::filesystem::path& configHome,
                                    const std::filesystem::path& dataFolder);
// The same from the environment ($HOME, $XDG_CONFIG_HOME).
std::filesystem::path pictureFolder(const std::filesystem::path& dataFolder);

// "spindrift-2027-01-02_09-30-05.png": sorts by time, and holds no ':' for other systems.
std::string screenshotName(std::time_t when);

}  // namespace app
