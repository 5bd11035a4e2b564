// Dressing a model: a paint or outfit texture replaces the main texture of a renderer's
// material. The rider's limbs share one material, so one renderer dresses the figure.
#pragma once

#include <array>
#include <memory>

#include "engine/core/weak.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/garage/garage_values.h"

namespace game {

using TextureRef = std::shared_ptr<engine::Texture>;
using PaintTextures = std::array<TextureRef, garage::kPaintCount>;
using OutfitTextures = std::array<TextureRef, garage::kOutfitCount>;
using RendererRef = engine::Weak<engine::MeshRenderer>;

// Puts `texture` on the renderer's material. A renderer or texture the scene left empty,
// or a renderer without a material, is skipped.
void wearTexture(const RendererRef& renderer, const TextureRef& texture);

// The texture at `index` of a table, index 0 for an index out of its range.
template <std::size_t N>
const TextureRef& textureAt(const std::array<TextureRef, N>& table, int index) {
  return table[static_cast<std::size_t>(garage::lookIndex(index, static_cast<int>(N)))];
}

}  // namespace game
