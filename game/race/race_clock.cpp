#include "game/race/race_clock.h"

#include <cmath>
#include <string>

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

// Two digits at least, the sign in front of them. By hand, not by printf: the race clock
// is written every frame.
void appendTwoDigits(std::string& out, long value) {
  if (value < 0) out += '-';
  const unsigned long a =
      value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  if (a >= 100) out += std::to_string(a / 100);  // never for minutes or seconds
  out += static_cast<char>('0' + a / 10 % 10);
  out += static_cast<char>('0' + a % 10);
}

}  // namespace

std::string formatClock(float seconds) {
  const MinutesSeconds t = split(seconds);
  std::string out;
  appendTwoDigits(out, t.minutes);
  out += ':';
  appendTwoDigits(out, t.seconds);
  return out;
}

std::string formatRecord(float seconds) {
  const MinutesSeconds t = split(seconds);
  std::string out;
  appendTwoDigits(out, t.minutes);
  out += "m:";
  appendTwoDigits(out, t.seconds);
  out += 's';
  return out;
}

}  // namespace game
