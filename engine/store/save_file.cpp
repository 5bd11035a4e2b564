// Opening, checking and writing the save file. The rule of the house: a file we cannot
// read as our own is never repaired or deleted, only moved aside so nothing of the
// player's is lost; a file or folder we cannot use at all leaves the game in memory.
#include "engine/store/save_file.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

namespace engine::store_detail {
namespace {

namespace fs = std::filesystem;

// "SpDr" in the header's application id, so a SQLite file of another program is told
// apart from ours; user_version numbers our schema.
constexpr std::int32_t kApplicationId = 0x53704472;
constexpr int kSchemaVersion = 1;
// Another copy of the game may hold the lock for the length of its flush, a few ms.
constexpr int kBusyTimeoutMs = 250;

// The value column has no declared type on purpose: no affinity, so a string that looks
// like a number stays a string.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "PRAGMA application_id = 1399866482;"
    "PRAGMA user_version = 1;"
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
    " WITHOUT ROWID;"
    "COMMIT;";
static_assert(kApplicationId == 1399866482 && kSchemaVersion == 1, "keep kCreateSchema in step");

enum class Verdict {
  Ok,        // ours, checked and loaded (or freshly created)
  Bad,       // not readable as our save: move it aside
  Unusable,  // cannot be opened or written right now: work in memory, leave it be
};

struct Outcome {
  Verdict verdict = Verdict::Ok;
  std::string reason;
};

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StmtHandle = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Corruption and "not a database" are about the file's content; everything else (locks,
// permissions, I/O, memory) is about the moment, and must not cost the player the file.
Outcome failure(sqlite3* db, int rc) {
  const int primary = rc & 0xff;
  const Verdict v =
      (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? Verdict::Bad : Verdict::Unusable;
  return {v, sqlite3_errmsg(db)};
}

Outcome exec(sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return {};
  Outcome out = failure(db, rc);
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return out;
}

// The first column of the first row of `sql`, as text (empty when there is no row).
Outcome queryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  StmtHandle stmt(raw);
  if (rc != SQLITE_OK) return failure(db, rc);
  rc = sqlite3_step(raw);
  if (rc == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    out.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
    return {};
  }
  out.clear();
  return rc == SQLITE_DONE ? Outcome{} : failure(db, rc);
}

Outcome queryInt(sqlite3* db, const char* sql, std::int64_t& out) {
  std::string text;
  Outcome res = queryText(db, sql, text);
  if (res.verdict == Verdict::Ok) out = text.empty() ? 0 : std::stoll(text);
  return res;
}

// One row of the kv table, or why it cannot be ours.
std::optional<LoadedRow> readRow(sqlite3_stmt* stmt) {
  if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) return std::nullopt;
  LoadedRow row;
  row.key.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                 static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
  const int type = sqlite3_column_type(stmt, 2);
  switch (sqlite3_column_int64(stmt, 1)) {
    case 0: {
      const std::int64_t v = sqlite3_column_int64(stmt, 2);
      if (type != SQLITE_INTEGER || v < std::numeric_limits<std::int32_t>::min() ||
          v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
      row.value = static_cast<std::int32_t>(v);
      return row;
    }
    case 1:
      // SQLite keeps a NaN as NULL.
      if (type == SQLITE_NULL) {
        row.value = std::numeric_limits<float>::quiet_NaN();
      } else if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
        row.value = static_cast<float>(sqlite3_column_double(stmt, 2));
      } else {
        return std::nullopt;
      }
      return row;
    case 2:
      if (type != SQLITE_TEXT) return std::nullopt;
      row.value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)),
                              static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
      return row;
    default:
      return std::nullopt;
  }
}

