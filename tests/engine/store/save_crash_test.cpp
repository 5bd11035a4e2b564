// A flushed write is never lost: a child process writes a burst of values, flushes at known
// points and reports each finished flush through a pipe, and is killed with SIGKILL
// somewhere in the burst. Every value it reported flushed must be there afterwards, and the
// file must open cleanly. SPINDRIFT_KILL_ROUNDS sets how many kills
// (scripts/save-kill-test.sh runs hundreds and prints the counts).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/store/save_store.h"
#include "tests/engine/store/temp_dir.h"

namespace engine {
namespace {

using store_test::Notices;
using store_test::TempDir;

constexpr int kFlushEvery = 50;

int roundCount() {
  const char* n = std::getenv("SPINDRIFT_KILL_ROUNDS");
  return n && *n ? std::max(1, std::atoi(n)) : 25;
}

std::string intKey(int i) {
  return "int " + std::to_string(i);
}
std::string floatKey(int i) {
  return "float " + std::to_string(i);
}
std::string stringKey(int i) {
  return "string " + std::to_string(i);
}
std::string stringValue(int i) {
  return "value of " + std::to_string(i);
}

// The child: writes value i under three keys of three kinds, moves a shared counter that
// changes kind as it goes, flushes after every kFlushEvery values and reports the last value
// of each finished flush. Runs until killed.
[[noreturn]] void burst(const std::filesystem::path& file, int reportFd) {
  auto store = SaveStore::open(file, [](const std::string&) { _exit(3); });
  for (int i = 0;; ++i) {
    store->setInt(intKey(i), i);
    store->setFloat(floatKey(i), static_cast<float>(i) * 0.5f);
    store->setString(stringKey(i), stringValue(i));
    if (i % 3 == 2) {
      store->setString("counter", std::to_string(i));
    } else {
      store->setInt("counter", i);
    }
    if (i % kFlushEvery == kFlushEvery - 1) {
      store->flush();
      if (write(reportFd, &i, sizeof i) != sizeof i) _exit(4);
    }
  }
}

// Every other round starts from a save as the game wrote it before rows had checksums,
// so some kills land in the open that gives it its checksums.
void writeUnsummedSave(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  std::string rows;
  for (int i = 0; i < 200; ++i)
    rows += "INSERT INTO kv VALUES('old " + std::to_string(i) + "', 0, " + std::to_string(i) + ");";
  sqlite3_exec(db,
               ("PRAGMA application_id = 1399866482; PRAGMA user_version = 1;"
                "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
                " WITHOUT ROWID;" +
                rows)
                   .c_str(),
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

int counterValue(const SaveStore& store) {
  const int asInt = store.getInt("counter", -1);
  return asInt >= 0 ? asInt : std::stoi(store.getString("counter", "-1"));
}

// Kills one child at a point that depends on `round`, returns the last value it reported
// flushed (-1 when none).
int runAndKill(const std::filesystem::path& file, int round, std::mt19937& rng) {
  int fds[2];
  if (pipe(fds) != 0) return -2;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    burst(file, fds[1]);
  }
  close(fds[1]);
  int last = -1;
  // Some rounds kill right away, some in the first creation of the file, most mid-burst.
  const int flushesFirst = round % 5;
  for (int seen = 0; seen < flushesFirst; ++seen)
    if (read(fds[0], &last, sizeof last) != sizeof last) break;
  std::this_thread::sleep_for(
      std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself";
  for (int v; read(fds[0], &v, sizeof v) == sizeof v;) last = v;
  close(fds[0]);
  return last;
}

TEST(SaveStoreCrash, FlushedValuesSurviveSigkillMidBurst) {
  std::mt19937 rng(20240601);
  const int rounds = roundCount();
  long checked = 0;
  int noticed = 0;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir;
    const bool old = round % 2 == 1;
    if (old) writeUnsummedSave(dir.file());
    const int flushed = runAndKill(dir.file(), round, rng);
    ASSERT_GE(flushed, -1);

    Notices notices;
    auto store = SaveStore::open(dir.file(), notices.sink());
    EXPECT_TRUE(notices.lines.empty()) << notices.lines.front();
    EXPECT_TRUE(store->isPersistent());
    for (int i = 0; i <= flushed; ++i) {
      const bool whole = store->getInt(intKey(i), -1) == i &&
                         store->getFloat(floatKey(i), -1.f) == static_cast<float>(i) * 0.5f &&
                         store->getString(stringKey(i)) == stringValue(i);
      ASSERT_TRUE(whole) << "flushed value " << i << " lost";
      ++checked;
    }
    noticed += !notices.lines.empty();
    for (int i = 0; old && i < 200; ++i)
      ASSERT_EQ(store->getInt("old " + std::to_string(i), -1), i) << "an old value lost";
    // A flush is all or nothing: what got further than the last report is whole flushes.
    int present = 0;
    while (store->hasKey(intKey(present))) ++present;
    EXPECT_GE(present, flushed + 1);
    EXPECT_EQ(present % kFlushEvery, 0);
    EXPECT_FALSE(store->hasKey(floatKey(present)));
    if (present > 0) {
      EXPECT_EQ(counterValue(*store), present - 1);
    }
  }
  std::printf("kills during saves: %d; flushed values checked %ld, files that needed a notice %d\n",
              rounds, checked, noticed);
}

}  // namespace
}  // namespace engine
