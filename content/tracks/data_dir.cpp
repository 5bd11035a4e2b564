#include "content/tracks/data_dir.h"

#include "content/tracks/track_error.h"
#include "content/tracks/track_loader.h"

namespace content {
namespace {

constexpr std::array<TrackEntry, 5> kTracks{{
    {"First", "GamePlay", "first.json"},
    {"Second", "GamePlay 1", "second.json"},
    {"Three", "GamePlay 2", "three.json"},
    {"Four", "GamePlay 3", "four.json"},
    {"Five", "GamePlay 4", "five.json"},
}};

bool plainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == '.' || c == ' ';
    if (!ok) return false;
  }
  return name.find("..") == std::string_view::npos;
}

}  // namespace

const std::array<TrackEntry, 5>& trackCatalogue() {
  return kTracks;
}

const TrackEntry* findTrack(std::string_view nameOrScene) {
  for (const TrackEntry& t : kTracks) {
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
  const TrackEntry* entry = findTrack(nameOrScene);
  if (!entry) throw TrackError("\"" + std::string(nameOrScene) + "\": no such track");
  return loadTrackData(trackFilePath(entry->file));
}

}  // namespace content
