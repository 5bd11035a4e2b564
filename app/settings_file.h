// The installation's settings (window, display, UI scale, markers, language, bindings, last
// input device):
// a small commented text file of "name = value" lines in the user's config folder,
// read leniently (a broken or unknown line is reported and skipped) and written back
// whole, through a temporary file, so a crash never leaves half a file.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/bindings.h"

namespace app {

struct Settings {
  int width = 1280, height = 720;
  std::optional<int> x, y;  // unset: the desktop places the window
  bool fullscreen = false;
  bool vsync = true;
  int renderScale = 100;            // per cent of the window's pixels the 3D view draws
  int uiScale = 100;                // per cent, of the menus and the HUD
  bool colourBlindMarkers = false;  // map and knock-out markers told apart by letter too
  std::string language = "en";      // names the texts file: content/data/texts/<language>.txt
  std::string lastDevice = "touch";
  engine::Bindings bindings;  // filled with the game's actions before the file is read
};

inline constexpr int kMinUiScale = 80, kMaxUiScale = 150;
inline constexpr int kMinRenderScale = 50, kMaxRenderScale = 100;

using SettingsWarning = std::function<void(std::string_view)>;

// Reads the file's text into `settings`, line by line; each line that cannot be used is
// told to `warn` with its number and left out. Values not in the text keep theirs.
void parseSettings(std::string_view text, Settings& settings, const SettingsWarning& warn,
                   std::string_view fileName = "settings");
std::string formatSettings(const Settings& settings);

// $SPINDRIFT_CONFIG_DIR, else $XDG_CONFIG_HOME/spindrift, else ~/.config/spindrift; empty
// without a home folder (the settings then live for the run only).
std::filesystem::path defaultConfigDir();
std::filesystem::path settingsFileIn(const std::filesystem::path& dir);

// A missing file is no problem: the defaults stand.
void loadSettings(const std::filesystem::path& file, Settings& settings,
                  const SettingsWarning& warn);
// Writes a temporary file beside it and renames it over; false (and a warning) on failure.
bool saveSettings(const std::filesystem::path& file, const Settings& settings,
                  const SettingsWarning& warn);

}  // namespace app
