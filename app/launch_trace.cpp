#include "app/launch_trace.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace app {
namespace {

// The process's start in seconds since boot: field 22 of /proc/self/stat, in clock
// ticks. The command name (field 2) may hold spaces, so count from its closing ')'.
double processStartSinceBoot() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1.0;
  const auto close = line.rfind(')');
  if (close == std::string::npos) return -1.0;
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  for (int i = 3; i < 22 && rest >> field; ++i) {
  }
  unsigned long long ticks = 0;
  if (!(rest >> ticks)) return -1.0;
  return double(ticks) / double(sysconf(_SC_CLK_TCK));
}

double secondsSinceBoot() {
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// VmRSS or VmHWM from /proc/self/status, in MiB; -1 where it cannot be read.
double statusMiB(std::string_view key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, key.size(), key) == 0) return std::atof(line.c_str() + key.size()) / 1024.0;
  return -1.0;
}

}  // namespace

bool launchTraceOn() {
  static const bool on = [] {
    const char* v = std::getenv("SPINDRIFT_LAUNCH_TRACE");
    return v && *v && std::string_view(v) != "0";
  }();
  return on;
}

double secondsSinceProcessStart() {
  static const double start = processStartSinceBoot();
  static const auto fallback = std::chrono::steady_clock::now();
  if (start >= 0.0) return secondsSinceBoot() - start;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - fallback).count();
}

void traceLaunch(std::string_view what) {
  if (!launchTraceOn()) return;
  char line[160];
  std::snprintf(line, sizeof line, "launch: %.*s at %.3f s, rss %.0f MiB, peak %.0f MiB",
                int(what.size()), what.data(), secondsSinceProcessStart(), statusMiB("VmRSS:"),
                statusMiB("VmHWM:"));
  std::cerr << line << "\n";
}

}  // namespace app
