// The SQLite side of the SaveStore: opening and checking the save file, moving a bad one
// aside, loading its rows and writing a batch of changes in one durable transaction.
// Internal to engine/store; nothing outside it includes this.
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

class SaveFile {
 public:
  // Opens the save file and fills `rows` with what it holds. Returns null when the file
  // cannot be used at all; `notice` has then been told, and the store works in memory.
  static std::unique_ptr<SaveFile> open(const std::filesystem::path& file, const SaveNotice& notice,
                                        std::vector<LoadedRow>& rows);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // Writes all rows in one transaction, all or nothing. On failure returns false and puts
  // SQLite's reason in `error`.
  bool write(std::span<const RowRef> rows, std::string& error);

  const std::filesystem::path& path() const { return path_; }

 private:
  SaveFile(std::filesystem::path path, sqlite3* db);
  bool prepare(std::string& error);

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace engine::store_detail