Outcome loadRows(sqlite3* db, std::vector<LoadedRow>& rows) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM kv", -1, &raw, nullptr);
  StmtHandle stmt(raw);
  // Our id and version but no table of ours: somebody else's hand has been in it.
  if ((rc & 0xff) == SQLITE_ERROR) return {Verdict::Bad, "its table of values is missing"};
  if (rc != SQLITE_OK) return failure(db, rc);
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    auto row = readRow(raw);
    if (!row) return {Verdict::Bad, "it holds a value the game never writes"};
    rows.push_back(std::move(*row));
  }
  return rc == SQLITE_DONE ? Outcome{} : failure(db, rc);
}

Outcome useDurably(sqlite3* db) {
  // WAL with FULL: one fsync per flush and a committed flush survives a power cut. Where the
  // file system cannot do WAL, SQLite stays with its rollback journal, which is as safe.
  Outcome out = exec(db, "PRAGMA journal_mode = WAL");
  if (out.verdict != Verdict::Ok) return out;
  return exec(db, "PRAGMA synchronous = FULL");
}

// Decides whether the open file is a fresh one, ours, or not ours, and loads it if ours.
Outcome checkAndLoad(sqlite3* db, std::vector<LoadedRow>& rows) {
  std::int64_t appId = 0, version = 0, objects = 0;
  Outcome out = queryInt(db, "PRAGMA application_id", appId);
  if (out.verdict == Verdict::Ok) out = queryInt(db, "PRAGMA user_version", version);
  if (out.verdict == Verdict::Ok) out = queryInt(db, "SELECT count(*) FROM sqlite_master", objects);
  if (out.verdict != Verdict::Ok) return out;

  // An empty database is what a first launch, or a kill during one, leaves behind.
  if (appId == 0 && version == 0 && objects == 0) {
    out = useDurably(db);
    return out.verdict == Verdict::Ok ? exec(db, kCreateSchema) : out;
  }
  if (appId != kApplicationId) return {Verdict::Bad, "it is not a Spindrift save"};
  if (version > kSchemaVersion)
    return {Verdict::Bad, "it was written by a newer version of the game (schema " +
                              std::to_string(version) + ")"};
  if (version != kSchemaVersion)
    return {Verdict::Bad, "unknown schema version " + std::to_string(version)};

  std::string check;
  out = queryText(db, "PRAGMA quick_check", check);
  if (out.verdict != Verdict::Ok) return out;
  if (check != "ok") return {Verdict::Bad, "it failed its integrity check: " + check};

  // Load before switching to WAL, which rewrites the header: a file found not ours must be
  // moved aside exactly as it was.
  out = loadRows(db, rows);
  return out.verdict == Verdict::Ok ? useDurably(db) : out;
}

