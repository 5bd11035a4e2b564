// Convex hulls kept on disk between runs: a course's wall slabs and boulders are hundreds
// of hulls, worked out again by every first race of a process. Given a file, the physics
// reads the hulls it holds and writes it again, with the new ones, when a world ends;
// a hull read back is the one Bullet works out, its points and box to the bit. A file of
// another Bullet or damaged is not read (see engine/core/disk_cache.h).
#pragma once

#include <filesystem>

namespace engine {

// The file for the hulls of the scenes to come (one per course, say); empty keeps none.
void keepHullsIn(const std::filesystem::path& file);

}  // namespace engine
