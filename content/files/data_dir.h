// Where the game's content data lives at run time: tracks, tuning and settings files are all
// read from this one folder.
#pragma once

#include <filesystem>
#include <string>

namespace content {

// The places the data folder may be, as this run sees them.
struct DataDirPlaces {
  std::filesystem::path executableDir;  // the running executable's folder
  std::filesystem::path installedData;  // the installed data beside it, relative to that
  std::filesystem::path prefixData;     // the install prefix's data folder, absolute
  std::filesystem::path buildDir;       // the build tree the executable was made in
  std::string environment;              // $SPINDRIFT_DATA_DIR, empty when unset
  std::filesystem::path sourceContent;  // the source tree's content/
};

// The first of these that is a folder: a "content" folder beside the executable, the
// installed data relative to it (bin/../share/spindrift), the install prefix's data folder
// (only for an executable outside its build tree, so a developer's build never reads an
// older installed copy), $SPINDRIFT_DATA_DIR; else the source tree's content/.
std::filesystem::path chooseDataDir(const DataDirPlaces& places);

// The places of this process, with what the build baked in.
DataDirPlaces dataDirPlaces();

// chooseDataDir(dataDirPlaces()).
std::filesystem::path dataDir();

}  // namespace content
