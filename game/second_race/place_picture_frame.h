// Keeps the classic kit's place picture on its spot of the race screen. The picture's
// rectangle is in window pixels, so a fixed one is huge in a small window and tiny in a
// big one: each frame it takes the pixels of a screen rectangle that is laid out, and
// scaled with the window and the player's UI scale, with the rest of the race screen.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class UiRect;
}

namespace game {

class player_pos_gui;

class PlacePictureFrame : public engine::ComponentOf<PlacePictureFrame> {
 public:
  engine::Weak<player_pos_gui> picture;
  engine::Weak<engine::UiRect> area;  // where on the race screen the picture goes

  // Copies `area`'s pixels (from the top left) into the picture's rectangle.
  void fit();

 protected:
  void onStart() override { fit(); }
  // After the frame, before the GUI draws the picture: the window may have changed size.
  void afterFrameStep() override { fit(); }
};

}  // namespace game
