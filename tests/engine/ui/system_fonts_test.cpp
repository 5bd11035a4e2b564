// The system's fonts come through fontconfig, from wherever its configuration points, and
// the fixed Debian paths stand in only when fontconfig has nothing.
#include "engine/ui/gl/system_fonts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/gl/font_locator.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const fs::path kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const fs::path kSymbola = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";

// A fontconfig set-up of its own: only `fontDir` holds fonts (none when empty).
struct OwnFontconfig : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("spindrift-fc-" + std::to_string(::getpid()));
  void SetUp() override {
    if (!fs::is_regular_file(kDejaVu) || !fs::is_regular_file(kDejaVuBold))
      GTEST_SKIP() << "fonts-dejavu-core is not installed (scripts/setup.sh installs it)";
    fs::remove_all(root);
    fs::create_directories(root / "fonts");
  }
  void TearDown() override {
    unsetenv("FONTCONFIG_FILE");
    fs::remove_all(root);
  }
  void configure(bool withFonts) {
    std::ofstream(root / "fonts.conf")
        << "<?xml version=\"1.0\"?>\n<fontconfig>\n"
        << (withFonts ? "<dir>" + (root / "fonts").string() + "</dir>\n" : "") << "<cachedir>"
        << (root / "cache").string() << "</cachedir>\n</fontconfig>\n";
    setenv("FONTCONFIG_FILE", (root / "fonts.conf").c_str(), 1);
  }
};

TEST_F(OwnFontconfig, FontsAreFoundWhereverTheConfigurationKeepsThem) {
  // Named unlike Debian's files, in a folder no fixed path knows.
  fs::copy_file(kDejaVu, root / "fonts" / "Sails.ttf");
  fs::copy_file(kDejaVuBold, root / "fonts" / "Sails-Heavy.ttf");
  const bool symbols = fs::is_regular_file(kSymbola);
  if (symbols) fs::copy_file(kSymbola, root / "fonts" / "Marks.ttf");
  configure(true);
  const engine::SystemFonts fonts = engine::findSystemFonts();
  EXPECT_EQ(fonts.regular, (root / "fonts" / "Sails.ttf").string());
  EXPECT_EQ(fonts.bold, (root / "fonts" / "Sails-Heavy.ttf").string());
  EXPECT_EQ(engine::locateFonts("").regular, fonts.regular);
  // The symbols' face is a fallback, found by what it draws.
  if (symbols) {
    EXPECT_EQ(fonts.fallbacks, std::vector<std::string>{(root / "fonts" / "Marks.ttf").string()});
  }
}

TEST_F(OwnFontconfig, WithoutFontconfigsFontsTheDebianPathsStandIn) {
  configure(false);
  EXPECT_TRUE(engine::findSystemFonts().regular.empty());
  const engine::FontPaths paths = engine::locateFonts("");
  EXPECT_EQ(paths.regular, kDejaVu.string());
  EXPECT_EQ(paths.bold, kDejaVuBold.string());
}

}  // namespace
