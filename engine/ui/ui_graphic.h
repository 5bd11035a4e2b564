// What UI elements that draw have in common: a colour, and whether touches stop at them.
// A text or image over a button passes its touches on to the button; one with no button
// above it blocks whatever lies below.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class UiGraphic : public Component {
 public:
  Vec4 color{1.f};
  bool catchesTouches = true;
};

}  // namespace engine
