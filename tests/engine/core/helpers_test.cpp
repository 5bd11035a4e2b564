// Smoothing helpers, rounding and the seedable random source.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/smoothing.h"

namespace {

TEST(Smoothing, LerpClampsItsFactor) {
  EXPECT_FLOAT_EQ(engine::lerp(0, 10, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(engine::lerp(0, 10, 2.f), 10.f);
  EXPECT_FLOAT_EQ(engine::lerp(0, 10, -1.f), 0.f);
}

TEST(Smoothing, AnglesGoTheShorterWayRound) {
  struct Case {
    float a, b, t, expected;
  };
  // Results are not wrapped to 0..360: halfway from 350 to 10 is 360. An exact half turn goes
  // upwards, so 90 to 270 passes 180. From 720, a whole number of turns, the target 10 is read as
  // 730.
  const Case cases[] = {{350, 10, 0.5f, 360},
                        {10, 350, 0.5f, 0},
                        {0, 180, 1.f, 180},
                        {90, 270, 0.5f, 180},
                        {720, 10, 1.f, 730}};
  for (const auto& c : cases)
    EXPECT_NEAR(engine::lerpAngle(c.a, c.b, c.t), c.expected, 1e-3) << c.a << "->" << c.b;
  EXPECT_NEAR(engine::deltaAngle(350, 10), 20, 1e-4);
  EXPECT_NEAR(engine::deltaAngle(10, 350), -20, 1e-4);
}

TEST(Smoothing, MoveTowardsNeverOvershoots) {
  EXPECT_FLOAT_EQ(engine::moveTowards(0, 10, 3), 3);
  // A full step would reach 12, so it stops at the target. The step size is positive in both
  // directions; the sign comes from the target.
  EXPECT_FLOAT_EQ(engine::moveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(engine::moveTowards(0, -10, 3), -3);
  EXPECT_FLOAT_EQ(engine::moveTowardsAngle(350, 10, 5), 355);
}

TEST(Smoothing, SmoothDampAngleSettlesWithoutOvershootTheShortWay) {
  // velocity is carried from one call to the next, so it must live outside the loop. The target 20
  // lies 30 degrees ahead of 350, hence 380, and 200 steps of 0.02 s give 4 s to settle with a
  // smoothing time of 0.3 s.
  float angle = 350.f, velocity = 0.f, previous = 350.f;
  for (int i = 0; i < 200; ++i) {
    angle = engine::smoothDampAngle(angle, 20.f, velocity, 0.3f, 0.02f);
    EXPECT_GE(angle, previous - 1e-4f);  // always heads up through 360
    EXPECT_LE(angle, 380.f + 1e-3f);
    previous = angle;
  }
  EXPECT_NEAR(angle, 380.f, 0.05f);
}

TEST(Rounding, HalvesGoToEven) {
  struct Case {
    float in, out;
  };
  // 0.5 and 2.5 go down, 1.5 and 3.5 go up, each to the even neighbour. The last three are not
  // halves and go to the nearest whole number.
  const Case cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {3.5f, 4},  {-0.5f, 0},
                        {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
  for (const auto& c : cases) EXPECT_EQ(engine::roundHalfEven(c.in), c.out) << c.in;
}

TEST(RandomTest, WholeNumbersHalfOpenRealsClosed) {
  engine::Random r(42);
  // Whole numbers from 3 up to but not including 7 leave four values. With 2000 draws from a fixed
  // seed all four should turn up, in the same way on every run.
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen.insert(v);
    const float f = r.range(-1.f, 1.f);
    ASSERT_GE(f, -1.f);
    ASSERT_LE(f, 1.f);
  }
  EXPECT_EQ(seen.size(), 4u);
  // With no room between the bounds, or with them reversed, the first one is returned.
  EXPECT_EQ(r.range(5, 5), 5);  // empty range
  EXPECT_EQ(r.range(5, 2), 5);
}

TEST(RandomTest, SameSeedSameDraws) {
  engine::Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 20; ++i) {
    const int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    // Two seeds may agree on a single draw by chance, so one difference in twenty is enough.
    differs |= x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(LogTest, TakeNewReturnsEachLineOnce) {
  engine::Log log;
  std::vector<std::string> echoed;
  log.setEcho([&](engine::LogLevel, std::string_view l) { echoed.emplace_back(l); });
  log.write("zt");
  log.write("sb");
  EXPECT_EQ(log.takeNew(), (std::vector<std::string>{"zt", "sb"}));
  log.write("cg");
  EXPECT_EQ(log.takeNew(), (std::vector<std::string>{"cg"}));
  EXPECT_TRUE(log.takeNew().empty());
  // Taking lines only marks them as read; they stay in the log for contains, and the echo has seen
  // each of the three once.
  EXPECT_TRUE(log.contains("sb"));
  EXPECT_EQ(echoed.size(), 3u);
}

// The app echoes warnings and errors and ends a run on an error, so the level must reach
// the echo and the errors be counted even once their lines have been dropped.
TEST(LogTest, TheEchoSeesEachLevelAndErrorsAreCountedPastTheKeptLines) {
  engine::Log log;
  std::vector<std::pair<engine::LogLevel, std::string>> echoed;
  log.setEcho([&](engine::LogLevel level, std::string_view l) { echoed.emplace_back(level, l); });
  log.write("zt");
  log.warning("odd");
  log.error("first.json: cannot open the file");
  EXPECT_EQ(echoed, (std::vector<std::pair<engine::LogLevel, std::string>>{
                        {engine::LogLevel::kDebug, "zt"},
                        {engine::LogLevel::kWarning, "odd"},
                        {engine::LogLevel::kError, "first.json: cannot open the file"}}));
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"zt", "odd", "first.json: cannot open the file"}));
  // Writing as many lines as the log keeps pushes out the three earlier ones, the error included,
  // yet the count below still holds it. Only clear() resets that count.
  for (std::size_t i = 0; i < engine::Log::kKeep; ++i) log.write("111");
  EXPECT_FALSE(log.contains("first.json: cannot open the file"));
  EXPECT_EQ(log.errorCount(), 1u);
  log.clear();
  EXPECT_EQ(log.errorCount(), 0u);
}

}  // namespace
