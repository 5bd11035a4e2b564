// The persistent key-value store that carries settings and progress across scene loads
// and launches. Values live in memory; flush() writes the changed ones to a SQLite file
// in one durable transaction. The game talks to it through game/state/keys.h.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// One line of text for the player or the log: the store tells what it did about a
// damaged save file or a folder it cannot use. Never called on the normal path.
using SaveNotice = std::function<void(const std::string&)>;

// Three kinds of value (signed 32-bit int, 32-bit float, string) under one case-sensitive
// namespace of keys.
//
// - A write replaces whatever the key held before, of any kind.
// - A read with the kind the key holds returns the value; a read of an absent key, or of
//   a key holding another kind, returns the default given at the read. (Nothing in the
//   game reads a key with another kind than it writes, so a mismatch is a bug, not data.)
// - Writes stay in memory and cost no disk access. flush() writes every key changed since
//   the last flush in one transaction and returns once it is on disk (SQLite WAL with
//   synchronous=FULL), so a flushed write survives a kill or a power cut. The destructor
//   flushes. A write of the value the key already holds changes nothing.
// - A save file that is damaged or not ours is moved aside and the store starts empty;
//   a save folder that cannot be used leaves the store working in memory only. Either way
//   one line goes to the notice and the game carries on.
//
// Not thread-safe: the game has one main loop, and the store belongs to it.
class SaveStore {
 public:
  // Opens `file`, creating it and its folder when missing. Never fails: on trouble it
  // says so through `notice` (stderr when empty) and works in memory.
  static std::unique_ptr<SaveStore> open(const std::filesystem::path& file, SaveNotice notice = {});
  // A store that never touches the disk, for tests and for runs that must leave no trace.
  static std::unique_ptr<SaveStore> openInMemory();

  ~SaveStore();
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  int getInt(std::string_view key, int def = 0) const;
  float getFloat(std::string_view key, float def = 0.f) const;
  std::string getString(std::string_view key, std::string_view def = {}) const;
  // True when the key holds a value of any kind.
  bool hasKey(std::string_view key) const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  // Writes every changed key durably. When the disk refuses, the changes stay pending for
  // the next flush and one notice line tells so (once, until a flush succeeds again).
  void flush();
  // Keys changed since the last successful flush.
  std::size_t pendingWrites() const;
  // False when the store works in memory only (openInMemory, or a save folder it could
  // not use).
  bool isPersistent() const;

 private:
  struct Impl;
  explicit SaveStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
