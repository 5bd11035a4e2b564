// A save file the game cannot read as its own is moved aside with one notice line and the
// game starts fresh; a place it cannot write leaves it in memory. Never a crash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cstdlib>
#include <random>

#include "engine/store/save_store.h"
#include "tests/engine/store/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using store_test::Notices;
using store_test::readFile;
using store_test::TempDir;
using store_test::writeFile;
using ::testing::HasSubstr;

// The files moved aside in `dir` (not their journal files).
std::vector<fs::path> movedAside(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    // SQLite's journal companions carry the database's name plus one of these suffixes. Counting
    // them would break the tests that expect exactly one file aside.
    const bool side =
        name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    // The prefix leaves out the live save.db, so a fresh save written at the old place is not
    // taken for a moved one.
    if (name.starts_with("save.db.damaged-") && !side) out.push_back(e.path());
  }
  return out;
}

// Opens a store on a bad file and checks the whole promise: one line naming where the file
// went, the file there untouched, an empty store that works and keeps what it is given.
void expectMovedAsideAndFresh(const TempDir& dir, const std::string& reasonPart) {
  // Read before the open: afterwards a fresh save sits at this path, and the old bytes are needed
  // for the comparison below.
  const std::string original = readFile(dir.file());
  Notices notices;
  {
    // The inner scope closes this store, so the 5 set in it must be on disk when the file is
    // opened again below.
    auto store = SaveStore::open(dir.file(), notices.sink());
    EXPECT_TRUE(store->isPersistent());
    EXPECT_FALSE(store->hasKey("TotalCash"));
    // The fallback 7 comes back only when nothing is stored, so this catches a value leaking in
    // from the bad file.
    EXPECT_EQ(store->getInt("TotalCash", 7), 7);
    store->setInt("TotalCash", 5);
  }
  ASSERT_EQ(notices.lines.size(), 1u);
  const std::string& line = notices.lines[0];
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_THAT(line, HasSubstr(reasonPart));
  EXPECT_THAT(line, HasSubstr(dir.file().string()));
  const auto moved = movedAside(dir.path());
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_THAT(line, HasSubstr(moved[0].string()));
  // Compared inside EXPECT_TRUE, so a failure prints the message and not kilobytes of binary.
  EXPECT_TRUE(readFile(moved[0]) == original) << "the file moved aside was changed";

  // The second open shows that the replacement is a save the store accepts as its own: no notice,
  // and the 5 is still there.
  Notices again;
  auto store = SaveStore::open(dir.file(), again.sink());
  EXPECT_TRUE(again.lines.empty());
  EXPECT_EQ(store->getInt("TotalCash"), 5);
}

// A real save of ours with enough rows to fill several pages.
void writeGoodSave(const fs::path& file) {
  auto store = SaveStore::open(file);
  // 400 values of 100 bytes make at least 40000 bytes, above the 8 * 4096 = 32768 the truncation
  // test asks for. The store closes at the end of this function, so callers can alter the file
  // afterwards.
  for (int i = 0; i < 400; ++i) store->setString("key" + std::to_string(i), std::string(100, 'v'));
}

// Runs statements on a connection of its own, behind the store's back, and creates the file if
// there is none. A failed ASSERT returns from this helper only, and the calling test goes on.
void sql(const fs::path& file, const char* statements) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, &error), SQLITE_OK) << error;
  // The error text is allocated by sqlite3_exec and must be freed with sqlite3_free, which accepts
  // the null left by a success.
  sqlite3_free(error);
  sqlite3_close(db);
}

