// The hulls of engine/physics/hull_cache.h: found by a hash of the points they were made
// from, kept as Bullet left them (the hull's points, and the box of the points it was
// given, which Bullet works out before it drops the inner ones).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

class btConvexHullShape;

namespace engine::physics_impl {

// The hull of `points` (scaled already): from the store when it holds them, else worked
// out by Bullet and added to it.
std::shared_ptr<btConvexHullShape> hullOf(const std::vector<Vec3>& points);
// Writes the store's file when hulls were added since it was read.
void saveHulls();

}  // namespace engine::physics_impl
