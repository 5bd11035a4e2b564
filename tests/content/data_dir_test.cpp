// Where the data folder is found: beside an installed executable first, then under the
// install prefix (never for a build-tree executable), then $SPINDRIFT_DATA_DIR, then the
// source tree a developer builds from.
#include "content/files/data_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace content {
namespace {

namespace fs = std::filesystem;

struct DataDirTest : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("spindrift-data-dir-" + std::to_string(::getpid()));
  void SetUp() override { fs::remove_all(root); }
  void TearDown() override { fs::remove_all(root); }
};

TEST_F(DataDirTest, TheFirstPlaceThatIsThereWinsInTheInstallsOrder) {
  struct Row {
    const char* name;
    const char* exe;         // the executable's folder under root
    const char* folders[3];  // made under root before the search
    bool environment;        // $SPINDRIFT_DATA_DIR set (to a folder that is there)
    const char* expected;    // under root; "env" and "source" for those places
  };
  const Row rows[] = {
      {"a content folder beside the executable",
       "usr/bin",
       {"usr/bin/content", "usr/share/spindrift", "local/share/spindrift"},
       true,
       "usr/bin/content"},
      {"the installed data relative to the executable",
       "usr/bin",
       {"usr/share/spindrift", "local/share/spindrift"},
       true,
       "usr/share/spindrift"},
      {"the prefix's data for an executable moved away",
       "home/games",
       {"local/share/spindrift"},
       true,
       "local/share/spindrift"},
      {"never the prefix's data for a build-tree executable",
       "build/app",
       {"local/share/spindrift"},
       true,
       "env"},
      {"the environment when nothing is installed", "home/games", {}, true, "env"},
      {"the source tree last", "build/app", {"local/share/spindrift"}, false, "source"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove_all(root);
    fs::create_directories(root / row.exe);
    for (const char* folder : row.folders)
      if (folder) fs::create_directories(root / folder);
    const DataDirPlaces places{root / row.exe,
                               "../share/spindrift",
                               root / "local/share/spindrift",
                               root / "build",
                               row.environment ? (root / "env").string() : "",
                               root / "source"};
    const fs::path expected = std::string(row.expected) == "env"      ? root / "env"
                              : std::string(row.expected) == "source" ? root / "source"
                                                                      : root / row.expected;
    EXPECT_EQ(chooseDataDir(places), expected);
  }
}

TEST(DataDir, ThisBuildsExecutableReadsTheSourceTreeOrTheEnvironment) {
  const DataDirPlaces places = dataDirPlaces();
  EXPECT_FALSE(places.executableDir.empty());
  EXPECT_TRUE(places.installedData.is_relative()) << places.installedData;
  EXPECT_TRUE(places.prefixData.is_absolute()) << places.prefixData;
  if (places.environment.empty()) {
    EXPECT_EQ(dataDir(), places.sourceContent);
    EXPECT_TRUE(fs::is_directory(dataDir() / "tracks" / "data"));
  }
}

}  // namespace
}  // namespace content
