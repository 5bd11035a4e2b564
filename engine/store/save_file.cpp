// Opening, checking and writing the save file. The rule of the house: a file we cannot
// use as our own is never repaired or deleted, only moved aside so nothing of the
// player's is lost; a readable file in a place we cannot write is still read, so the
// player keeps the profile while nothing is saved.
#include "engine/store/save_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

namespace engine::store_detail {
namespace {

namespace fs = std::filesystem;

// "SpDr" in the header's application id, so a SQLite file of another program is told
// apart from ours; user_version numbers our schema. Version 1 had no checksums.
constexpr std::int32_t kApplicationId = 0x53704472;
constexpr int kSchemaVersion = 2;
constexpr int kUnsummedSchemaVersion = 1;
// Another copy of the game may hold the lock for the length of its flush, a few ms.
constexpr int kBusyTimeoutMs = 250;

// The value column has no declared type on purpose: no affinity, so a string that looks
// like a number stays a string.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "PRAGMA application_id = 1399866482;"
    "PRAGMA user_version = 2;"
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, sum INTEGER)"
    " WITHOUT ROWID;"
    "COMMIT;";
static_assert(kApplicationId == 1399866482 && kSchemaVersion == 2, "keep kCreateSchema in step");

// A write that changes nothing but proves, at open, that SQLite will write this file.
constexpr const char* kProbeWrite = "BEGIN IMMEDIATE; PRAGMA user_version = 2; COMMIT;";

enum class Verdict {
  Ok,          // ours, checked and loaded (or freshly created)
  Bad,         // cannot be used as our save: move it aside
  Unwritable,  // the place or the moment does not let us write: leave it be, try later
};

struct Outcome {
  Verdict verdict = Verdict::Ok;
  std::string reason;
  bool atWrite = false;  // it read fine; writing it failed
};

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StmtHandle = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Whether the file system lets us write the file and its journal beside it (also for
// root: a read-only mount still answers no).
bool placeWritable(const fs::path& file) {
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code ec;
  if (fs::exists(file, ec) && access(file.c_str(), W_OK) != 0) return false;
  return access(dir.c_str(), W_OK) == 0;
}

// Locks, memory, I/O and a full disk are about the moment, and must not cost the player
// the file. A refusal to write where the file system allows it comes from the file
// itself (a header SQLite will not write), and so does every other error.
Outcome failure(sqlite3* db, int rc, const fs::path& file) {
  Outcome out{Verdict::Bad, sqlite3_errmsg(db)};
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_INTERRUPT:
    case SQLITE_PROTOCOL:
      out.verdict = Verdict::Unwritable;
      break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      if (!placeWritable(file)) out.verdict = Verdict::Unwritable;
      break;
    default:
      break;
  }
  return out;
}

struct Db {
  sqlite3* db;
  const fs::path& file;

  Outcome fail(int rc) const { return failure(db, rc, file); }

  Outcome exec(const char* sql) const {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return {};
    Outcome out = fail(rc);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return out;
  }

  // The first column of the first row of `sql`, as text (empty when there is no row).
  Outcome queryText(const char* sql, std::string& out) const {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    StmtHandle stmt(raw);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
      out.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
      return {};
    }
    out.clear();
    return rc == SQLITE_DONE ? Outcome{} : fail(rc);
  }

  Outcome queryInt(const char* sql, std::int64_t& out) const {
    std::string text;
    Outcome res = queryText(sql, text);
    if (res.verdict == Verdict::Ok) out = text.empty() ? 0 : std::stoll(text);
    return res;
  }
};

std::string columnText(sqlite3_stmt* stmt, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)))
              : std::string();
}

// The value of a row as the game writes it, or false. A float must be finite and fit a
// float (SQLite keeps a NaN as NULL): anything else is a damaged value, never cast.
bool readValue(sqlite3_stmt* stmt, SaveValue& out) {
  if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) return false;
  const int type = sqlite3_column_type(stmt, 2);
  switch (sqlite3_column_int64(stmt, 1)) {
    case 0: {
      const std::int64_t v = sqlite3_column_int64(stmt, 2);
      if (type != SQLITE_INTEGER || v < std::numeric_limits<std::int32_t>::min() ||
          v > std::numeric_limits<std::int32_t>::max())
        return false;
      out.emplace<std::int32_t>(static_cast<std::int32_t>(v));
      return true;
    }
    case 1: {
      if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return false;
      const double v = sqlite3_column_double(stmt, 2);
      if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
      out.emplace<float>(static_cast<float>(v));
      return true;
    }
    case 2:
      if (type != SQLITE_TEXT) return false;
      out.emplace<std::string>(columnText(stmt, 2));
      return true;
    default:
      return false;
  }
}

