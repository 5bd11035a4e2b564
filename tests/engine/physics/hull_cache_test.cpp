// Hulls kept on disk: a hull read back is the hull Bullet works out from the same points,
// its points and box to the bit, and a damaged file is worked out again, never used.
#include <gtest/gtest.h>
#include <unistd.h>

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/physics/detail/hull_store.h"
#include "engine/physics/hull_cache.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec3;

// A lumpy rock: points on a sphere pushed in and out, some of them inside the hull.
std::vector<Vec3> rock(int seed) {
  std::vector<Vec3> points;
  for (int i = 0; i < 60; ++i) {
    const float a = 0.7f * float(i), b = 0.37f * float(i * i + seed);
    const float r = 1.f + 0.3f * std::sin(float(i * 7 + seed));
    points.push_back(r * Vec3(std::cos(a) * std::sin(b), std::cos(b), std::sin(a) * std::sin(b)));
  }
  return points;
}

// Everything of a hull the physics reads: its points (all four floats) and its box.
std::string bitsOf(const btConvexHullShape& hull) {
  std::string out(reinterpret_cast<const char*>(hull.getUnscaledPoints()),
                  std::size_t(hull.getNumPoints()) * sizeof(btVector3));
  btVector3 lo, hi;
  btTransform at;
  at.setIdentity();
  hull.getAabb(at, lo, hi);
  out.append(reinterpret_cast<const char*>(&lo), sizeof lo);
  out.append(reinterpret_cast<const char*>(&hi), sizeof hi);
  return out;
}

TEST(HullCache, AHullReadBackIsBulletsHullToTheBitAndADamagedFileIsNotRead) {
  const fs::path folder =
      fs::temp_directory_path() / ("spindrift-hulls-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  const fs::path file = folder / "course.hulls";
  const std::vector<Vec3> points = rock(3);
  const std::string worked = bitsOf(*engine::physics_impl::hullOf(points));  // nothing kept

  engine::keepHullsIn(file);
  EXPECT_EQ(bitsOf(*engine::physics_impl::hullOf(points)), worked);
  engine::physics_impl::saveHulls();
  ASSERT_TRUE(fs::exists(file));
  const std::string good = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();

  for (const std::string& kept : {good, good.substr(0, good.size() - 3),
                                  good.substr(0, 40) + char(good[40] ^ 1) + good.substr(41)}) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << kept;
    engine::keepHullsIn({});
    engine::keepHullsIn(file);  // read again
    EXPECT_EQ(bitsOf(*engine::physics_impl::hullOf(points)), worked);
    // Other points are not answered with the kept hull.
    EXPECT_NE(bitsOf(*engine::physics_impl::hullOf(rock(4))), worked);
  }
  engine::keepHullsIn({});
  fs::remove_all(folder);
}

}  // namespace
