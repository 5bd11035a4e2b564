/*
 * Sets the time scale to 1 when the component is created.
 */
#include "game/host/ad_initialize.h"

#include "engine/core/engine.h"

namespace game {

void adInitialize::onCreate() {
  engine().time().setTimeScale(1.f);
}

}  // namespace game
