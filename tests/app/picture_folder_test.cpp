// Where F12's pictures go: the desktop's pictures folder in its three forms, else the
// data folder; and names that sort by time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/picture_folder.h"

namespace {

namespace fs = std::filesystem;

// Sets up a home folder for each row of a table, asks pictureFolder for its answer and compares
// it, then checks the form of screenshot names. The environment variable is shared by the whole
// process, so the first test saves it and puts it back.
TEST(PictureFolder, TheDesktopsPicturesElseTheDataFolder) {
  const fs::path home =
      fs::temp_directory_path() / ("spindrift-pics-" + std::to_string(::getpid()));
  const fs::path data = home / "data";
  const char* saved = std::getenv("XDG_PICTURES_DIR");
  // The text is copied because setenv and unsetenv may invalidate what getenv returned; afterwards
  // `saved` only tells whether the variable was set.
  const std::string keep = saved ? saved : "";
  struct Case {
    const char* env;       // XDG_PICTURES_DIR, "" unset
    const char* userDirs;  // the line in user-dirs.dirs, "" none
    bool picturesExists;
    fs::path want;
  };
  // The environment beats user-dirs.dirs, and a relative path in either is passed over: "relative"
  // ends at home/Pictures, which exists in those rows.
  const Case cases[] = {
      {"/tmp/shots", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", true, "/tmp/shots/Spindrift"},
      {"", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", true, home / "Bilder/Spindrift"},
      {"", "XDG_PICTURES_DIR=\"/srv/pics\"", false, "/srv/pics/Spindrift"},
      {"", "XDG_PICTURES_DIR=\"relative\"", true, home / "Pictures/Spindrift"},
      {"relative", "", true, home / "Pictures/Spindrift"},
      {"", "", false, data / "screenshots"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want.string());
    // Wiped for each row, or an earlier row's Pictures folder or user-dirs.dirs would answer for a
    // later one.
    fs::remove_all(home);
    fs::create_directories(home / ".config");
    if (c.picturesExists) fs::create_directories(home / "Pictures");
    if (*c.userDirs)
      std::ofstream(home / ".config/user-dirs.dirs") << "# made by a test\n" << c.userDirs << "\n";
    *c.env ? ::setenv("XDG_PICTURES_DIR", c.env, 1) : ::unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(app::pictureFolder(home, "", data), c.want);
  }
  saved ? ::setenv("XDG_PICTURES_DIR", keep.c_str(), 1) : ::unsetenv("XDG_PICTURES_DIR");
  fs::remove_all(home);
}

TEST(PictureFolder, NamesSortByTime) {
  const std::time_t t = 1'800'000'000;
  // One second apart, the smallest step time_t shows here, so plain string order must already tell
  // them apart.
  const std::string a = app::screenshotName(t), b = app::screenshotName(t + 1);
  EXPECT_LT(a, b);
  EXPECT_EQ(a.find(':'), std::string::npos);
  EXPECT_EQ(a.rfind("spindrift-", 0), 0u);
  EXPECT_EQ(a.substr(a.size() - 4), ".png");
}

}  // namespace
