// The game's icon: a curling wave with a craft on its face, on a rounded tile of sea and
// sky. One drawing serves the desktop's icon files and the window's own icon.
#pragma once

#include <array>

#include "content/procedural/image.h"

namespace content {

// The sizes the desktop's icon theme gets, in pixels.
inline constexpr std::array<int, 6> kAppIconSizes = {16, 32, 48, 64, 128, 256};

// The icon, `size` x `size` (at least 1), transparent outside its rounded tile.
Image appIcon(int size);

}  // namespace content
