// Marks an on-screen control that is drawn only while the player plays by touch (a
// finger or the mouse): with keys or a gamepad last used, its object and everything below
// stay out of the picture. Only the drawing goes; the object stays shown, so its button
// still takes touches and presses, and its key shortcut keeps working it.
#pragma once

#include "engine/core/component.h"

namespace engine {

class UiTouchOnly : public ComponentOf<UiTouchOnly> {
 public:
  // Whether the control is drawn now: the last input device was touch, or there is no
  // input at all (a picture taken with no player).
  bool drawn() const;
};

}  // namespace engine
