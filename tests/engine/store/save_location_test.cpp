// Where the save file goes: the environment variable first, then the XDG data folder,
// then the home folder.
#include "engine/store/save_location.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets or clears an environment variable for one test and puts it back afterwards.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SaveLocation, TheEnvironmentVariableWins) {
  EnvVar dir("SPINDRIFT_SAVE_DIR", "/tmp/somewhere");
  EnvVar xdg("XDG_DATA_HOME", "/data");
  EXPECT_EQ(defaultSaveDir(), "/tmp/somewhere");
}

TEST(SaveLocation, XdgDataHomeComesNext) {
  EnvVar dir("SPINDRIFT_SAVE_DIR", nullptr);
  EnvVar xdg("XDG_DATA_HOME", "/data");
  EnvVar home("HOME", "/home/rider");
  EXPECT_EQ(defaultSaveDir(), "/data/spindrift");
}

TEST(SaveLocation, EmptyOrRelativeXdgDataHomeIsIgnored) {
  EnvVar dir("SPINDRIFT_SAVE_DIR", "");
  EnvVar home("HOME", "/home/rider");
  for (const char* xdgValue : {"", "relative/data"}) {
    EnvVar xdg("XDG_DATA_HOME", xdgValue);
    EXPECT_EQ(defaultSaveDir(), "/home/rider/.local/share/spindrift");
  }
}

TEST(SaveLocation, HomeIsTheLastResort) {
  EnvVar dir("SPINDRIFT_SAVE_DIR", nullptr);
  EnvVar xdg("XDG_DATA_HOME", nullptr);
  EnvVar home("HOME", "/home/rider");
  EXPECT_EQ(defaultSaveDir(), "/home/rider/.local/share/spindrift");
}

TEST(SaveLocation, TheFileIsSaveDbInTheFolder) {
  EXPECT_EQ(saveFileIn("/a/b"), "/a/b/save.db");
  EXPECT_EQ(saveFileIn(""), "");
}

}  // namespace
}  // namespace engine
