// The settings file: every line it cannot use is told and skipped while the rest still
// count, the command line wins, and what is written reads back the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/settings_file.h"
#include "content/scenes/race_player.h"

namespace {

namespace fs = std::filesystem;

// Parses, writes and reloads settings that start from the game's default key bindings, and checks
// where the settings folder is looked for. Each case starts from fresh(), so no earlier line's
// value or binding carries over. Problems come back through a warning callback, which the tests
// collect in a vector: an empty vector means that every line was accepted.
app::Settings fresh() {
  app::Settings s;
  content::defineDriveBindings(s.bindings);
  return s;
}

TEST(SettingsFile, BrokenAndUnknownLinesAreToldAndSkipped) {
  struct Case {
    const char* line;
    bool used;
  };
  const Case cases[] = {
      {"window.width = 1600", true},
      {"ui_scale = 150", true},
      {"ui_scale = 151", false},  // out of range
      {"ui_scale = 79", false},
      {"ui_scale = nan", false},
      {"ui_scale = inf", false},
      {"ui_scale = 1e2", false},
      {"ui_scale = 90abc", false},
      {"render_scale = 75", true},
      {"fullscreen = maybe", false},
      {"vsync = off", true},
      {"window.x = ", true},  // empty: the desktop places it
      {"window.y = 40", true},
      {"last_device = gamepad", true},
      {"last_device = joystick", false},
      {"colour_blind_markers = true", true},
      {"colour_blind_markers = sometimes", false},
      {"language = de", true},
      {"language = pt_BR", true},
      {"language = ../../etc/passwd", false},  // it names a file: a language code only
      {"language = ", false},
      {"colour = blue", false},  // unknown setting
      {"no equals sign", false},
      {"bind.throttle = i, gamepad a", true},
      {"bind.fly = space", false},       // no such action
      {"bind.brake = S", false},         // key names are lower case
      {"bind.brake = down,, s", false},  // an empty name in the list
      {"bind.nitro =", true},            // unbinds
      {"# a comment", true},
      {"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    app::Settings s = fresh();
    std::vector<std::string> told;
    app::parseSettings(std::string(c.line) + "\nwindow.height = 800\n", s,
                       [&](std::string_view w) { told.emplace_back(w); });
    // A used line must be silent and a skipped one must be told, so both directions are checked at
    // once.
    EXPECT_EQ(told.empty(), c.used);
    if (!told.empty()) {
      // rfind with position 0 matches only at the start, which makes this a prefix test on the
      // line number too.
      EXPECT_EQ(told[0].rfind("settings:1: skipped", 0), 0u) << told[0];
    }
    EXPECT_EQ(s.height, 800);  // the line after still counts
  }
}

TEST(SettingsFile, WhatIsWrittenReadsBackTheSame) {
  app::Settings s = fresh();
  s.width = 1024;
  // Negative on purpose: the sign has to survive the trip through text.
  s.x = -20;
  s.fullscreen = true;
  s.vsync = false;
  s.uiScale = 80;
  s.lastDevice = "keys";
  s.colourBlindMarkers = true;
  s.language = "de";
  s.bindings.bind("steer_left", "j");
  s.bindings.bind("pause", "gamepad back");
  s.bindings.bind("boost", "gamepad right shoulder");
  const fs::path dir =
      fs::temp_directory_path() / ("spindrift-settings-" + std::to_string(::getpid()));
  const fs::path file = app::settingsFileIn(dir);
  std::vector<std::string> told;
  const auto warn = [&](std::string_view w) { told.emplace_back(w); };
  ASSERT_TRUE(app::saveSettings(file, s, warn));
  // No temporary file may be left beside the settings once a save has succeeded.
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
  app::Settings back = fresh();
  app::loadSettings(file, back, warn);
  EXPECT_TRUE(told.empty());
  // Compares the two as formatted text, which covers whatever formatSettings writes; the checks
  // below look at single values directly, in case the formatter itself leaves one out.
  EXPECT_EQ(app::formatSettings(back), app::formatSettings(s));
  EXPECT_EQ(back.bindings.keys("steer_left"), (std::vector<std::string>{"j"}));
  EXPECT_TRUE(back.colourBlindMarkers);
  EXPECT_EQ(back.language, "de");
  // Binding a gamepad button leaves the keyboard's default "p" in place, with the button listed
  // first, whereas binding "j" to steer_left above leaves "j" alone.
  EXPECT_EQ(back.bindings.keys("pause"), (std::vector<std::string>{"gamepad back", "p"}));
  EXPECT_EQ(back.bindings.keys("boost"),
            (std::vector<std::string>{"gamepad right shoulder", "left shift", "right shift"}));
  fs::remove_all(dir);
}

TEST(SettingsFile, TheFolderFollowsTheEnvironment) {
  struct Case {
    const char *own, *xdg, *home, *want;
  };
  // The program's own variable is taken as it stands, while the other two get a subfolder added:
  // with the first one empty, "/tmp/xdg" gives "/tmp/xdg/spindrift". With all three empty the
  // answer is an empty path.
  const Case cases[] = {
      {"/tmp/own", "/tmp/xdg", "/tmp/home", "/tmp/own"},
      {"", "/tmp/xdg", "/tmp/home", "/tmp/xdg/spindrift"},
      {"", "", "/tmp/home", "/tmp/home/.config/spindrift"},
      {"", "", "", ""},
  };
  const char* saved[3];
  const char* names[] = {"SPINDRIFT_CONFIG_DIR", "XDG_CONFIG_HOME", "HOME"};
  std::string keep[3];
  for (int i = 0; i < 3; ++i) {
    saved[i] = std::getenv(names[i]);
    // Copied before the loop below overwrites the variables; `saved` later serves only as a
    // was-it-set flag.
    if (saved[i]) keep[i] = saved[i];
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    const char* values[] = {c.own, c.xdg, c.home};
    // Sets empty values rather than removing the variables, so the rows also show that empty
    // counts as unset.
    for (int i = 0; i < 3; ++i) ::setenv(names[i], values[i], 1);
    EXPECT_EQ(app::defaultConfigDir(), fs::path(c.want));
  }
  for (int i = 0; i < 3; ++i)
    saved[i] ? ::setenv(names[i], keep[i].c_str(), 1) : ::unsetenv(names[i]);
}

}  // namespace
