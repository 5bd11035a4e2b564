// The root of a UI: laid out on a reference resolution (set by the content, 1280x720
// here) and scaled to the window by matching its width, its height or a blend of both.
// Screen canvases draw over the game in sort order; a world canvas (a name tag over a
// rider) is laid out in its own units and placed by its object's transform.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/draw_item.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class GameObject;
class Scene;

// The ring the overlay draws round the element the keys or gamepad have focused, in
// canvas units outside its rectangle.
struct FocusOutline {
  Vec4 color{1.f, 0.84f, 0.25f, 1.f};
  float width = 4.f;
  float margin = 3.f;  // the gap between the element and the ring
};

class Canvas : public ComponentOf<Canvas> {
 public:
  enum class Mode { ScreenOverlay, World };

  Mode mode = Mode::ScreenOverlay;
  Vec2 referenceResolution{1280.f, 720.f};
  // 0 scales with the width, 1 with the height; between, a blend in powers of two.
  float matchHeight = 0.f;
  // The fewest canvas units the layout needs: the player's UI scale enlarges the canvas
  // only as far as these still fit on the screen (0: no limit).
  Vec2 minimumSize{0.f};
  // The player's UI scale is left to the elements (UiPlayerScale), each growing from its
  // own anchor up to its own limit, for a layout that already spans the window.
  bool scaleByElements = false;
  int sortOrder = 0;          // higher draws on top, and takes touches first
  FocusOutline focusOutline;  // in the UI skin's colours, set by the content

  // Pixels per canvas unit (1 on a world canvas).
  float scaleFactor() const;
  // The window in pixels; the reference resolution without a Screen service.
  Vec2 screenSize() const;
  // The whole canvas: the window in canvas units, from the bottom-left corner; a world
  // canvas's reference resolution centred on its object.
  UiFrame rootFrame() const;

  using Visitor = std::function<void(const GameObject&, const UiFrame&)>;
  // Every shown object of the canvas, parents before children, earlier siblings first,
  // with its frame. Nested canvases are left to themselves.
  void walk(const Visitor& visit) const;
  // The enabled texts and images in draw order (later ones on top), less the touch-only
  // controls while keys or a gamepad are in use (UiTouchOnly).
  std::vector<DrawItem> collect() const;
  void collect(std::vector<DrawItem>& out) const;

 protected:
  void onEnabled() override;
  void onDisabled() override;
};

// Everything the scene's screen canvases draw, bottom first, and the focus outline last.
std::vector<DrawItem> collectOverlay(Scene& scene);

}  // namespace engine
