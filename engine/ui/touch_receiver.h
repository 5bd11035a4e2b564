// For game components that want the touches on their UI element itself (a steering pad
// held down, a slider dragged): inherit this beside ComponentOf<T> and put the component
// on the element's object, or on one above it.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct TouchEvent {
  int fingerId = 0;
  Vec2 position{0.f};       // pixels, origin bottom-left
  Vec2 delta{0.f};          // movement this frame
  Vec2 pressPosition{0.f};  // where the finger came down
};

class UiTouchReceiver {
 public:
  virtual ~UiTouchReceiver() = default;
  virtual void onTouchDown(const TouchEvent& /*event*/) {}
  // Delivered to the receiver the finger came down on, wherever it goes up.
  virtual void onTouchUp(const TouchEvent& /*event*/) {}
  virtual void onTouchDrag(const TouchEvent& /*event*/) {}
};

}  // namespace engine
