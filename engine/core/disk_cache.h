// Bytes kept on disk between runs: what is slow to make and always made the same from the
// same inputs (a track's ground, a nav mesh). A file holds one payload under a key, a hash
// of everything that made it; a file of another key, cut short or changed in any byte is
// not read (the caller makes the thing again and writes it anew). Files are written
// through a name of their own and a rename, so a reader never sees half of one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The folder the caches live in; empty (the default) keeps nothing on disk.
void setDiskCacheFolder(std::filesystem::path folder);
std::filesystem::path diskCacheFolder();

// A 64-bit hash of the bytes, eight at a time, continuing from `seed`.
std::uint64_t hashBytes(const void* data, std::size_t size,
                        std::uint64_t seed = 0x9e3779b97f4a7c15ull);

// The payload kept in `file` under `key`, or nothing.
std::optional<std::string> readCacheFile(const std::filesystem::path& file, std::uint64_t key);
// False when it could not be written; the run goes on without it.
bool writeCacheFile(const std::filesystem::path& file, std::uint64_t key, std::string_view payload);

}  // namespace engine
