#include "engine/physics/detail/hull_store.h"

#include <btBulletCollisionCommon.h>

#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/core/disk_cache.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/hull_cache.h"

namespace engine::physics_impl {
namespace {

// Bullet's hull with its cached box within reach: the box is worked out from the points
// given, before the hull drops the inner ones, so a hull read back takes it as it was.
class StoredHull : public btConvexHullShape {
 public:
  void setBox(const btVector3& lo, const btVector3& hi) { setCachedLocalAabb(lo, hi); }
  void box(btVector3& lo, btVector3& hi) const { getCachedLocalAabb(lo, hi); }
};

struct Hull {
  bool used = false;        // asked for or made by this process
  std::uint64_t given = 0;  // how many points it was made from
  std::vector<btVector3> points;
  btVector3 lo, hi;
};

struct Store {
  std::mutex mutex;
  std::filesystem::path file;
  std::unordered_map<std::uint64_t, Hull> hulls;
  bool added = false;
};

Store& store() {
  static Store s;
  return s;
}

// The file's key: its layout and Bullet's version (another Bullet may work hulls out
// otherwise).
constexpr std::size_t kMaxKept = 8192;
constexpr std::uint64_t kFileKey = 0x68756c6c73000000ull + BT_BULLET_VERSION * 16 + 1;

std::uint64_t keyOf(const std::vector<Vec3>& points) {
  return hashBytes(points.data(), points.size() * sizeof(Vec3));
}

void put(std::string& out, const void* data, std::size_t size) {
  out.append(static_cast<const char*>(data), size);
}

bool take(std::string_view& in, void* data, std::size_t size) {
  if (in.size() < size) return false;
  std::memcpy(data, in.data(), size);
  in.remove_prefix(size);
  return true;
}

std::unordered_map<std::uint64_t, Hull> read(const std::filesystem::path& file) {
  std::unordered_map<std::uint64_t, Hull> out;
  const auto data = readCacheFile(file, kFileKey);
  if (!data) return out;
  std::string_view in(*data);
  while (!in.empty()) {
    std::uint64_t key = 0, count = 0;
    Hull h;
    if (!take(in, &key, 8) || !take(in, &h.given, 8) || !take(in, &count, 8) ||
        count > in.size() / sizeof(btVector3) || !take(in, &h.lo, sizeof h.lo) ||
        !take(in, &h.hi, sizeof h.hi))
      return {};
    h.points.resize(std::size_t(count));
    if (!take(in, h.points.data(), std::size_t(count) * sizeof(btVector3))) return {};
    out.emplace(key, std::move(h));
  }
  return out;
}

}  // namespace

std::shared_ptr<btConvexHullShape> hullOf(const std::vector<Vec3>& points) {
  Store& s = store();
  const std::uint64_t key = keyOf(points);
  const std::lock_guard lock(s.mutex);
  auto hull = std::make_shared<StoredHull>();
  if (!s.file.empty()) {
    const auto it = s.hulls.find(key);
    if (it != s.hulls.end() && it->second.given == points.size()) {
      it->second.used = true;
      for (const btVector3& p : it->second.points) hull->addPoint(p, false);
      hull->setBox(it->second.lo, it->second.hi);
      return hull;
    }
  }
  for (const Vec3& p : points) hull->addPoint(toBt(p), false);
  hull->recalcLocalAabb();
  hull->optimizeConvexHull();
  if (!s.file.empty()) {
    Hull kept;
    kept.used = true;
    kept.given = points.size();
    kept.points.assign(hull->getUnscaledPoints(), hull->getUnscaledPoints() + hull->getNumPoints());
    hull->box(kept.lo, kept.hi);
    s.hulls[key] = std::move(kept);
    s.added = true;
  }
  return hull;
}

void saveHulls() {
  Store& s = store();
  const std::lock_guard lock(s.mutex);
  if (!s.added || s.file.empty()) return;
  // Hulls of courses no longer built (another build's, an old track's) stay until the file
  // grows past a bound; then only this process's go back.
  const bool all = s.hulls.size() <= kMaxKept;
  std::string out;
  for (const auto& [key, h] : s.hulls) {
    if (!all && !h.used) continue;
    const std::uint64_t count = h.points.size();
    put(out, &key, 8);
    put(out, &h.given, 8);
    put(out, &count, 8);
    put(out, &h.lo, sizeof h.lo);
    put(out, &h.hi, sizeof h.hi);
    put(out, h.points.data(), h.points.size() * sizeof(btVector3));
  }
  writeCacheFile(s.file, kFileKey, out);
  s.added = false;
}

}  // namespace engine::physics_impl

namespace engine {

void keepHullsIn(const std::filesystem::path& file) {
  physics_impl::Store& s = physics_impl::store();
  {
    const std::lock_guard lock(s.mutex);
    if (file == s.file) return;
  }
  physics_impl::saveHulls();
  auto hulls = file.empty() ? decltype(s.hulls){} : physics_impl::read(file);
  const std::lock_guard lock(s.mutex);
  s.file = file;
  s.hulls = std::move(hulls);
  s.added = false;
}

}  // namespace engine
