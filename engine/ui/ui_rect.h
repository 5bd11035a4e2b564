// Where a UI element sits: anchors on its parent's rectangle, a pivot, an offset and a
// size, resolved through the parent chain up to the canvas. The object's transform adds
// its z rotation (the rev needle) and its x/y scale (the boost bar); its position is not
// used, the anchored position is.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class Canvas;
class GameObject;

class UiRect : public ComponentOf<UiRect> {
 public:
  // Shares of the parent's rectangle (0,0 bottom-left, 1,1 top-right). Equal anchors pin
  // the element to a point; apart, the element stretches with the parent.
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  // The element's own point that sits at the anchors and that it turns and scales about.
  Vec2 pivot{0.5f};
  // Offset of the pivot from the anchor point, in canvas units.
  Vec2 anchorOffset{0.f};
  // Size beyond the anchors' span: the whole size when the anchors meet.
  Vec2 sizeOffset{100.f};

  // Pins the element to one point of its parent with its pivot there (0..1 each).
  void pinTo(Vec2 point, Vec2 offset, Vec2 size);
  // Fills the parent, less `inset` units on every side.
  void stretch(float inset = 0.f);

  // Resolved against the current screen.
  UiFrame frame() const;
  ScreenRect screenRect() const { return frame().bounds(); }
  std::array<Vec2, 4> screenCorners() const { return frame().corners(); }
  bool containsScreenPoint(Vec2 p) const { return frame().contains(p); }

  // The child's frame inside `parent`'s.
  UiFrame frameIn(const UiFrame& parent) const;
  // The frame of any object: its canvas's root, its rect inside its parent's frame, or
  // its parent's frame for a plain object; the bare screen above everything.
  static UiFrame frameOf(const GameObject& object);
};

}  // namespace engine
