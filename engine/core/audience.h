// Whether anyone sees the frames this engine makes. A headless run (a benchmark, a soak
// of autopilot races) says no, so that work done only for the eye can be left out; work
// that any rule reads never is. Without this service the engine takes it that someone
// watches.
#pragma once

#include "engine/core/services.h"

namespace engine {

struct Audience {
  bool watching = true;
};

inline bool watched(const Services& services) {
  const Audience* a = services.get<Audience>();
  return !a || a->watching;
}

}  // namespace engine
