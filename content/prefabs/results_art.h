// The pictures the standings and the name tags show: the twelve flags, indexed as the
// riders' flags are, the UI skin's panels and bars, and the chequered banner. Each is made
// once per process and shared by every scene that shows it.
#pragma once

#include <array>

#include "content/procedural/ui_skin.h"
#include "engine/ui/ui_image.h"
#include "game/tracking/rider_flags.h"

namespace content {

const std::array<engine::Sprite, game::kFlagCount>& flagSprites();
const engine::Sprite& skinSprite(UiImage which);
const engine::Sprite& chequeredBannerSprite();

}  // namespace content
