// The headless runner: the game with no window, sound card or GPU, stepping frames of
// 1/60 s as fast as it can. Tests, CI and benchmarks run the game this way.
#pragma once

#include "app/options.h"

namespace app {

int runHeadless(const Options& options);

}  // namespace app
