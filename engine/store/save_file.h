// The SQLite side of the SaveStore: opening and checking the save file, moving a bad one
// aside, loading its rows (each checked against its checksum) and writing a batch of
// changes in one durable transaction. Internal to engine/store; nothing outside includes it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/store/save_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::store_detail {

// The three kinds, in the order of the `kind` column (0 int, 1 float, 2 string).
using SaveValue = std::variant<std::int32_t, float, std::string>;

struct LoadedRow {
  std::string key;
  SaveValue value;
};

struct RowRef {
  std::string_view key;
  const SaveValue* value;
};

// The checksum kept beside each row: a row whose stored sum differs was changed by
// something other than the game.
std::int64_t rowChecksum(std::string_view key, const SaveValue& value);

class SaveFile;

struct OpenResult {
  // The file, ready to write; null when it cannot be written now (`problem` says why).
  std::unique_ptr<SaveFile> file;
  // What the file holds, also when it could only be read.
  std::vector<LoadedRow> rows;
  std::string problem;
};

class SaveFile {
 public:
  // Opens the save file for writing, creating it and its folder when missing, and loads
  // its rows. A file that cannot be written as our store moves aside for a fresh one; a
  // readable file in a place that cannot be written is still loaded. `notice` hears of
  // files moved aside, and of damaged rows when `reportDamage`.
  static OpenResult open(const std::filesystem::path& file, const SaveNotice& notice,
                         bool reportDamage = true);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // Writes all rows in one transaction, all or nothing. On failure returns false and puts
  // SQLite's reason in `error`.
  bool write(std::span<const RowRef> rows, std::string& error);

 private:
  explicit SaveFile(sqlite3* db);
  bool prepare(std::string& error);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace engine::store_detail
