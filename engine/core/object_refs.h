// Small helpers over the scene objects a component is wired to. A reference the scene
// left empty, or whose object is gone, is skipped: showing or hiding nothing is no error.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/weak.h"

namespace engine {

inline void show(const Weak<GameObject>& object, bool shown = true) {
  if (object) object->setActive(shown);
}
inline void hide(const Weak<GameObject>& object) {
  show(object, false);
}
// Shown by its own flag, whatever its parents are.
inline bool isShown(const Weak<GameObject>& object) {
  return object && object->activeSelf();
}

// The component of type T on the referred object, or null.
template <class T>
T* componentOf(const Weak<GameObject>& object) {
  return object ? object->getComponent<T>() : nullptr;
}

}  // namespace engine
