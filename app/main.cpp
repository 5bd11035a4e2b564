// spindrift: the game's executable. Picks the runner (window or headless) from the
// command line; everything else lives in the engine, the game and the content.
#include "app/headless.h"
#include "app/options.h"
#include "app/window_runner.h"

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::parseOptions(argc, argv);
  if (!parsed.options) return parsed.exitStatus;
  const app::Options& options = *parsed.options;
  return options.headless ? app::runHeadless(options) : app::runWindow(options);
}
