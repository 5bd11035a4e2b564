// The two time formats of the race: the running clock and the record.
#include <gtest/gtest.h>

#include "game/race/race_clock.h"

namespace {

TEST(RaceClock, WholeMinutesAndSecondsInTwoDigits) {
  struct Row {
    float seconds;
    const char* clock;
    const char* record;
  };
  const Row rows[] = {
      {0.f, "00:00", "00m:00s"},           {20.f, "00:20", "00m:20s"},
      {187.9f, "03:07", "03m:07s"},        {59.9996f, "01:00", "01m:00s"},
      {3600.f + 65.f, "01:05", "01m:05s"},  // minutes wrap at the hour
      {-0.01f, "00:00", "00m:00s"},         // the Time Attack clock a frame past zero
      {-65.f, "-01:-05", "-01m:-05s"},      // further below zero each part keeps its sign
      {599.f, "09:59", "09m:59s"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(game::formatClock(r.seconds), r.clock) << r.seconds;
    EXPECT_EQ(game::formatRecord(r.seconds), r.record) << r.seconds;
  }
}

}  // namespace
