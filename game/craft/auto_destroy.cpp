/*
 * Counts down each frame and destroys its own object once below zero.
 */
#include "game/craft/auto_destroy.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace game {

void AutoDestroy::frameStep() {
  // The field `time` hides the inherited clock call, hence the qualifier.
  time -= Component::time().deltaTime();
  if (time < 0.f) scene().destroy(gameObject());
}

}  // namespace game
