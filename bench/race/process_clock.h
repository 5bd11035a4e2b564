// Wall seconds since this process started, read from the kernel's start time of the
// process (field 22 of /proc/self/stat, in clock ticks since boot), so the figure holds
// the loader, the static set-up and everything before main too.
#pragma once

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace bench {

inline double secondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1.0;
  // The command name (field 2) may hold spaces: count from its closing ')'.
  const auto close = line.rfind(')');
  if (close == std::string::npos) return -1.0;
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  for (int i = 3; i < 22 && rest >> field; ++i) {
  }
  unsigned long long ticks = 0;
  if (!(rest >> ticks)) return -1.0;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9 -
         double(ticks) / double(sysconf(_SC_CLK_TCK));
}

}  // namespace bench
