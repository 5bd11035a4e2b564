// Where the overlay's fonts come from: the path in the settings, else the file named by
// SPINDRIFT_FONT, else the system's sans-serif as fontconfig finds it (DejaVu Sans where
// installed), else Debian's DejaVu path. Either path is only ever opened as a font file.
// Wide-coverage system fonts, when the machine has them, back up the main one for scripts
// it lacks.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct FontPaths {
  std::string regular;
  std::string bold;  // the regular file when the family has no bold beside it
  std::vector<std::string> fallbacks;
};

inline constexpr const char* kFontEnvironmentVariable = "SPINDRIFT_FONT";

// Only files that exist are listed; every field is empty on a machine with no fonts.
// `systemFonts` false leaves the system's fonts out (tests of a machine without them).
FontPaths locateFonts(const std::string& configured, bool systemFonts = true);

}  // namespace engine
