// The built tracks' cache: a track read back from it is the track the generator makes, to
// the bit; a file of another key, or damaged in any way (cut short, bytes changed, bad
// counts, indices past the vertices, garbage), is never used, never crashes, and is
// written again whole.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "content/tracks/data_dir.h"
#include "content/tracks/track_cache.h"
#include "content/tracks/track_layout.h"

namespace content {
namespace {

namespace fs = std::filesystem;

template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() &&
         (a.empty() || !std::memcmp(a.data(), b.data(), a.size() * sizeof(T)));
}

bool sameMesh(const engine::MeshData& a, const engine::MeshData& b) {
  return sameBits(a.positions, b.positions) && sameBits(a.normals, b.normals) &&
         sameBits(a.uvs, b.uvs) && sameBits(a.colors, b.colors) && sameBits(a.indices, b.indices);
}

void expectSameMeshes(const TrackLayout& a, const TrackLayout& b) {
  EXPECT_TRUE(sameMesh(a.water, b.water));
  EXPECT_TRUE(sameMesh(a.banks, b.banks));
  EXPECT_TRUE(sameMesh(a.lakeBed, b.lakeBed));
  EXPECT_TRUE(sameMesh(a.borders, b.borders));
  EXPECT_TRUE(sameMesh(a.mapGround, b.mapGround));
  ASSERT_EQ(a.borderSolids.size(), b.borderSolids.size());
  for (std::size_t i = 0; i < a.borderSolids.size(); ++i)
    EXPECT_TRUE(sameMesh(a.borderSolids[i], b.borderSolids[i]));
  EXPECT_EQ(a.trackBounds.min, b.trackBounds.min);
  EXPECT_EQ(a.trackBounds.max, b.trackBounds.max);
  ASSERT_EQ(a.scenery.size(), b.scenery.size());
  ASSERT_EQ(a.waypoints.size(), b.waypoints.size());
}

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), std::streamsize(bytes.size()));
}

class TrackCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("spindrift-track-cache-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The one cache file of the track in the folder.
  fs::path cacheFile() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder_)) files.push_back(e.path());
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? fs::path() : files.front();
  }

  static const TrackLayout& fresh() {
    static const TrackLayout layout = buildTrack(loadTrack("First"));
    return layout;
  }
  fs::path folder_;
};

TEST_F(TrackCacheTest, AKeptTrackIsTheTrackTheGeneratorMakes) {
  const TrackLayout first = buildCachedTrack("First", folder_);
  expectSameMeshes(first, fresh());
  const fs::path file = cacheFile();
  ASSERT_FALSE(file.empty());
  const auto written = fs::last_write_time(file);
  // Read back, not made again: the file stays as it was.
  const TrackLayout second = buildCachedTrack("GamePlay", folder_);
  expectSameMeshes(second, fresh());
  EXPECT_EQ(fs::last_write_time(file), written);
}

TEST_F(TrackCacheTest, ADamagedOrForeignFileIsBuiltAgainAndNeverUsed) {
  buildCachedTrack("First", folder_);
  const fs::path file = cacheFile();
  const std::string good = readAll(file);
  ASSERT_GT(good.size(), 200u);
  const auto flip = [](std::size_t at) {
    return [at](std::string s) {
      s[at] = char(s[at] ^ 0x5a);
      return s;
    };
  };
  // A payload whose first count runs past the file, its size and checksum made right, so
  // the reader itself must refuse it. The header: 8 bytes of magic, then the key, the
  // payload's size and its checksum.
  const auto badCount = [](std::string s) {
    const std::uint64_t huge = ~0ull;
    s.replace(32, sizeof huge, reinterpret_cast<const char*>(&huge), sizeof huge);
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 32; i < s.size(); ++i) h = (h ^ (unsigned char)s[i]) * 1099511628211ull;
    s.replace(24, sizeof h, reinterpret_cast<const char*>(&h), sizeof h);
    return s;
  };
  const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damage{
      {"empty", [](std::string) { return std::string(); }},
      {"cut in the header", [](std::string s) { return s.substr(0, 20); }},
      {"cut in the payload", [](std::string s) { return s.substr(0, s.size() / 2); }},
      {"one byte more", [](std::string s) { return s + "x"; }},
      {"magic", flip(0)},
      {"key", flip(9)},
      {"a byte of the payload", flip(good.size() / 2)},
      {"the last byte", flip(good.size() - 1)},
      {"a count past the file", badCount},
      {"garbage", [](std::string s) { return std::string(s.size(), '\x7f'); }},
  };
  for (const auto& [what, spoil] : damage) {
    SCOPED_TRACE(what);
    writeAll(file, spoil(good));
    const TrackLayout layout = buildCachedTrack("First", folder_);
    expectSameMeshes(layout, fresh());
    // Written again whole.
    EXPECT_EQ(readAll(cacheFile()), good);
  }
}

TEST_F(TrackCacheTest, OnlyTheLastFewFilesOfOtherKeysAreKept) {
  // Another build of the game beside this one keeps its own: three of other keys stay.
  fs::create_directories(folder_);
  for (int i = 0; i < 5; ++i) {
    const fs::path other =
        folder_ / ("first.json.00000000000000" + std::to_string(10 + i) + ".meshes");
    writeAll(other, "other");
    fs::last_write_time(other, fs::file_time_type::clock::now() - std::chrono::hours(5 - i));
  }
  writeAll(folder_ / "second.json.0000000000000001.meshes", "another track");
  buildCachedTrack("First", folder_);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder_))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 5u);
  EXPECT_EQ(names[0], "first.json.0000000000000012.meshes");
  EXPECT_EQ(names[2], "first.json.0000000000000014.meshes");
  EXPECT_EQ(names[4], "second.json.0000000000000001.meshes");
}

TEST_F(TrackCacheTest, AFileKeptUnderAnotherKeyIsNotRead) {
  TrackMeshes meshes = meshesOf(fresh());
  const fs::path file = folder_ / "kept.meshes";
  ASSERT_TRUE(writeTrackMeshes(file, 42, meshes));
  ASSERT_TRUE(readTrackMeshes(file, 42).has_value());
  EXPECT_FALSE(readTrackMeshes(file, 43).has_value());
  // Indices past the vertices, checksum and all made right: still refused.
  meshes.banks.indices.front() = std::uint32_t(meshes.banks.positions.size());
  ASSERT_TRUE(writeTrackMeshes(file, 42, meshes));
  EXPECT_FALSE(readTrackMeshes(file, 42).has_value());
  EXPECT_FALSE(readTrackMeshes(folder_ / "missing.meshes", 42).has_value());
}

TEST_F(TrackCacheTest, TheFolderFollowsTheUsersCacheHome) {
  const char* saved = std::getenv("XDG_CACHE_HOME");
  const std::string keep = saved ? saved : "";
  setenv("XDG_CACHE_HOME", "/somewhere/cache", 1);
  EXPECT_EQ(userCacheFolder(), fs::path("/somewhere/cache/spindrift"));
  // A relative folder is not a cache home: such folders must be absolute.
  setenv("XDG_CACHE_HOME", "relative", 1);
  const char* home = std::getenv("HOME");
  if (home && *home == '/') {
    EXPECT_EQ(userCacheFolder(), fs::path(home) / ".cache/spindrift");
  }
  if (saved)
    setenv("XDG_CACHE_HOME", keep.c_str(), 1);
  else
    unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace content
