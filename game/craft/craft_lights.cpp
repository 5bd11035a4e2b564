/*
 * Copies one flag onto weakly held lamps every frame, passing over empty ones, and repoints them
 * when the craft is cloned.
 */
#include "game/craft/craft_lights.h"

#include "engine/core/clone_map.h"
#include "engine/render/light.h"

namespace game {

void CraftLights::frameStep() {
  for (auto& lamp : lamps)
    if (engine::Light* l = lamp.get()) l->setEnabled(on);
}

void CraftLights::remapReferences(const engine::CloneMap& map) {
  for (auto& lamp : lamps) lamp = map.map(lamp.get());
}

}  // namespace game
