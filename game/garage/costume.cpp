/*
 * Puts a paint or outfit texture on a renderer's material, leaving the old texture when a piece is
 * absent.
 */
#include "game/garage/costume.h"

#include "engine/render/material.h"

namespace game {

void wearTexture(const RendererRef& renderer, const TextureRef& texture) {
  if (!renderer || !texture) return;
  if (const auto material = renderer->material()) material->setMainTexture(texture);
}

}  // namespace game