TEST(SaveStoreDamage, RandomBytesAreMovedAside) {
  TempDir dir;
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::string bytes(8192, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  writeFile(dir.file(), bytes);
  expectMovedAsideAndFresh(dir, "not a database");
}

TEST(SaveStoreDamage, ATextFileIsMovedAside) {
  TempDir dir;
  // The text names the very key the helper looks up, which shows that nothing is picked up from
  // it.
  writeFile(dir.file(), "TotalCash=1000000\n");
  expectMovedAsideAndFresh(dir, "not a database");
}

TEST(SaveStoreDamage, ZeroedPagesAreMovedAside) {
  TempDir dir;
  // Zeros, but not zero length: an empty file is taken as a fresh save without a notice, as a
  // later test checks.
  writeFile(dir.file(), std::string(4096 * 3, '\0'));
  expectMovedAsideAndFresh(dir, "could not be read");
}

TEST(SaveStoreDamage, ATruncatedSaveIsMovedAside) {
  // The cuts run from inside the first page to near the end. At the smallest size the assertion
  // below lets through, 32769 bytes, 0.02 keeps 655 bytes and 0.95 keeps 31130.
  for (const double keep : {0.02, 0.2, 0.5, 0.95}) {
    SCOPED_TRACE(keep);
    TempDir dir;
    writeGoodSave(dir.file());
    ASSERT_FALSE(fs::exists(fs::path(dir.file()) += "-wal"));  // all of it is in the file
    const auto size = fs::file_size(dir.file());
    ASSERT_GT(size, 8 * 4096u);
    fs::resize_file(dir.file(), static_cast<std::uintmax_t>(static_cast<double>(size) * keep));
    expectMovedAsideAndFresh(dir, "could not be read");
  }
}

TEST(SaveStoreDamage, APageOfGarbageInsideTheSaveIsMovedAside) {
  TempDir dir;
  writeGoodSave(dir.file());
  std::string bytes = readFile(dir.file());
  // Overwrites bytes 12288 to 16383, the fourth page of 4096 bytes. The header in the first page
  // stays whole, so the damage shows only when the contents are read. The cast keeps the low byte
  // of i * 31, so the run starts 0, 31, 62.
  for (std::size_t i = 4096 * 3; i < 4096 * 4; ++i) bytes[i] = static_cast<char>(i * 31);
  writeFile(dir.file(), bytes);
  expectMovedAsideAndFresh(dir, "could not be read");
}

TEST(SaveStoreDamage, AnotherProgramsSqliteFileIsMovedAside) {
  TempDir dir;
  // SQLite reads this file without complaint, so the refusal has to come from the store's own
  // check of whose file it is.
  sql(dir.file(), "CREATE TABLE users(name TEXT); INSERT INTO users VALUES('someone');");
  expectMovedAsideAndFresh(dir, "not a Spindrift save");
}

TEST(SaveStoreDamage, ALookalikeTableWithoutOurIdIsMovedAside) {
  TempDir dir;
  // The table has the right shape, but application_id keeps SQLite's default of 0. The row uses
  // the key the helper expects to be absent, so loading it would fail the test.
  sql(dir.file(),
      "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
      "INSERT INTO kv VALUES('TotalCash', 0, 99);");
  expectMovedAsideAndFresh(dir, "not a Spindrift save");
}

TEST(SaveStoreDamage, AForeignFileInWalModeGoesAsideWithItsJournal) {
  TempDir dir;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(dir.file().c_str(), &db), SQLITE_OK);
  // In WAL mode committed rows can sit in the -wal file until a checkpoint, so the database moved
  // without it could lose them. Closing the last connection normally removes that file, which is
  // why this one stays open.
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE t(x); INSERT INTO t VALUES(1);", nullptr,
               nullptr, nullptr);
  // Left open while the store looks at it, like a program that crashed with its WAL.
  ASSERT_TRUE(fs::exists(fs::path(dir.file()) += "-wal"));
  Notices notices;
  {
    auto store = SaveStore::open(dir.file(), notices.sink());
    store->setInt("a", 1);
  }
  sqlite3_close(db);
  ASSERT_EQ(notices.lines.size(), 1u);
  EXPECT_THAT(notices.lines[0], HasSubstr("not a Spindrift save"));
  const auto moved = movedAside(dir.path());
  ASSERT_EQ(moved.size(), 1u);
  // SQLite finds a journal by the database's name plus "-wal", so it has to take the moved file's
  // new name.
  EXPECT_TRUE(fs::exists(fs::path(moved[0]) += "-wal"));
  Notices again;
  EXPECT_EQ(SaveStore::open(dir.file(), again.sink())->getInt("a"), 1);
  EXPECT_TRUE(again.lines.empty());
}

