// Small helpers over the scene objects a component is wired to. A reference the scene
// left empty, or whose object is gone, is skipped: showing or hiding nothing is no error.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/weak.h"

namespace game {

inline void show(const engine::Weak<engine::GameObject>& object, bool shown = true) {
  if (object) object->setActive(shown);
}
inline void hide(const engine::Weak<engine::GameObject>& object) {
  show(object, false);
}
// Shown by its own flag, whatever its parents are.
inline bool isShown(const engine::Weak<engine::GameObject>& object) {
  return object && object->activeSelf();
}

// The component of type T on the referred object, or null.
template <class T>
T* componentOf(const engine::Weak<engine::GameObject>& object) {
  return object ? object->getComponent<T>() : nullptr;
}

}  // namespace game
