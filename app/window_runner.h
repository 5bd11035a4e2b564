// The desktop runner: an SDL window with OpenGL, SDL input, OpenAL sound, a steady frame
// loop that pauses while the window is out of focus. Without a display it says so in one
// line and returns 1.
#pragma once

#include "app/options.h"

namespace app {

int runWindow(const Options& options);

}  // namespace app
