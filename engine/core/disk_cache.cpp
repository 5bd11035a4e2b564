/*
 * Writes and checks cache files made of a fixed header and a payload. Reader and writer share the
 * header layout and hashBytes, so a change to either must keep them in step, and it turns existing
 * files into misses. Numbers are stored in the machine's own byte order. The folder setting is
 * only held here, under a mutex; reading and writing use the full path they are given.
 */
#include "engine/core/disk_cache.h"

#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

constexpr char kMagic[8] = {'S', 'D', 'C', 'A', 'C', 'H', 'E', '1'};
// The magic, then the key, the payload's size and its hash, then the payload.
constexpr std::size_t kHead = sizeof kMagic + 3 * sizeof(std::uint64_t);

struct Folder {
  std::mutex mutex;
  std::filesystem::path path;
};

Folder& folder() {
  static Folder f;
  return f;
}

// Multiplication carries bits upwards only, so the shift folds the high half back into the low
// one.
std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
  h ^= word;
  h *= 0xff51afd7ed558ccdull;
  return h ^ (h >> 32);
}

}  // namespace

void setDiskCacheFolder(std::filesystem::path path) {
  const std::lock_guard lock(folder().mutex);
  folder().path = std::move(path);
}

// Returns a copy made under the lock, so a later change of folder cannot disturb the caller.
std::filesystem::path diskCacheFolder() {
  const std::lock_guard lock(folder().mutex);
  return folder().path;
}

std::uint64_t hashBytes(const void* data, std::size_t size, std::uint64_t seed) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  // The size goes in first because the tail is padded with zeros: one byte 'a' and 'a' followed by
  // a zero byte give the same tail word and differ only here.
  std::uint64_t h = mix(seed, size);
  std::size_t i = 0;
  // Twenty bytes give words at 0 and 8 and a tail of four bytes. memcpy is used because the data
  // need not be aligned.
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    h = mix(h, word);
  }
  std::uint64_t tail = 0;
  if (i < size) std::memcpy(&tail, bytes + i, size - i);
  return mix(h, tail);
}

std::optional<std::string> readCacheFile(const std::filesystem::path& file, std::uint64_t key) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The size test must come first: it keeps the reads below inside the data and the payload
  // subtraction from wrapping. A file of exactly 32 bytes can still hold an empty payload.
  if (data.size() < kHead || std::memcmp(data.data(), kMagic, sizeof kMagic) != 0)
    return std::nullopt;
  std::uint64_t head[3];
  std::memcpy(head, data.data() + sizeof kMagic, sizeof head);
  const std::size_t payload = data.size() - kHead;
  if (head[0] != key || head[1] != payload || head[2] != hashBytes(data.data() + kHead, payload))
    return std::nullopt;
  data.erase(0, kHead);
  return data;
}

bool writeCacheFile(const std::filesystem::path& file, std::uint64_t key,
                    std::string_view payload) {
  std::string data(kMagic, sizeof kMagic);
  const std::uint64_t head[3] = {key, payload.size(), hashBytes(payload.data(), payload.size())};
  data.append(reinterpret_cast<const char*>(head), sizeof head);
  data += payload;
  std::error_code ec;
  // The error is not looked at here; a folder that could not be made shows up when the file fails
  // to open.
  std::filesystem::create_directories(file.parent_path(), ec);
  // A name of this process's and this write's own beside it, so two games (or two threads)
  // writing at once do not mix.
  static std::atomic<unsigned> writes{0};
  std::filesystem::path part = file;
  part += ".part" + std::to_string(::getpid()) + "-" + std::to_string(writes++);
  {
    // The inner scope closes the stream before the rename.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(data.data(), std::streamsize(data.size()))) {
      out.close();
      std::filesystem::remove(part, ec);
      return false;
    }
  }
  // The part file lies in the target's own folder, so the rename does not have to cross file
  // systems.
  std::filesystem::rename(part, file, ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    return false;
  }
  return true;
}

}  // namespace engine
