/*
 * Scales a rect's anchor offset and its transform's x and y by one factor, the player's scale held
 * within the element's limits.
 */
#include "engine/ui/ui_player_scale.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/services.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_rect.h"

namespace engine {

float UiPlayerScale::scale() const {
  const Screen* s = services().get<Screen>();
  const float player = s && std::isfinite(s->uiScale) && s->uiScale > 0.f ? s->uiScale : 1.f;
  return std::clamp(player, minScale, std::max(minScale, maxScale));
}

void UiPlayerScale::apply() {
  auto* rect = gameObject().getComponent<UiRect>();
  if (!rect) return;
  // Captured once as the unscaled base: scaling the current offset would compound, 10 becoming 15
  // and then 22.5 at 1.5.
  if (!based_) {
    baseOffset_ = rect->anchorOffset;
    based_ = true;
  }
  const float s = scale();
  rect->anchorOffset = baseOffset_ * s;
  Transform& t = gameObject().transform();
  const Vec3 now = t.localScale();
  if (now.x != s || now.y != s) t.setLocalScale({s, s, now.z});
}

}  // namespace engine
