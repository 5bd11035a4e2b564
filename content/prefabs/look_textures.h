// The craft paints and rider outfits as render textures, made once per process and shared
// by every model that wears them: the player's craft and rider, the computer riders, the
// copy and the garages.
#pragma once

#include <array>
#include <memory>

#include "content/procedural/outfits.h"
#include "content/procedural/paints.h"

namespace engine {
class Texture;
}

namespace content {

using PaintTextureTable = std::array<std::shared_ptr<engine::Texture>, kCraftPaintCount>;
using OutfitTextureTable = std::array<std::shared_ptr<engine::Texture>, kRiderOutfitCount>;

// Paint `index` (clamped to 0..4) and outfit `index` (clamped to 0..9), made on first use.
std::shared_ptr<engine::Texture> paintTexture(int index);
std::shared_ptr<engine::Texture> outfitTexture(int index);
// All of them, in the garages' order.
PaintTextureTable paintTextures();
OutfitTextureTable outfitTextures();

}  // namespace content