TEST(SaveStoreDamage, OurIdWithoutOurTableIsMovedAside) {
  TempDir dir;
  // The id and version pass as ours, which leaves the missing kv table as the only reason to
  // refuse the file.
  sql(dir.file(),
      "PRAGMA application_id = 1399866482; PRAGMA user_version = 1; CREATE TABLE t(x);");
  expectMovedAsideAndFresh(dir, "table of values is missing");
}

TEST(SaveStoreDamage, ASaveFromANewerVersionIsMovedAsideNotOverwritten) {
  TempDir dir;
  writeGoodSave(dir.file());
  // Everything else in the save is good, so the version alone must cause the refusal. Version 1
  // loads in the unsummed test below; a store whose own version reached 3 would need a higher
  // number here.
  sql(dir.file(), "PRAGMA user_version = 3;");
  expectMovedAsideAndFresh(dir, "newer version");
}

// A save as the game wrote it before rows had checksums.
void writeUnsummedSave(const fs::path& file, const std::string& rows) {
  // The table has no sum column; the store adds the checksums when it opens the file. CREATE TABLE
  // needs a path with no kv table yet. The joined string lives until the call returns, so its
  // c_str() stays valid throughout.
  sql(file, ("PRAGMA application_id = 1399866482; PRAGMA user_version = 1;"
             "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
             " WITHOUT ROWID;" +
             rows)
                .c_str());
}

TEST(SaveStoreDamage, AnUnsummedSaveWithARowTheGameNeverWritesIsMovedAside) {
  // Three ways to be wrong: a kind that is not in use, text under the integer kind 0, and
  // 4294967296 (2 to the 32nd), which does not fit an int.
  for (const char* row :
       {"INSERT INTO kv VALUES('odd', 7, 1);", "INSERT INTO kv VALUES('Laps', 0, 'three');",
        "INSERT INTO kv VALUES('Laps', 0, 4294967296);"}) {
    SCOPED_TRACE(row);
    TempDir dir;
    // The good TotalCash row goes aside with the bad one: without checksums a single impossible
    // row condemns the whole file, while a summed save loses only the damaged row.
    writeUnsummedSave(dir.file(), std::string("INSERT INTO kv VALUES('TotalCash', 0, 5);") + row);
    expectMovedAsideAndFresh(dir, "never writes");
  }
}

TEST(SaveStoreDamage, AnUnsummedSaveLoadsItsValuesAndGainsChecksums) {
  TempDir dir;
  // Kind 0 is read back with getInt, 1 with getFloat and 2 with getString.
  writeUnsummedSave(dir.file(),
                    "INSERT INTO kv VALUES('TotalCash', 0, 1250);"
                    "INSERT INTO kv VALUES('GameMusic', 1, 0.5);"
                    "INSERT INTO kv VALUES('playerNamee', 2, 'Ann');"
                    "INSERT INTO kv VALUES('GuesttotalTime', 1, NULL);");  // a NaN
  // The first open adds the checksums, and the second shows that the result was kept. The notice
  // about the NULL row is expected both times, so the first open does not silence it.
  for (int open = 0; open < 2; ++open) {
    SCOPED_TRACE(open);
    // Declared before the store and so destroyed after it, which leaves a place for notices sent
    // while the store closes.
    Notices notices;
    auto store = SaveStore::open(dir.file(), notices.sink());
    EXPECT_TRUE(store->saving());
    EXPECT_EQ(store->getInt("TotalCash"), 1250);
    EXPECT_EQ(store->getFloat("GameMusic"), 0.5f);
    EXPECT_EQ(store->getString("playerNamee"), "Ann");
    EXPECT_FALSE(store->hasKey("GuesttotalTime"));
    ASSERT_EQ(notices.lines.size(), 1u);
    EXPECT_THAT(notices.lines[0], HasSubstr("\"GuesttotalTime\""));
  }
  // Sums now guard the old rows: a value changed behind the game's back reads as absent.
  sql(dir.file(), "UPDATE kv SET value = 999999 WHERE key = 'TotalCash';");
  Notices notices;
  auto store = SaveStore::open(dir.file(), notices.sink());
  EXPECT_FALSE(store->hasKey("TotalCash"));
  EXPECT_EQ(store->getString("playerNamee"), "Ann");
  // One line for each open, not for each bad row: the NULL row was reported on both earlier opens
  // and nothing here repaired it.
  ASSERT_EQ(notices.lines.size(), 1u);
  EXPECT_THAT(notices.lines[0], HasSubstr("\"TotalCash\""));
}

