/*
 * Keeps a built track's heavy meshes on disk so that a later run can skip making them.
 * buildCachedTrack finds the catalogue entry, parses the track file, hashes its text into a key
 * and tries the file named after that key. On a hit the kept meshes go to buildTrack; on a miss
 * the track is built in full and its meshes are written for next time. Writer and Reader mirror
 * each other: the payload carries no names or tags, so readMeshes must ask for the same things in
 * the order writeMeshes put them.
 */
#include "content/tracks/track_cache.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "content/files/data_file_error.h"
#include "content/files/json_reader.h"
#include "content/tracks/data_dir.h"
#include "content/tracks/track_error.h"
#include "content/tracks/track_generator_hash.h"
#include "content/tracks/track_layout.h"
#include "content/tracks/track_loader.h"
#include "engine/core/disk_cache.h"

namespace content {
namespace {

constexpr std::size_t kOtherKeysKept = 3;
// Tested before a count is multiplied by an element size, so a damaged count can neither overflow
// the product nor ask for a huge allocation.
constexpr std::uint64_t kMaxCount = 1u << 26;  // far more than any track's mesh holds

class Writer {
 public:
  void u64(std::uint64_t v) { bytes(&v, sizeof v); }
  template <class T>
  void array(const std::vector<T>& v) {
    u64(v.size());
    bytes(v.data(), v.size() * sizeof(T));
  }
  void mesh(const engine::MeshData& m) {
    array(m.positions);
    array(m.normals);
    array(m.uvs);
    array(m.colors);
    array(m.indices);
  }
  std::string out;

 private:
  void bytes(const void* data, std::size_t size) {
    out.append(static_cast<const char*>(data), size);
  }
};

// Reads back what Writer wrote; every read checks the bytes are there, and `ok` stays
// false from the first one that is not.
class Reader {
 public:
  Reader(const char* data, std::size_t size) : at_(data), end_(data + size) {}
  bool u64(std::uint64_t& v) { return bytes(&v, sizeof v); }
  template <class T>
  bool array(std::vector<T>& v) {
    std::uint64_t n = 0;
    // The bytes left are compared before the resize: a count of 1000 twelve-byte elements needs
    // 12000 unread bytes, or nothing is allocated.
    if (!u64(n) || n > kMaxCount || n * sizeof(T) > std::size_t(end_ - at_)) return fail();
    v.resize(std::size_t(n));
    return bytes(v.data(), std::size_t(n) * sizeof(T));
  }
  bool mesh(engine::MeshData& m) {
    if (!(array(m.positions) && array(m.normals) && array(m.uvs) && array(m.colors) &&
          array(m.indices)))
      return false;
    // Indices past the vertices would send the physics and the renderer out of bounds.
    for (std::uint32_t i : m.indices)
      if (i >= m.positions.size()) return fail();
    const std::size_t n = m.positions.size();
    // Normals, uvs and colours may be absent, but when present there is one for each position.
    // Indices come in threes, one triangle each.
    if ((!m.normals.empty() && m.normals.size() != n) || (!m.uvs.empty() && m.uvs.size() != n) ||
        (!m.colors.empty() && m.colors.size() != n) || m.indices.size() % 3 != 0)
      return fail();
    return true;
  }
  bool atEnd() const { return ok_ && at_ == end_; }

