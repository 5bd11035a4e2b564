// The store's contract on the normal path: kinds, defaults, replacement, flushing and
// reopening.
#include "engine/store/save_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/engine/store/temp_dir.h"

namespace engine {
namespace {

using store_test::Notices;
using store_test::TempDir;

TEST(SaveStore, AbsentKeysReadTheDefaultGivenAtTheRead) {
  auto store = SaveStore::openInMemory();
  EXPECT_EQ(store->getInt("Laps"), 0);
  // The default belongs to this one read: the 2 given here is not kept, so hasKey below still
  // finds no Laps.
  EXPECT_EQ(store->getInt("Laps", 2), 2);
  EXPECT_EQ(store->getFloat("GameMusic"), 0.f);
  EXPECT_EQ(store->getFloat("GameMusic", 0.2f), 0.2f);
  EXPECT_EQ(store->getString("ModeSel"), "");
  EXPECT_EQ(store->getString("ModeSel", "Quick Race"), "Quick Race");
  EXPECT_FALSE(store->hasKey("Laps"));
}

TEST(SaveStore, EachKindReadsBackWhatWasWritten) {
  auto store = SaveStore::openInMemory();
  store->setInt("TotalCash", 1250);
  store->setFloat("GameMusic", 0.7f);
  store->setString("playerNamee", "Guest");
  EXPECT_EQ(store->getInt("TotalCash"), 1250);
  EXPECT_EQ(store->getFloat("GameMusic"), 0.7f);
  EXPECT_EQ(store->getString("playerNamee"), "Guest");
  EXPECT_TRUE(store->hasKey("TotalCash"));
}

TEST(SaveStore, KeysAreCaseSensitive) {
  auto store = SaveStore::openInMemory();
  store->setInt("Laps", 3);
  // The -1 tells a missing key from a found one: a lookup that ignored case would give 3.
  EXPECT_EQ(store->getInt("laps", -1), -1);
  EXPECT_FALSE(store->hasKey("LAPS"));
}

// One key holds one value of one kind. The test takes x through 5, "five", 5.5 and 6, and after
// each replacement reads it as the new kind and as another kind, which has to give the default and
// not a converted value.
TEST(SaveStore, AWriteReplacesTheOldValueWhateverItsKind) {
  auto store = SaveStore::openInMemory();
  store->setInt("x", 5);
  store->setString("x", "five");
  EXPECT_EQ(store->getString("x"), "five");
  EXPECT_EQ(store->getInt("x", -1), -1);  // another kind than stored: the default
  store->setFloat("x", 5.5f);
  EXPECT_EQ(store->getFloat("x"), 5.5f);
  EXPECT_EQ(store->getString("x", "none"), "none");
  store->setInt("x", 6);
  EXPECT_EQ(store->getInt("x"), 6);
  EXPECT_EQ(store->getFloat("x", -1.f), -1.f);
}

// The count is of keys, not of calls: two writes to a and one to b make 2.
TEST(SaveStore, PendingWritesCountChangedKeysUntilFlush) {
  TempDir dir;
  auto store = SaveStore::open(dir.file());
  EXPECT_EQ(store->pendingWrites(), 0u);
  store->setInt("a", 1);
  store->setInt("a", 2);
  store->setString("b", "x");
  EXPECT_EQ(store->pendingWrites(), 2u);
  store->flush();
  EXPECT_EQ(store->pendingWrites(), 0u);
  // A write is compared with the value held now, so repeating it after a flush leaves nothing to
  // save.
  store->setInt("a", 2);  // the value it already holds
  store->setString("b", "x");
  EXPECT_EQ(store->pendingWrites(), 0u);
  // Kind is part of that comparison: a holds the int 2, and the float 2 still makes it a changed
  // key.
  store->setFloat("a", 2.f);  // same number, other kind
  EXPECT_EQ(store->pendingWrites(), 1u);
}

TEST(SaveStore, ValuesSurviveReopen) {
  TempDir dir;
  {
    auto store = SaveStore::open(dir.file());
    EXPECT_TRUE(store->isPersistent());
    store->setInt("TotalCash", 900);
    store->setFloat("GuestQuick RaceGamePlay 1", 42.125f);
    store->setString("ModeSel", "ChampionShip");
    // Flushed once as an int and then again as a string, so the second flush has to replace what
    // the file already holds. A leftover int would read back as 1 below instead of -1.
    store->setInt("replaced", 1);
    store->flush();
    store->setString("replaced", "now a string");
    store->flush();
  }
  Notices notices;
  auto store = SaveStore::open(dir.file(), notices.sink());
  EXPECT_TRUE(notices.lines.empty());
  EXPECT_EQ(store->getInt("TotalCash"), 900);
  EXPECT_EQ(store->getFloat("GuestQuick RaceGamePlay 1"), 42.125f);
  EXPECT_EQ(store->getString("ModeSel"), "ChampionShip");
  EXPECT_EQ(store->getString("replaced"), "now a string");
  EXPECT_EQ(store->getInt("replaced", -1), -1);
  EXPECT_EQ(store->pendingWrites(), 0u);
}

TEST(SaveStore, TheDestructorFlushes) {
  TempDir dir;
  // The temporary store dies at the end of this statement without a flush call, so the 1 read on
  // the next line can only have been written by the destructor.
  SaveStore::open(dir.file())->setInt("knockOutNo", 1);
  EXPECT_EQ(SaveStore::open(dir.file())->getInt("knockOutNo"), 1);
}

TEST(SaveStore, UnflushedWritesOfAnOpenStoreAreNotOnDiskYet) {
  TempDir dir;
  auto writer = SaveStore::open(dir.file());
  writer->setInt("a", 1);
  // A second store on the same file sees what is on disk, not what the writer still holds in
  // memory. Another is opened after the flush to read the file again.
  EXPECT_FALSE(SaveStore::open(dir.file())->hasKey("a"));
  writer->flush();
  EXPECT_EQ(SaveStore::open(dir.file())->getInt("a"), 1);
}

TEST(SaveStore, EdgeValuesAndKeysRoundTripExactly) {
  TempDir dir;
  // The length is given because a string built from the bare literal would stop at the zero byte
  // and hold just "a".
  const std::string withNul("a\0b", 3);
  const std::string longText(100000, 'z');
  // Used both as key and as value. Pasted into the text of an SQL statement, its quote would end
  // the literal early; it has to come back as plain data.
  const char* hostile = "'); DROP TABLE kv; --";
  {
    auto store = SaveStore::open(dir.file());
    store->setInt("min", std::numeric_limits<int>::min());
    store->setInt("max", std::numeric_limits<int>::max());
    store->setFloat("tiny", std::numeric_limits<float>::denorm_min());
    store->setFloat("huge", std::numeric_limits<float>::max());
    store->setFloat("negzero", -0.f);
    store->setString("", "empty key");
    store->setString("empty", "");
    store->setString("digits", "0042");
    store->setString("nul", withNul);
    store->setString("long", longText);
    store->setString("utf8 ключ 🚤", "água");
    store->setString(hostile, hostile);
  }
  auto store = SaveStore::open(dir.file());
  EXPECT_EQ(store->getInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store->getInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(store->getFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(store->getFloat("huge"), std::numeric_limits<float>::max());
  // -0.f == 0.f is true, so an equality check would miss a lost sign. The default 1.f has no sign
  // bit, so a missing key fails here too.
  EXPECT_TRUE(std::signbit(store->getFloat("negzero", 1.f)));
  EXPECT_EQ(store->getString(""), "empty key");
  EXPECT_TRUE(store->hasKey("empty"));
  EXPECT_EQ(store->getString("empty", "default"), "");
  EXPECT_EQ(store->getString("digits"), "0042");
  EXPECT_EQ(store->getInt("digits", -1), -1);
  EXPECT_EQ(store->getString("nul"), withNul);
  EXPECT_EQ(store->getString("long"), longText);
  EXPECT_EQ(store->getString("utf8 ключ 🚤"), "água");
  EXPECT_EQ(store->getString(hostile), hostile);
}

TEST(SaveStore, NonFiniteFloatsAreRefusedAndTheKeyKeepsItsValue) {
  auto store = SaveStore::openInMemory();
  EXPECT_TRUE(store->setFloat("GuesttotalTime", 12.5f));
  for (const float bad :
       {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_FALSE(store->setFloat("GuesttotalTime", bad));
    EXPECT_FALSE(store->setFloat("fresh", bad));
  }
  EXPECT_EQ(store->getFloat("GuesttotalTime"), 12.5f);
  EXPECT_FALSE(store->hasKey("fresh"));
}

TEST(SaveStore, WritingNegativeZeroOverZeroCounts) {
  auto store = SaveStore::openInMemory();
  store->setFloat("f", 0.f);
  // Brings the count back to 0, so the 1 below comes from the second write alone. Since == calls
  // the two zeros equal, the store has to tell them apart by more than that.
  store->flush();
  store->setFloat("f", -0.f);
  EXPECT_EQ(store->pendingWrites(), 1u);
}

TEST(SaveStore, InMemoryStoreKeepsValuesAndFlushIsHarmless) {
  auto store = SaveStore::openInMemory();
  EXPECT_FALSE(store->isPersistent());
  store->setInt("a", 1);
  store->flush();
  EXPECT_EQ(store->pendingWrites(), 0u);
  EXPECT_EQ(store->getInt("a"), 1);
}

TEST(SaveStore, OpeningCreatesMissingFolders) {
  TempDir dir;
  const auto file = dir.path() / "deep" / "er" / "save.db";
  Notices notices;
  {
    auto store = SaveStore::open(file, notices.sink());
    EXPECT_TRUE(store->isPersistent());
    store->setInt("a", 1);
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  EXPECT_TRUE(notices.lines.empty());
  EXPECT_EQ(SaveStore::open(file)->getInt("a"), 1);
}

TEST(SaveStore, AManyKeyFlushIsWrittenWhole) {
  TempDir dir;
  {
    auto store = SaveStore::open(dir.file());
    for (int i = 0; i < 5000; ++i) store->setInt(std::to_string(i), i);
    EXPECT_EQ(store->pendingWrites(), 5000u);
    store->flush();
  }
  auto store = SaveStore::open(dir.file());
  // ASSERT stops at the first wrong key rather than reporting up to 5000. The default -1 lies
  // outside the stored 0 to 4999, so a lost key cannot pass.
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(store->getInt(std::to_string(i), -1), i);
}

}  // namespace
}  // namespace engine