// Rows that fail their checksum, or hold what the game never writes, read as absent with
// one line naming them; the rest of the save is kept and the store goes on saving.
TEST(SaveStoreDamage, DamagedRowsReadAsAbsentAndAreNamed) {
  // The first change is the subtle one: 2147483000 still fits an int, so only the checksum can
  // give it away, as with 'Bob' for 'Ann'. 1e39 is beyond the largest float, about 3.4e38.
  const struct {
    const char* change;
    const char* key;
  } cases[] = {
      {"UPDATE kv SET value = 2147483000 WHERE key = 'TotalCash';", "TotalCash"},
      {"UPDATE kv SET sum = NULL WHERE key = 'TotalCash';", "TotalCash"},
      {"UPDATE kv SET kind = 7 WHERE key = 'TotalCash';", "TotalCash"},
      {"UPDATE kv SET value = 'lots' WHERE key = 'TotalCash';", "TotalCash"},
      {"UPDATE kv SET value = 1e39 WHERE key = 'GameMusic';", "GameMusic"},
      {"UPDATE kv SET value = NULL WHERE key = 'GameMusic';", "GameMusic"},
      {"UPDATE kv SET value = 'Bob' WHERE key = 'playerNamee';", "playerNamee"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    TempDir dir;
    {
      // Each case writes its own save, since the change made to it stays in the file. The scope
      // closes the store before the file is edited.
      auto store = SaveStore::open(dir.file());
      store->setInt("TotalCash", 700);
      store->setFloat("GameMusic", 0.2f);
      store->setString("playerNamee", "Ann");
    }
    sql(dir.file(), c.change);
    Notices notices;
    auto store = SaveStore::open(dir.file(), notices.sink());
    EXPECT_TRUE(store->saving());
    EXPECT_FALSE(store->hasKey(c.key));
    // Each hasKey counts as 1, so of the three keys exactly the damaged one may be gone.
    EXPECT_EQ(
        store->hasKey("TotalCash") + store->hasKey("GameMusic") + store->hasKey("playerNamee"), 2);
    ASSERT_EQ(notices.lines.size(), 1u);
    EXPECT_THAT(notices.lines[0], HasSubstr(std::string("\"") + c.key + "\""));
    // Written again, the key is whole again.
    store->setInt(c.key, 1);
    // Closes the store so that the rewritten key reaches the file before the next open. It was set
    // as an int whatever its kind was before, so a rewrite may also change the kind.
    store.reset();
    Notices again;
    EXPECT_EQ(SaveStore::open(dir.file(), again.sink())->getInt(c.key), 1);
    EXPECT_TRUE(again.lines.empty());
  }
}

// Overwrites bytes in place. The same number goes out as comes in, so the file keeps its size and
// later offsets do not shift; `at` must lie within the file or replace throws.
void setBytes(const fs::path& file, std::size_t at, const std::string& bytes) {
  std::string all = readFile(file);
  all.replace(at, bytes.size(), bytes);
  writeFile(file, all);
}

// Headers SQLite reads but will not use or write as they stand: the file cannot be our
// store, so it goes aside rather than leaving every later launch unsaved.
TEST(SaveStoreDamage, HeadersSqliteRefusesAreMovedAside) {
  // Offset 44 holds SQLite's four-byte schema format, where 9 is above the highest it supports, 4.
  // Offset 18 holds the write version, where anything above 2 makes the file read-only. The
  // explicit length 4 is needed because the bytes start with zeros, which would end a C string at
  // once.
  const struct {
    std::size_t at;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {44, std::string("\0\0\0\x09", 4), "unsupported file format"},
      {18, "\x03", "could not be written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    TempDir dir;
    writeGoodSave(dir.file());
    setBytes(dir.file(), c.at, c.bytes);
    expectMovedAsideAndFresh(dir, c.reason);
  }
}

TEST(SaveStoreDamage, AnEarlierDamagedCopyIsNotOverwritten) {
  TempDir dir;
  writeFile(dir.file(), "first");
  // The returned store is a temporary, closed at the end of this statement, before the file is
  // removed below.
  SaveStore::open(dir.file(), [](const std::string&) {});
  // Clears away the fresh save the first open left here, so that the second bad file takes the
  // same path.
  fs::remove(dir.file());
  writeFile(dir.file(), "second");
  Notices notices;
  SaveStore::open(dir.file(), notices.sink());
  ASSERT_EQ(notices.lines.size(), 1u);
  std::vector<std::string> contents;
  for (const auto& p : movedAside(dir.path())) contents.push_back(readFile(p));
  // Directory order is unspecified, hence the unordered match. Both contents must be there: a
  // reused name would have lost "first".
  EXPECT_THAT(contents, ::testing::UnorderedElementsAre("first", "second"));
}

TEST(SaveStoreDamage, AnEmptyFileIsAFreshSaveWithoutNotice) {
  TempDir dir;
  writeFile(dir.file(), "");
  Notices notices;
  // The temporary store closes at the end of the statement, so the value is on disk for the open
  // below.
  SaveStore::open(dir.file(), notices.sink())->setInt("a", 1);
  EXPECT_TRUE(notices.lines.empty());
  EXPECT_EQ(SaveStore::open(dir.file())->getInt("a"), 1);
}

TEST(SaveStoreUnusable, AFolderThatCannotBeCreatedLeavesTheStoreInMemory) {
  TempDir dir;
  // A plain file in the middle of the path stops the folder from being created for any user, root
  // included, which permissions would not.
  writeFile(dir.path() / "blocker", "a file where a folder should be");
  Notices notices;
  auto store = SaveStore::open(dir.path() / "blocker" / "spindrift" / "save.db", notices.sink());
  ASSERT_EQ(notices.lines.size(), 1u);
  EXPECT_THAT(notices.lines[0], HasSubstr("cannot create the save folder"));
  EXPECT_THAT(notices.lines[0], HasSubstr("memory"));
  EXPECT_FALSE(store->isPersistent());
  store->setInt("Laps", 3);
  // With nowhere to write, a flush must neither lose the value nor add a second notice.
  store->flush();
  EXPECT_EQ(store->getInt("Laps"), 3);
  EXPECT_EQ(notices.lines.size(), 1u);
}

TEST(SaveStoreUnusable, ASaveFileThatIsAFolderIsLeftAloneAndTheStoreWorksInMemory) {
  TempDir dir;
  fs::create_directory(dir.file());
  Notices notices;
  auto store = SaveStore::open(dir.file(), notices.sink());
  ASSERT_EQ(notices.lines.size(), 1u);
  EXPECT_THAT(notices.lines[0], HasSubstr("not a regular file"));
  EXPECT_FALSE(store->isPersistent());
  // Unlike a damaged file, a folder is not moved aside: it stays in place and no copy appears.
  EXPECT_TRUE(fs::is_directory(dir.file()));
  EXPECT_TRUE(movedAside(dir.path()).empty());
}

TEST(SaveStoreUnusable, AnEmptyPathWorksInMemory) {
  Notices notices;
  auto store = SaveStore::open({}, notices.sink());
  EXPECT_FALSE(store->isPersistent());
  EXPECT_EQ(notices.lines.size(), 1u);
}

// Makes the folder and its save unwritable for as long as it lives: immutable for root
// (whom permissions do not stop), read-only modes for anyone else.
class ReadOnlyPlace {
 public:
  // Keeps a reference, so the TempDir must outlive this object; declaring it after the TempDir
  // ensures that.
  explicit ReadOnlyPlace(const TempDir& dir) : dir_(dir) { set(true); }
  // Lifts the lock even when a test stops early; otherwise the folder's contents could not be
  // deleted.
  ~ReadOnlyPlace() { release(); }
  void release() {
    if (held_) set(false);
    // Needed although set(false) has just run: for root, a successful chattr -i sets held_ to true
    // again, and the destructor would then repeat the work.
    held_ = false;
  }
  // Asks the system instead of trusting held_, so a chattr that is missing or unsupported shows up
  // as a folder that is still writable, and the test skips.
  bool held() const { return access(dir_.path().c_str(), W_OK) != 0; }

 private:
  void set(bool on) {
    const std::string paths = "'" + dir_.path().string() + "' '" + dir_.file().string() + "'";
    if (geteuid() == 0) {
      held_ =
          std::system(
              ("chattr " + std::string(on ? "+i " : "-i ") + paths + " 2>/dev/null").c_str()) == 0;
    } else {
      // 0555 stops files from being created or renamed in the folder but keeps the search bit, so
      // the save inside can still be read and its own mode changed on the next line.
      fs::permissions(dir_.path(), on ? fs::perms(0555) : fs::perms(0755));
      fs::permissions(dir_.file(), on ? fs::perms(0444) : fs::perms(0644));
      held_ = on;
    }
  }
  const TempDir& dir_;
  bool held_ = false;
};

TEST(SaveStoreUnusable, AReadableSaveInAReadOnlyPlaceIsLoadedAndFlushesSayTheyFail) {
  TempDir dir;
  {
    // Written and closed before the place is locked, so there is a whole save to read.
    auto store = SaveStore::open(dir.file());
    store->setInt("TotalCash", 900);
    store->setString("playerNamee", "Ann");
  }
  ReadOnlyPlace readOnly(dir);
  if (!readOnly.held()) GTEST_SKIP() << "cannot make a folder read-only here";
  Notices notices;
  auto store = SaveStore::open(dir.file(), notices.sink());
  EXPECT_EQ(store->getInt("TotalCash"), 900);
  EXPECT_EQ(store->getString("playerNamee"), "Ann");
  EXPECT_FALSE(store->saving());
  ASSERT_EQ(notices.lines.size(), 1u);
  EXPECT_THAT(notices.lines[0], HasSubstr("not being saved"));
  EXPECT_TRUE(movedAside(dir.path()).empty());

  store->setInt("TotalCash", 1600);
  // Two failing flushes in a row, to show that the notice is not repeated and the 1600 is still
  // held for a later try.
  EXPECT_FALSE(store->flush());
  EXPECT_FALSE(store->flush());
  EXPECT_FALSE(store->saveProblem().empty());
  EXPECT_EQ(notices.lines.size(), 1u) << "said once";

  readOnly.release();
  // The same store recovers without being reopened: the next flush writes what was held back and
  // announces it.
  EXPECT_TRUE(store->flush());
  EXPECT_TRUE(store->saving());
  EXPECT_THAT(notices.lines.back(), HasSubstr("saving again"));
  store.reset();
  auto reopened = SaveStore::open(dir.file());
  EXPECT_EQ(reopened->getInt("TotalCash"), 1600);
  EXPECT_EQ(reopened->getString("playerNamee"), "Ann");
}

TEST(SaveStoreUnusable, AFlushThatFailsKeepsTheChangesAndSaysSoOnce) {
  TempDir dir;
  Notices notices;
  auto store = SaveStore::open(dir.file(), notices.sink());
  store->setInt("a", 1);
  // Flushed now so that the file exists with its table, and only the later changes meet the lock.
  store->flush();

  // Another connection holds the write lock, as a second copy of the game might.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dir.file().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without writing anything, so the store's flush
  // finds the database busy.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->setInt("a", 2);
  store->setString("b", "x");
  EXPECT_FALSE(store->flush());
  EXPECT_FALSE(store->flush());
  // Two keys wait, "a" and "b". The failed flushes neither dropped them nor counted them twice.
  EXPECT_EQ(store->pendingWrites(), 2u);
  ASSERT_EQ(notices.lines.size(), 1u);
  EXPECT_THAT(notices.lines[0], HasSubstr("could not write"));
  EXPECT_THAT(notices.lines[0], HasSubstr("next flush"));

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_FALSE(store->saving());
  EXPECT_THAT(store->saveProblem(), HasSubstr("locked"));

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->flush());
  EXPECT_TRUE(store->saving());
  EXPECT_EQ(store->pendingWrites(), 0u);
  store.reset();
  auto reopened = SaveStore::open(dir.file());
  EXPECT_EQ(reopened->getInt("a"), 2);
  EXPECT_EQ(reopened->getString("b"), "x");
  ASSERT_EQ(notices.lines.size(), 2u);
  EXPECT_THAT(notices.lines[1], HasSubstr("saving again"));
}

}  // namespace
}  // namespace engine
