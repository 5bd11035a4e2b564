// Grows or shrinks one element by the player's UI scale (Screen::uiScale) about its pivot,
// its offset from its anchor with it: a cluster pinned to a corner grows out of that
// corner, and the gaps between the corners' clusters take up the difference. This is how
// a canvas whose layout already spans the window (Canvas::scaleByElements) still grows
// with the player's choice: each element stops at its own `maxScale`, the size at which
// it would meet a neighbour or the window's edge.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class UiPlayerScale : public ComponentOf<UiPlayerScale> {
 public:
  float maxScale = 1.5f;
  float minScale = 0.5f;

  // The player's scale within this element's limits (1 without a Screen service).
  float scale() const;

 protected:
  void onEnabled() override { apply(); }  // a panel shown again shows at today's scale
  void onStart() override { apply(); }
  void frameStep() override { apply(); }

 private:
  void apply();
  Vec2 baseOffset_{0.f};
  bool based_ = false;
};

}  // namespace engine