bool isNonFiniteFloatRow(sqlite3_stmt* stmt) {
  return sqlite3_column_int64(stmt, 1) == 1 && (sqlite3_column_type(stmt, 2) == SQLITE_NULL ||
                                                sqlite3_column_type(stmt, 2) == SQLITE_FLOAT);
}

struct Loaded {
  std::vector<LoadedRow> rows;
  std::vector<std::string> damaged;  // keys read as absent
};

// Rows of a file from before the checksums load as they always did: a row the game never
// writes makes the file not ours. Only a NaN or an infinity is left out, as damaged.
Outcome loadUnsummedRows(const Db& d, Loaded& out) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(d.db, "SELECT key, kind, value FROM kv", -1, &raw, nullptr);
  StmtHandle stmt(raw);
  if ((rc & 0xff) == SQLITE_ERROR) return {Verdict::Bad, "its table of values is missing"};
  if (rc != SQLITE_OK) return d.fail(rc);
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    LoadedRow row{columnText(raw, 0), {}};
    if (readValue(raw, row.value)) {
      out.rows.push_back(std::move(row));
    } else if (sqlite3_column_type(raw, 0) == SQLITE_TEXT && isNonFiniteFloatRow(raw)) {
      out.damaged.push_back(std::move(row.key));
    } else {
      return {Verdict::Bad, "it holds a value the game never writes"};
    }
  }
  return rc == SQLITE_DONE ? Outcome{} : d.fail(rc);
}

// A row whose checksum fails, or that holds what the game never writes, reads as absent;
// the rest of the file is still the player's.
Outcome loadSummedRows(const Db& d, Loaded& out) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(d.db, "SELECT key, kind, value, sum FROM kv", -1, &raw, nullptr);
  StmtHandle stmt(raw);
  if ((rc & 0xff) == SQLITE_ERROR) return {Verdict::Bad, "its table of values is missing"};
  if (rc != SQLITE_OK) return d.fail(rc);
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    LoadedRow row{columnText(raw, 0), {}};
    if (readValue(raw, row.value) && sqlite3_column_type(raw, 3) == SQLITE_INTEGER &&
        sqlite3_column_int64(raw, 3) == rowChecksum(row.key, row.value)) {
      out.rows.push_back(std::move(row));
    } else {
      out.damaged.push_back(std::move(row.key));
    }
  }
  return rc == SQLITE_DONE ? Outcome{} : d.fail(rc);
}

// Decides whether the open file is a fresh one, ours, or not ours, and loads it if ours.
// Reads only, so a file found not ours is moved aside exactly as it was.
Outcome checkAndLoad(const Db& d, std::int64_t& version, Loaded& loaded) {
  std::int64_t appId = 0, objects = 0;
  Outcome out = d.queryInt("PRAGMA application_id", appId);
  if (out.verdict == Verdict::Ok) out = d.queryInt("PRAGMA user_version", version);
  if (out.verdict == Verdict::Ok) out = d.queryInt("SELECT count(*) FROM sqlite_master", objects);
  if (out.verdict != Verdict::Ok) return out;

  // An empty database is what a first launch, or a kill during one, leaves behind.
  if (appId == 0 && version == 0 && objects == 0) return {};
  if (appId != kApplicationId) return {Verdict::Bad, "it is not a Spindrift save"};
  if (version > kSchemaVersion)
    return {Verdict::Bad, "it was written by a newer version of the game (schema " +
                              std::to_string(version) + ")"};
  if (version != kSchemaVersion && version != kUnsummedSchemaVersion)
    return {Verdict::Bad, "unknown schema version " + std::to_string(version)};

  // The full check, not the quick one: the quick check passes flipped bits and cut pages
  // that change values (a few ms on a save of realistic size, once per launch).
  std::string check;
  out = d.queryText("PRAGMA integrity_check", check);
  if (out.verdict != Verdict::Ok) return out;
  if (check != "ok") return {Verdict::Bad, "it failed its integrity check: " + check};

  return version == kSchemaVersion ? loadSummedRows(d, loaded) : loadUnsummedRows(d, loaded);
}

