// A debug trace of the launch: with SPINDRIFT_LAUNCH_TRACE set, each milestone (window
// open, renderer ready, scene built, first frame on screen) prints one line to stderr
// with the time since the process started and its memory. Silent otherwise.
#pragma once

#include <string_view>

namespace app {

// True when SPINDRIFT_LAUNCH_TRACE is set to anything but "" or "0".
bool launchTraceOn();
// Seconds since the process was started by the system (exec included), or since the
// first call where /proc cannot say.
double secondsSinceProcessStart();
// Prints "launch: <what> at <s> s, rss <MiB> MiB, peak <MiB> MiB" when the trace is on.
void traceLaunch(std::string_view what);

}  // namespace app
