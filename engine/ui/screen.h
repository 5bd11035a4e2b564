// The window's size in pixels, as the UI lays itself out against it. The app provides one
// as a service and updates it when the window changes; tests set it as they like.
#pragma once

namespace engine {

struct Screen {
  int width = 1280;
  int height = 720;
  float uiScale = 1.f;  // the player's size of the menus and HUD, on top of the fit
};

}  // namespace engine
