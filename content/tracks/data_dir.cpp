/*
 * Looks tracks up by name in two fixed tables and turns a table entry's file name into a path
 * under the data folder. loadTrack searches the main catalogue alone, so a ride course has to be
 * found with findRideCourse and its file name passed to trackFilePath. The lookups return pointers
 * into the tables themselves, which callers must not free.
 */
#include "content/tracks/data_dir.h"

#include "content/tracks/track_error.h"
#include "content/tracks/track_loader.h"

namespace content {
namespace {

// Works from a list of allowed characters, so slashes, backslashes and colons fail without being
// named. The last test also refuses dots side by side inside a name: "level_1.json" passes,
// "a..json" does not.
bool plainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == '.' || c == ' ';
    if (!ok) return false;
  }
  return name.find("..") == std::string_view::npos;
}

constexpr std::array<game::Track, 4> kRideCourses{{
    {"Level_1", "Level_1", "level_1.json"},
    {"Level_2", "Level_2", "level_2.json"},
    {"Level_3", "Level_3", "level_3.json"},
    {"Level_4", "Level_4", "level_4.json"},
}};

}  // namespace

const std::array<game::Track, 4>& rideCourses() {
  return kRideCourses;
}

const game::Track* findRideCourse(std::string_view name) {
  for (const game::Track& t : kRideCourses)
    if (name == t.name) return &t;
  return nullptr;
}

const std::array<game::Track, 5>& trackCatalogue() {
  return game::track::kAll;
}

const game::Track* findTrack(std::string_view nameOrScene) {
  for (const game::Track& t : game::track::kAll) {
    if (nameOrScene == t.name || nameOrScene == t.scene) return &t;
  }
  return nullptr;
}

std::filesystem::path trackFilePath(std::string_view fileName) {
  if (!plainFileName(fileName)) {
    throw TrackError("\"" + std::string(fileName) + "\": not a track file name");
  }
  return dataDir() / "tracks" / "data" / std::string(fileName);
}

TrackData loadTrack(std::string_view nameOrScene) {
  const game::Track* entry = findTrack(nameOrScene);
  if (!entry) throw TrackError("\"" + std::string(nameOrScene) + "\": no such track");
  return loadTrackData(trackFilePath(entry->dataFile));
}

}  // namespace content