DbHandle tryOpen(const fs::path& file, std::vector<LoadedRow>& rows, Outcome& out) {
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  if (fs::exists(st) && !fs::is_regular_file(st)) {
    out = {Verdict::Unusable, "it is not a regular file"};
    return {};
  }
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(file.c_str(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  DbHandle db(raw);
  if (rc != SQLITE_OK) {
    out = {Verdict::Unusable, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
    return {};
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // SQLite quietly falls back to read-only when it may not write the file.
  if (sqlite3_db_readonly(raw, "main") == 1) {
    out = {Verdict::Unusable, "it is read-only"};
    return {};
  }
  rows.clear();
  out = checkAndLoad(raw, rows);
  if (out.verdict != Verdict::Ok) {
    rows.clear();
    return {};
  }
  return db;
}

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

fs::path withSuffix(fs::path p, std::string_view suffix) {
  p += suffix;
  return p;
}

// Moves the file and its journal files to <file>.damaged-<time>; a journal file left
// behind would be replayed into the fresh save.
std::optional<fs::path> moveAside(const fs::path& file, std::string& error) {
  const fs::path base = withSuffix(file, ".damaged-" + timestamp());
  fs::path dest = base;
  std::error_code ec;
  for (int n = 1; fs::exists(dest, ec); ++n) dest = withSuffix(base, '-' + std::to_string(n));
  fs::rename(file, dest, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  for (const char* side : {"-wal", "-journal", "-shm"}) {
    const fs::path from = withSuffix(file, side);
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, withSuffix(dest, side), ec);
    if (ec && !fs::remove(from, ec)) {
      error = "cannot move " + from.string() + ": " + ec.message();
      return std::nullopt;
    }
  }
  return dest;
}

}  // namespace

std::unique_ptr<SaveFile> SaveFile::open(const fs::path& file, const SaveNotice& sink,
                                         std::vector<LoadedRow>& rows) {
  // One line each, whatever SQLite's messages or the path hold.
  auto notice = [&](std::string line) {
    for (char& c : line)
      if (c == '\n' || c == '\r') c = ' ';
    sink(line);
  };
  auto memoryOnly = [&](const std::string& why) {
    rows.clear();
    notice("save: " + why +
           "; progress is kept in memory only and will be lost when the game quits");
    return std::unique_ptr<SaveFile>();
  };
  if (file.empty()) return memoryOnly("no save location was given");

  std::error_code ec;
  if (const fs::path dir = file.parent_path(); !dir.empty()) {
    fs::create_directories(dir, ec);
    if (ec)
      return memoryOnly("cannot create the save folder " + dir.string() + " (" + ec.message() +
                        ")");
  }

  Outcome out;
  DbHandle db = tryOpen(file, rows, out);
  if (out.verdict == Verdict::Bad) {
    std::string error;
    const auto dest = moveAside(file, error);
    if (!dest)
      return memoryOnly("the save file " + file.string() + " cannot be read (" + out.reason +
                        ") and could not be moved aside (" + error + ")");
    notice("save: the save file " + file.string() + " could not be read (" + out.reason +
           "); moved it to " + dest->string() + " and started a fresh save");
    db = tryOpen(file, rows, out);
  }
  if (out.verdict != Verdict::Ok)
    return memoryOnly("cannot use the save file " + file.string() + " (" + out.reason + ")");

  std::unique_ptr<SaveFile> save(new SaveFile(file, db.release()));
  std::string error;
  if (!save->prepare(error))
    return memoryOnly("cannot use the save file " + file.string() + " (" + error + ")");
  return save;
}

SaveFile::SaveFile(fs::path path, sqlite3* db) : path_(std::move(path)), db_(db) {}

SaveFile::~SaveFile() {
  for (sqlite3_stmt* s : {begin_, put_, commit_, rollback_}) sqlite3_finalize(s);
  sqlite3_close(db_);
}

bool SaveFile::prepare(std::string& error) {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&put_, "INSERT OR REPLACE INTO kv(key, kind, value) VALUES(?1, ?2, ?3)"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const auto& [stmt, sql] : statements) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) {
      error = sqlite3_errmsg(db_);
      return false;
    }
  }
  return true;
}

namespace {

// Steps a prepared statement once and makes it ready again, keeping SQLite's reason.
bool run(sqlite3* db, sqlite3_stmt* stmt, std::string& error) {
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) error = sqlite3_errmsg(db);
  sqlite3_reset(stmt);
  return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void bindValue(sqlite3_stmt* stmt, const SaveValue& value) {
  sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()));
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(stmt, 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_double(stmt, 3, *f);
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_text64(stmt, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
}

}  // namespace

bool SaveFile::write(std::span<const RowRef> rows, std::string& error) {
  if (rows.empty()) return true;
  if (!run(db_, begin_, error)) return false;
  for (const RowRef& row : rows) {
    sqlite3_bind_text64(put_, 1, row.key.data(), row.key.size(), SQLITE_STATIC, SQLITE_UTF8);
    bindValue(put_, *row.value);
    if (!run(db_, put_, error)) {
      std::string ignored;
      run(db_, rollback_, ignored);
      return false;
    }
  }
  if (run(db_, commit_, error)) return true;
  // A failed COMMIT can leave the transaction open; close it so the next flush starts clean.
  if (!sqlite3_get_autocommit(db_)) {
    std::string ignored;
    run(db_, rollback_, ignored);
  }
  return false;
}

}  // namespace engine::store_detail
