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

// The back key's release for this reader alone: a dialog over the main menu runs first
// and takes it, so the menu does not also act on the same press.
inline bool takeBackKey(const engine::Services& services) {
  engine::Input* input = services.get<engine::Input>();
  return input && input->takeKeyUp("escape");
}

}  // namespace game
