#include "game/race/race_clock.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace game {
namespace {

struct MinutesSeconds {
  long minutes;
  long seconds;
};

// Whole minutes (0..59) and whole seconds (0..59), cut towards zero after rounding to the
// millisecond, so 59.9996 s reads one minute. A time a hair below zero reads 00:00.
MinutesSeconds split(float seconds) {
  const long long millis = std::llround(static_cast<double>(seconds) * 1000.0);
  const long long whole = millis / 1000;
  return {static_cast<long>((whole / 60) % 60), static_cast<long>(whole % 60)};
}

// Two digits at least, the sign in front of them.
std::string twoDigits(long value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%s%02ld", value < 0 ? "-" : "", std::labs(value));
  return buffer;
}

}  // namespace

std::string formatClock(float seconds) {
  const MinutesSeconds t = split(seconds);
  return twoDigits(t.minutes) + ":" + twoDigits(t.seconds);
}

std::string formatRecord(float seconds) {
  const MinutesSeconds t = split(seconds);
  return twoDigits(t.minutes) + "m:" + twoDigits(t.seconds) + "s";
}

}  // namespace game
