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
// - A save file that cannot be used as ours (damaged, foreign, or one SQLite will not
//   write) is moved aside and the store starts empty. A row whose checksum fails reads as
//   absent. A readable file in a place that cannot be written is still loaded, so the
//   player keeps the profile; until a flush succeeds the store is not saving (saving()
//   false, saveProblem() says why) and every flush tries again. Each of these is one line
//   to the notice, the not-saving one once until it saved again; the game carries on.
// - Floats are finite: a NaN or an infinity is refused at the write, and a damaged one in
//   the file reads as absent.
//
// Not thread-safe: the game has one main loop, and the store belongs to it.
class SaveStore {
 public:
  // Opens `file`, creating it and its folder when missing. Never fails: on trouble it
  // says so through `notice` (stderr when empty) and keeps what it could read in memory,
  // not saving until a flush can write again.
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
  // False, and the key keeps what it held, for a NaN or an infinity.
  bool setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  // Writes every changed key durably; true once they are on disk (always for a store in
  // memory by choice). When the disk refuses, the changes stay pending for the next flush,
  // which tries again, and the store is not saving.
  bool flush();
  // Keys changed since the last successful flush.
  std::size_t pendingWrites() const;
  // False while the store holds no file it can write (openInMemory, or a save file or
  // folder it could not write).
  bool isPersistent() const;
  // False while progress is not reaching the disk: the file or folder could not be
  // written when opened or at the last flush. Always true in memory by choice.
  bool saving() const;
  // Why the store is not saving, with SQLite's reason; empty while it is.
  const std::string& saveProblem() const;

 private:
  struct Impl;
  explicit SaveStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