// Gives a file from before the checksums its sum column, with a sum for every row read.
Outcome addChecksums(const Db& d, const std::vector<LoadedRow>& rows) {
  Outcome out = d.exec("BEGIN IMMEDIATE; ALTER TABLE kv ADD COLUMN sum INTEGER;");
  if (out.verdict != Verdict::Ok) return out;
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(d.db, "UPDATE kv SET sum = ?2 WHERE key = ?1", -1, &raw, nullptr);
  StmtHandle stmt(raw);
  for (const LoadedRow& row : rows) {
    if (rc != SQLITE_OK) break;
    sqlite3_bind_text64(raw, 1, row.key.data(), row.key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int64(raw, 2, rowChecksum(row.key, row.value));
    rc = sqlite3_step(raw);
    rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    sqlite3_reset(raw);
  }
  if (rc != SQLITE_OK) {
    out = d.fail(rc);
    d.exec("ROLLBACK");
    return out;
  }
  return d.exec("PRAGMA user_version = 2; COMMIT;");
}

// Makes the file ready for our writes, and so proves that SQLite will write it.
Outcome makeWritable(const Db& d, std::int64_t version, const std::vector<LoadedRow>& rows) {
  // WAL with FULL: one fsync per flush and a committed flush survives a power cut. Where the
  // file system cannot do WAL, SQLite stays with its rollback journal, which is as safe.
  Outcome out = d.exec("PRAGMA journal_mode = WAL");
  if (out.verdict == Verdict::Ok) out = d.exec("PRAGMA synchronous = FULL");
  if (out.verdict == Verdict::Ok) {
    if (version == 0) {
      out = d.exec(kCreateSchema);
    } else if (version == kUnsummedSchemaVersion) {
      out = addChecksums(d, rows);
    } else {
      out = d.exec(kProbeWrite);
    }
  }
  out.atWrite = out.verdict != Verdict::Ok;
  return out;
}

DbHandle openDb(const std::string& name, int flags, Outcome& out, const fs::path& file) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  DbHandle db(raw);
  if (rc != SQLITE_OK) {
    out = {Verdict::Unwritable, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
    if (raw) out = failure(raw, rc, file);
    return {};
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  return db;
}

// "file:" URI of a path, for SQLite's immutable read.
std::string immutableUri(const fs::path& file) {
  std::string uri = "file:";
  for (const char c : fs::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[(c >> 4) & 0xf];
      uri += kHex[c & 0xf];
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

// A file we may not write is still the player's: read it without writing a byte. A WAL
// file in a folder we cannot write may need SQLite's immutable read.
Outcome loadReadOnly(const fs::path& file, Loaded& loaded) {
  Outcome out;
  for (const bool immutable : {false, true}) {
    const std::string name = immutable ? immutableUri(file) : file.string();
    const int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
    DbHandle db = openDb(name, flags, out, file);
    if (!db) continue;
    loaded = {};
    std::int64_t version = 0;
    out = checkAndLoad(Db{db.get(), file}, version, loaded);
    if (out.verdict != Verdict::Unwritable) return out;
  }
  return out;
}

// Opens `file` for writing and loads it; null when it cannot be written, with the rows
// it could read still in `loaded` unless the file is not ours.
DbHandle tryOpen(const fs::path& file, Loaded& loaded, Outcome& out) {
  loaded = {};
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  if (fs::exists(st) && !fs::is_regular_file(st)) {
    out = {Verdict::Unwritable, "it is not a regular file"};
    return {};
  }
  DbHandle db = openDb(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, out, file);
  std::int64_t version = 0;
  if (db) out = checkAndLoad(Db{db.get(), file}, version, loaded);
  if (out.verdict == Verdict::Unwritable && fs::exists(file, ec)) {
    db.reset();
    const Outcome read = loadReadOnly(file, loaded);
    if (read.verdict == Verdict::Bad) out = read;
    return {};
  }
  // SQLite quietly falls back to reading a file it may not write: because of the place,
  // or because of a header it will not write.
  if (out.verdict == Verdict::Ok && sqlite3_db_readonly(db.get(), "main") == 1)
    out = placeWritable(file) ? Outcome{Verdict::Bad, "SQLite opens it read-only", true}
                              : Outcome{Verdict::Unwritable, "it is read-only"};
  if (out.verdict == Verdict::Ok) out = makeWritable(Db{db.get(), file}, version, loaded.rows);
  if (out.verdict == Verdict::Bad) loaded = {};
  return out.verdict == Verdict::Ok ? std::move(db) : DbHandle();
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

// The damaged keys in one line: a long or strange name shows shortened.
std::string damagedNotice(const fs::path& file, const std::vector<std::string>& keys) {
  constexpr std::size_t kNamed = 8, kKeyChars = 48;
  std::string line = "save: " + std::to_string(keys.size()) + " value" +
                     (keys.size() == 1 ? "" : "s") + " in " + file.string() + " failed " +
                     (keys.size() == 1 ? "its" : "their") + " checksum and read as absent:";
  for (std::size_t i = 0; i < keys.size() && i < kNamed; ++i) {
    const bool cut = keys[i].size() > kKeyChars;
    line += (i ? ", \"" : " \"") + keys[i].substr(0, kKeyChars) + (cut ? "...\"" : "\"");
  }
  if (keys.size() > kNamed) line += " and " + std::to_string(keys.size() - kNamed) + " more";
  return line;
}

void mixByte(std::uint64_t& h, std::uint8_t b) {
  h = (h ^ b) * 1099511628211ull;
}

void mixNumber(std::uint64_t& h, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) mixByte(h, static_cast<std::uint8_t>(v >> (8 * i)));
}

void mixText(std::uint64_t& h, std::string_view s) {
  mixNumber(h, s.size(), 8);
  for (const char c : s) mixByte(h, static_cast<std::uint8_t>(c));
}

}  // namespace

// FNV-1a over the kind, the key and the value, bytes in a fixed order on every machine.
std::int64_t rowChecksum(std::string_view key, const SaveValue& value) {
  std::uint64_t h = 14695981039346656037ull;
  mixByte(h, static_cast<std::uint8_t>(value.index()));
  mixText(h, key);
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    mixNumber(h, static_cast<std::uint32_t>(*i), 4);
  } else if (const auto* f = std::get_if<float>(&value)) {
    mixNumber(h, std::bit_cast<std::uint32_t>(*f), 4);
  } else {
    mixText(h, std::get<std::string>(value));
  }
  return std::bit_cast<std::int64_t>(h);
}

OpenResult SaveFile::open(const fs::path& file, const SaveNotice& sink, bool reportDamage) {
  // One line each, whatever SQLite's messages or the path hold.
  auto notice = [&](std::string line) {
    for (char& c : line)
      if (c == '\n' || c == '\r') c = ' ';
    sink(line);
  };
  OpenResult res;
  if (file.empty()) {
    res.problem = "no save location was given";
    return res;
  }
  std::error_code ec;
  if (const fs::path dir = file.parent_path(); !dir.empty()) {
    fs::create_directories(dir, ec);
    if (ec) {
      res.problem = "cannot create the save folder " + dir.string() + " (" + ec.message() + ")";
      return res;
    }
  }

  Outcome out;
  Loaded loaded;
  DbHandle db = tryOpen(file, loaded, out);
  if (out.verdict == Verdict::Bad) {
    std::string error;
    const auto dest = moveAside(file, error);
    if (!dest) {
      res.problem = "the save file " + file.string() + " cannot be used (" + out.reason +
                    ") and could not be moved aside (" + error + ")";
      return res;
    }
    notice("save: the save file " + file.string() + " could not be " +
           (out.atWrite ? "written" : "read") + " (" + out.reason + "); moved it to " +
           dest->string() + " and started a fresh save");
    db = tryOpen(file, loaded, out);
  }
  if (reportDamage && !loaded.damaged.empty()) notice(damagedNotice(file, loaded.damaged));
  res.rows = std::move(loaded.rows);
  if (out.verdict != Verdict::Ok) {
    res.problem = "cannot write the save file " + file.string() + " (" + out.reason + ")";
    return res;
  }
  std::unique_ptr<SaveFile> save(new SaveFile(db.release()));
  std::string error;
  if (!save->prepare(error)) {
    res.problem = "cannot write the save file " + file.string() + " (" + error + ")";
    return res;
  }
  res.file = std::move(save);
  return res;
}

SaveFile::SaveFile(sqlite3* db) : db_(db) {}

SaveFile::~SaveFile() {
  for (sqlite3_stmt* s : {begin_, put_, commit_, rollback_}) sqlite3_finalize(s);
  sqlite3_close(db_);
}

bool SaveFile::prepare(std::string& error) {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&put_, "INSERT OR REPLACE INTO kv(key, kind, value, sum) VALUES(?1, ?2, ?3, ?4)"},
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

void bindRow(sqlite3_stmt* stmt, const RowRef& row) {
  sqlite3_bind_text64(stmt, 1, row.key.data(), row.key.size(), SQLITE_STATIC, SQLITE_UTF8);
  const SaveValue& value = *row.value;
  sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()));
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(stmt, 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_double(stmt, 3, *f);
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_text64(stmt, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  sqlite3_bind_int64(stmt, 4, rowChecksum(row.key, value));
}

}  // namespace

bool SaveFile::write(std::span<const RowRef> rows, std::string& error) {
  if (rows.empty()) return true;
  if (!run(db_, begin_, error)) return false;
  for (const RowRef& row : rows) {
    bindRow(put_, row);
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
