// The display settings a settings screen may change (fullscreen, vsync, UI scale, the
// markers' colour-blind-safe look), as a
// service: the game writes them and bumps the revision; the app applies them to the
// window and writes the settings file. Headless, nothing applies them but the UI scale.
#pragma once

namespace engine {

struct DisplaySettings {
  bool fullscreen = false;
  bool vsync = true;
  int uiScalePercent = 100;  // 80..150
  // Markers told apart only by colour (the mini-map's riders, the knock-out row) also
  // carry a letter, in a palette that colour-blind players can tell apart.
  bool colourBlindMarkers = false;
  unsigned revision = 0;  // bumped by whoever changes a value
  void changed() { ++revision; }
};

}  // namespace engine
