// The damaged-file table: a real save is hit by random bit flips and truncations, and the
// store must never crash and never hand back a changed value without a word: every key
// reads as it was written, or is absent. SPINDRIFT_DAMAGE_CASES sets how many files
// (scripts/save-damage-table.sh runs thousands and prints the counts).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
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

int caseCount() {
  const char* n = std::getenv("SPINDRIFT_DAMAGE_CASES");
  return n && *n ? std::max(1, std::atoi(n)) : 120;
}

// Values of every kind and size, some long enough to spill into overflow pages.
std::map<std::string, int> intValues() {
  std::map<std::string, int> v;
  for (int i = 0; i < 120; ++i) v["int " + std::to_string(i)] = i * 7919;
  return v;
}

std::string stringValue(int i) {
  return std::string(static_cast<std::size_t>(i % 7 == 0 ? 3000 : 40), char('a' + i % 26)) +
         std::to_string(i);
}

void writeSave(const fs::path& file) {
  auto store = SaveStore::open(file);
  for (const auto& [k, v] : intValues()) store->setInt(k, v);
  for (int i = 0; i < 120; ++i) {
    store->setFloat("float " + std::to_string(i), static_cast<float>(i) * 0.25f);
    store->setString("string " + std::to_string(i), stringValue(i));
  }
}

struct Tally {
  int clean = 0, rowsAbsent = 0, movedAside = 0, notSaving = 0, silentlyChanged = 0;
};

// Opens a damaged copy and checks every key: as written, or absent.
void openAndCheck(const fs::path& file, Tally& tally) {
  Notices notices;
  auto store = SaveStore::open(file, notices.sink());
  int changed = 0, absent = 0;
  for (const auto& [k, v] : intValues()) {
    if (!store->hasKey(k)) {
      ++absent;
    } else if (store->getInt(k, v + 1) != v) {
      ++changed;
    }
  }
  for (int i = 0; i < 120; ++i) {
    const std::string f = "float " + std::to_string(i), s = "string " + std::to_string(i);
    absent += !store->hasKey(f) + !store->hasKey(s);
    if (store->hasKey(f) && store->getFloat(f, -1.f) != static_cast<float>(i) * 0.25f) ++changed;
    if (store->hasKey(s) && store->getString(s) != stringValue(i)) ++changed;
  }
  EXPECT_EQ(changed, 0) << "a damaged file changed values without a word";
  if (changed > 0) ++tally.silentlyChanged;
  if (absent > 0) {
    EXPECT_FALSE(notices.lines.empty()) << "keys went missing without a word";
  }
  if (!store->saving()) {
    ++tally.notSaving;
  } else if (!store->hasKey("int 0") && absent == 360) {
    ++tally.movedAside;
  } else if (absent > 0) {
    ++tally.rowsAbsent;
  } else {
    ++tally.clean;
  }
}

TEST(SaveStoreDamageTable, FlippedBitsAndCutFilesNeverChangeAValueSilently) {
  TempDir source;
  writeSave(source.file());
  const std::string good = readFile(source.file());
  ASSERT_GT(good.size(), 8 * 4096u);
  std::mt19937 rng(1234);
  Tally tally;
  const int cases = caseCount();
  for (int n = 0; n < cases; ++n) {
    TempDir dir;
    std::string bytes = good;
    if (n % 4 == 3) {
      bytes.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(rng));
    } else {
      for (int flips = 1 + n % 3; flips > 0; --flips) {
        const auto at = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(rng);
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << (rng() % 8)));
      }
    }
    writeFile(dir.file(), bytes);
    SCOPED_TRACE("case " + std::to_string(n));
    openAndCheck(dir.file(), tally);
  }
  std::printf(
      "damaged files: %d; clean %d, some rows absent %d, moved aside %d, not saving %d, "
      "silently changed %d\n",
      cases, tally.clean, tally.rowsAbsent, tally.movedAside, tally.notSaving,
      tally.silentlyChanged);
}

}  // namespace
}  // namespace engine
