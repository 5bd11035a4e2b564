// The machine's own fonts as fontconfig knows them, wherever its distribution keeps them:
// a sans-serif family for the overlay (DejaVu Sans when there, else fontconfig's nearest)
// and faces covering the scripts and symbols the main font is least likely to have.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct SystemFonts {
  std::string regular;  // empty when fontconfig finds nothing stb_truetype can read
  std::string bold;     // the same family's bold, else the regular file
  std::vector<std::string> fallbacks;
};

// Asks a fresh fontconfig set-up each time (it reads $FONTCONFIG_FILE then), so a font
// installed while the game runs counts at the next overlay. Only files that exist, are
// TrueType or CFF and are the first face of their file are named.
SystemFonts findSystemFonts();

}  // namespace engine
