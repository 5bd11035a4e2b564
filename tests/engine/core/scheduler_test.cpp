// Scheduled named steps: delays on scaled time, repeats, cancel by name.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "recorder.h"

namespace {

using test::Journal;
using test::Recorder;

// Steps are scheduled on one recorder, time is advanced, and the journal shows what ran. The
// per-frame hooks are muted to keep the journal down to little more than the named steps, and
// pings are counted by exact text. The recorder pointer is filled in by the scene builder, so it
// is valid only after the load and while its object lives.
struct SchedulerTest : ::testing::Test {
  Journal journal;  // outlives the engine, whose scene still writes to it at the end
  engine::Engine engine;
  Recorder* r = nullptr;

  void SetUp() override {
    engine.scenes().add("test", [this](engine::Scene& s) {
      r = &s.createObject("a").addComponent<Recorder>(&journal, "a");
      r->quiet_ = {"create", "enable", "start", "fixed", "update", "late"};
    });
    engine.loadSceneNow("test");
  }
  int pings() const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), "a:ping"));
  }
};

TEST_F(SchedulerTest, DelayCountsScaledTimeAndWaitsAtScaleZero) {
  r->schedule("ping", 1.f);
  engine.advance(0.9f);
  EXPECT_EQ(pings(), 0);
  EXPECT_TRUE(r->isScheduled("ping"));

  engine.time().setTimeScale(0.f);  // paused: the step waits however long it takes
  engine.advance(10.f);
  EXPECT_EQ(pings(), 0);

  engine.time().setTimeScale(1.f);
  // 0.9 s before the pause plus 0.2 s now passes the 1 s delay; the paused 10 s added nothing.
  engine.advance(0.2f);
  EXPECT_EQ(pings(), 1);
  EXPECT_FALSE(r->isScheduled("ping"));
}

TEST_F(SchedulerTest, RepeatsAtItsIntervalUntilCancelledByName) {
  r->scheduleRepeating("ping", 0.5f, 0.25f);
  r->schedule("say", 0.1f);
  engine.advance(1.01f);  // 0.5, 0.75, 1.0
  EXPECT_EQ(pings(), 3);
  r->cancel("ping");
  EXPECT_FALSE(r->isScheduled("ping"));
  engine.advance(1.f);
  EXPECT_EQ(pings(), 3);
  // Scheduled without an argument, so the text arrives empty and the entry ends in a space.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "a:say "), journal.end());
}

TEST_F(SchedulerTest, CancelAllAndUnknownStepsAreQuiet) {
  r->schedule("ping", 0.1f);
  r->schedule("noSuchStep", 0.1f);
  r->cancelAll();
  EXPECT_FALSE(r->isScheduled());
  engine.advance(0.5f);
  EXPECT_EQ(pings(), 0);
  r->schedule("noSuchStep", 0.f);
  engine.advance(0.1f);  // nothing happens, nothing breaks
  // An unknown step is used up when due, not kept waiting.
  EXPECT_FALSE(r->isScheduled());
}

TEST_F(SchedulerTest, StepsOfARemovedComponentNeverRun) {
  r->schedule("ping", 0.5f);
  engine.scene()->destroy(r->gameObject());
  // The recorder is gone after this, so only the journal may be read.
  engine.advance(1.f);
  EXPECT_EQ(pings(), 0);
}

TEST_F(SchedulerTest, ScheduledStepsRunInDueOrder) {
  // The later step is scheduled first, so running in order of scheduling would fail.
  r->schedule("count", 0.3f);
  r->schedule("ping", 0.1f);
  engine.advance(1.f);
  const auto ping = std::find(journal.begin(), journal.end(), "a:ping");
  const auto count = std::find(journal.begin(), journal.end(), "a:count 0");
  // Both must be found before their positions in the journal are compared.
  ASSERT_NE(ping, journal.end());
  ASSERT_NE(count, journal.end());
  EXPECT_LT(ping, count);
}

}  // namespace
