// Stored counters saturate: no wrap at the 32-bit limit, cash and the other counters never
// below 0.
#include "game/state/counters.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr long long kHuge = std::numeric_limits<long long>::max();

// The rows expect the clamp on the sum, not on the stored value: -20 + 5 is -15 and becomes 0,
// where clamping -20 first would give 5. With kHuge even a plain 64-bit sum would overflow.
TEST(Counters, AddsSaturateAtZeroAndTheIntLimit) {
  const struct {
    int stored;
    long long delta;
    int expected;
  } rows[] = {
      {1000, 700, 1700},
      {kMax - 51, 700, kMax},
      {kMax, 1, kMax},
      {300, -500, 0},
      {300, -300, 0},
      {5, kHuge, kMax},
      {5, -kHuge - 1, 0},
      {-20, 5, 0},  // a negative stored by an old build
      {std::numeric_limits<int>::min(), 700, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.stored) + " + " + std::to_string(row.delta));
    // A new store for each row, so no row starts from an earlier one's total.
    auto store = engine::SaveStore::openInMemory();
    set(*store, keys::TotalCash, row.stored);
    EXPECT_EQ(addToCounter(*store, keys::TotalCash, row.delta), row.expected);
    // Reading back shows that the clamped value was stored, not only returned.
    EXPECT_EQ(get(*store, keys::TotalCash), row.expected);
  }
}

TEST(Counters, AnAbsentCounterStartsFromItsDefault) {
  auto store = engine::SaveStore::openInMemory();
  EXPECT_EQ(addToCounter(*store, keys::upgradeSpeed, 1), 1);
  EXPECT_EQ(addToCounter(*store, finishLinesKey("Guest"), 1), 1);
  EXPECT_EQ(get(*store, finishLinesKey("Guest")), 1);
}

// The bounds are the caller's, so a negative result stands where the lower one allows it, and 7 +
// 3 = 10 is cut to 9.
TEST(Counters, SaturatingAddKeepsToTheBoundsGiven) {
  constexpr int kMin = std::numeric_limits<int>::min();
  EXPECT_EQ(saturatingAdd(0, -1, kMin, kMax), -1);
  EXPECT_EQ(saturatingAdd(kMin, -1, kMin, kMax), kMin);
  EXPECT_EQ(saturatingAdd(7, 3, 0, 9), 9);
}

TEST(Counters, TotalTimesStayFinite) {
  auto store = engine::SaveStore::openInMemory();
  const RiderFloatKey total = totalTimeKey("Guest");
  EXPECT_EQ(addToTotal(*store, total, 61.5f), 61.5f);
  set(*store, total, std::numeric_limits<float>::max());
  // The plain float sum would be infinity; the total is held at the largest finite value instead.
  EXPECT_EQ(addToTotal(*store, total, std::numeric_limits<float>::max()),
            std::numeric_limits<float>::max());
  // NaN compares equal to nothing, itself included, so this check would fail if it reached the
  // returned total.
  EXPECT_EQ(addToTotal(*store, total, std::numeric_limits<float>::quiet_NaN()),
            std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace game
