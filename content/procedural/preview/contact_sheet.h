// Lays pictures out on one sheet, each on a checkerboard so transparency shows, for
// looking at the whole art set at once.
#pragma once

#include <vector>

#include "content/procedural/image.h"

namespace content {

// Each picture is scaled down to fit a `cell` square (never up), in `columns` columns.
Image contactSheet(const std::vector<Image>& images, int columns, int cell);

// A box-filtered scale of `src` to fit inside `maxW` x `maxH`, keeping its aspect.
Image fitInto(const Image& src, int maxW, int maxH);

}  // namespace content
