// The phone's back key as the menus read it: released this frame. Desktop keys and
// tests feed it as "escape".
#pragma once

#include "engine/core/services.h"
#include "engine/input/input.h"

namespace game {

inline bool backKeyReleased(const engine::Services& services) {
  const engine::Input* input = services.get<engine::Input>();
  return input && input->keyUp("escape");
}

}  // namespace game
