// SaveStore speed: a write must stay far under a microsecond (the game writes from its
// fixed step), and a flush of 100 changed keys under 5 ms at the 99th percentile (the
// set-up screens flush after every change).
//
//   bench_store --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// The save file goes to a fresh folder under $SPINDRIFT_BENCH_DIR, else the system's temp
// folder; put it on the disk the game saves to, since fsync is what a flush costs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/store/save_store.h"

namespace {

namespace fs = std::filesystem;

class BenchDir {
 public:
  BenchDir() {
    const char* base = std::getenv("SPINDRIFT_BENCH_DIR");
    std::string pattern =
        ((base && *base) ? fs::path(base) : fs::temp_directory_path()) / "spindrift-bench-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  fs::path file() const { return path_ / "save.db"; }

 private:
  fs::path path_;
};

std::vector<std::string> makeKeys(int n, const char* prefix) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back(prefix + std::to_string(i));
  return keys;
}

// A store shaped like a real save: the catalogue's few dozen keys plus per-rider records.
std::unique_ptr<engine::SaveStore> openFilled(const fs::path& file) {
  auto store = engine::SaveStore::open(file);
  for (const auto& k : makeKeys(300, "RiderQuick RaceGamePlay ")) store->setFloat(k, 100.f);
  store->flush();
  return store;
}

void BM_WriteInt(benchmark::State& state) {
  BenchDir dir;
  auto store = openFilled(dir.file());
  const auto keys = makeKeys(64, "upgradeLevel");
  int i = 0;
  for (auto _ : state) {
    store->setInt(keys[i & 63], i);
    ++i;
  }
}
BENCHMARK(BM_WriteInt);

void BM_WriteFloat(benchmark::State& state) {
  BenchDir dir;
  auto store = openFilled(dir.file());
  const auto keys = makeKeys(64, "RiderQuick RaceGamePlay ");
  int i = 0;
  for (auto _ : state) {
    store->setFloat(keys[i & 63], static_cast<float>(i));
    ++i;
  }
}
BENCHMARK(BM_WriteFloat);

void BM_WriteString(benchmark::State& state) {
  BenchDir dir;
  auto store = openFilled(dir.file());
  const auto keys = makeKeys(64, "Rider");
  const std::string values[2] = {"nothing", "KnockOut"};
  int i = 0;
  for (auto _ : state) {
    store->setString(keys[i & 63], values[(i >> 6) & 1]);
    ++i;
  }
}
BENCHMARK(BM_WriteString);

void BM_ReadInt(benchmark::State& state) {
  auto store = engine::SaveStore::openInMemory();
  const auto keys = makeKeys(64, "upgradeLevel");
  for (const auto& k : keys) store->setInt(k, 1);
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store->getInt(keys[i++ & 63]));
}
BENCHMARK(BM_ReadInt);

// Opening a save of realistic size: the catalogue's keys, a record, total and lap count per
// rider, mode and track, and a few long texts. The open runs the full integrity check and
// a checksum per row; the two checks alone are timed beside it for the difference.
void writeRealisticSave(const fs::path& file) {
  auto store = engine::SaveStore::open(file);
  for (int i = 0; i < 60; ++i) store->setInt("catalogue key " + std::to_string(i), i);
  for (int rider = 0; rider < 12; ++rider)
    for (int mode = 0; mode < 5; ++mode)
      for (int track = 0; track < 5; ++track)
        store->setFloat("Rider" + std::to_string(rider) + "Mode" + std::to_string(mode) +
                            "GamePlay " + std::to_string(track),
                        60.f + static_cast<float>(track));
  for (int rider = 0; rider < 12; ++rider) {
    store->setFloat("Rider" + std::to_string(rider) + "totalTime", 600.f);
    store->setInt("Rider" + std::to_string(rider) + "Fnsh_Lin_Crsdd", 40);
  }
  for (int i = 0; i < 4; ++i)
    store->setString("long text " + std::to_string(i), std::string(2000, 'x'));
}

void BM_OpenRealisticSave(benchmark::State& state) {
  BenchDir dir;
  writeRealisticSave(dir.file());
  for (auto _ : state) benchmark::DoNotOptimize(engine::SaveStore::open(dir.file()));
}
BENCHMARK(BM_OpenRealisticSave)->Unit(benchmark::kMillisecond);

void runPragma(const fs::path& file, const char* pragma, benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  for (auto _ : state) sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

void BM_IntegrityCheck(benchmark::State& state) {
  BenchDir dir;
  writeRealisticSave(dir.file());
  runPragma(dir.file(), "PRAGMA integrity_check", state);
}
BENCHMARK(BM_IntegrityCheck)->Unit(benchmark::kMicrosecond);

void BM_QuickCheck(benchmark::State& state) {
  BenchDir dir;
  writeRealisticSave(dir.file());
  runPragma(dir.file(), "PRAGMA quick_check", state);
}
BENCHMARK(BM_QuickCheck)->Unit(benchmark::kMicrosecond);

// Every flush timed on its own, so the tail shows; the per-repetition median, p99 and max
// go out as counters, and all samples of all repetitions into the summary at the end.
std::vector<double> gFlushMs;

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

void BM_Flush100ChangedKeys(benchmark::State& state) {
  BenchDir dir;
  auto store = openFilled(dir.file());
  const auto ints = makeKeys(50, "int key ");
  const auto strings = makeKeys(50, "string key ");
  std::vector<double> samples;
  int round = 0;
  for (auto _ : state) {
    for (int k = 0; k < 50; ++k) {
      store->setInt(ints[k], round * 100 + k);
      store->setString(strings[k], "value " + std::to_string(round * 100 + k));
    }
    ++round;
    const auto start = std::chrono::steady_clock::now();
    store->flush();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    samples.push_back(took.count() * 1e3);
  }
  if (store->pendingWrites() != 0) state.SkipWithError("flush left writes pending");
  state.counters["p50_ms"] = percentile(samples, 0.50);
  state.counters["p99_ms"] = percentile(samples, 0.99);
  state.counters["max_ms"] = percentile(samples, 1.0);
  gFlushMs.insert(gFlushMs.end(), samples.begin(), samples.end());
}
BENCHMARK(BM_Flush100ChangedKeys)->UseManualTime()->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!gFlushMs.empty())
    std::printf(
        "flush of 100 changed keys, %zu flushes: median %.3f ms, p99 %.3f ms, max %.3f ms\n",
        gFlushMs.size(), percentile(gFlushMs, 0.50), percentile(gFlushMs, 0.99),
        percentile(gFlushMs, 1.0));
  return 0;
}
