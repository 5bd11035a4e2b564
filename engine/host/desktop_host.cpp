/*
 * Turns each host call into one line of text, for the sink if there is one.
 */
#include "engine/host/desktop_host.h"

#include <cstdio>
#include <string>

namespace engine {

DesktopHost::DesktopHost(LineSink line) : line_(std::move(line)) {}

HostStatus DesktopHost::call(std::string_view method, std::span<const HostValue> args) {
  const std::string line = "host: " + describeHostCall(method, args);
  if (line_) {
    line_(line);
  } else {
    std::printf("%s\n", line.c_str());
    // Flushed so the line appears at once even when output goes to a pipe.
    std::fflush(stdout);
  }
  return HostStatus::success();
}

}  // namespace engine