 private:
  bool bytes(void* data, std::size_t size) {
    if (!ok_ || size > std::size_t(end_ - at_)) return fail();
    // An empty vector's data() may be null, which memcpy must not be given even for size 0.
    if (size) std::memcpy(data, at_, size);
    at_ += size;
    return true;
  }
  bool fail() {
    ok_ = false;
    return false;
  }
  const char* at_;
  const char* end_;
  bool ok_ = true;
};

void writeMeshes(Writer& w, const TrackMeshes& m) {
  // The order of this list is part of the file format: readMeshes repeats it, and changing one
  // means changing the other and kFormat.
  for (const engine::MeshData* mesh : {&m.water, &m.banks, &m.lakeBed, &m.borders, &m.mapGround})
    w.mesh(*mesh);
  w.u64(m.borderSolids.size());
  for (const engine::MeshData& solid : m.borderSolids) w.mesh(solid);
}

bool readMeshes(Reader& r, TrackMeshes& m) {
  for (engine::MeshData* mesh : {&m.water, &m.banks, &m.lakeBed, &m.borders, &m.mapGround})
    if (!r.mesh(*mesh)) return false;
  std::uint64_t solids = 0;
  // A tighter limit of 2^26 / 64 = 1048576, because the resize below makes a whole MeshData for
  // each solid before its bytes are looked at.
  if (!r.u64(solids) || solids > kMaxCount / 64) return false;
  m.borderSolids.resize(std::size_t(solids));
  for (engine::MeshData& solid : m.borderSolids)
    if (!r.mesh(solid)) return false;
  // Bytes left over mean the payload is not what writeMeshes makes, so they count as a failure
  // too.
  return r.atEnd();
}

std::filesystem::path cacheFileOf(const std::filesystem::path& folder, std::string_view dataFile,
                                  std::uint64_t key) {
  char hex[20];
  // Zero padding gives every key sixteen digits: 255 becomes 00000000000000ff. With the closing
  // null that fills 17 of the 20 chars.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(key));
  return folder / (std::string(dataFile) + "." + hex + ".meshes");
}

}  // namespace

std::filesystem::path userCacheFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "spindrift";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::filesystem::path(home) / ".cache" / "spindrift";
  return {};
}

std::uint64_t trackCacheKey(std::string_view trackFileText) {
  // The payload's layout is this file's: kFormat changes with it.
  constexpr std::uint64_t kFormat = 1;
  return engine::hashBytes(trackFileText.data(), trackFileText.size(),
                           kTrackGeneratorHash ^ kFormat);
}

std::optional<TrackMeshes> readTrackMeshes(const std::filesystem::path& file, std::uint64_t key) {
  const std::optional<std::string> data = engine::readCacheFile(file, key);
  if (!data) return std::nullopt;
  TrackMeshes meshes;
  Reader r(data->data(), data->size());
  if (!readMeshes(r, meshes)) return std::nullopt;
  return meshes;
}

bool writeTrackMeshes(const std::filesystem::path& file, std::uint64_t key,
                      const TrackMeshes& meshes) {
  Writer w;
  writeMeshes(w, meshes);
  return engine::writeCacheFile(file, key, w.out);
}

TrackLayout buildCachedTrack(std::string_view nameOrScene, const std::filesystem::path& folder) {
  const game::Track* entry = findTrack(nameOrScene);
  if (!entry) entry = findRideCourse(nameOrScene);
  if (!entry) throw TrackError("\"" + std::string(nameOrScene) + "\": no such track");
  const std::filesystem::path path = trackFilePath(entry->dataFile);
  const std::string label = path.string();
  // Read once and used for both the parsing and the key, so the key belongs to exactly the data
  // that gets built.
  const std::string text = readAs<TrackError>([&] { return readTextFile(path, label); });
  const TrackData track = parseTrackData(text, label);
  if (folder.empty()) return buildTrack(track);
  const std::uint64_t key = trackCacheKey(text);
  const std::filesystem::path file = cacheFileOf(folder, entry->dataFile, key);
  if (const auto kept = readTrackMeshes(file, key)) return buildTrack(track, &*kept);
  TrackLayout layout = buildTrack(track);
  // The same track's files of other keys (an older track file or generator, or another
  // build of the game beside this one) are kept only as the few last written, so two
  // builds on one machine do not take each other's away.
  std::error_code ec;
  // The dot ends the name, so the files of a "bay2" are not taken for those of a "bay".
  const std::string stem = std::string(entry->dataFile) + ".";
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> others;
  for (const auto& old : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = old.path().filename().string();
    if (name.starts_with(stem) && name.ends_with(".meshes") && old.path() != file)
      others.emplace_back(std::filesystem::last_write_time(old.path(), ec), old.path());
  }
  // Newest first. A file whose time cannot be read gets the smallest time and sorts last, so it is
  // among the first to go. With five others, indices 3 and 4 are removed.
  std::sort(others.begin(), others.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = kOtherKeysKept; i < others.size(); ++i)
    std::filesystem::remove(others[i].second, ec);
  writeTrackMeshes(file, key, meshesOf(layout));
  return layout;
}

}  // namespace content
