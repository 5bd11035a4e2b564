// Where keyboard and gamepad focus goes among on-screen boxes: the nearest box in an
// arrow's direction, reading order for Tab, and the nearest box to a point for a focus
// that lost its element. Plain geometry on screen rectangles (pixels, y up).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_frame.h"

namespace engine {

// The box an arrow from `from` leads to: the nearest beyond it in that direction among
// those sharing its row (or column), else the nearest in that direction, a sideways
// step counting double. None when nothing lies that way.
std::optional<std::size_t> boxInDirection(std::span<const ScreenRect> boxes, std::size_t from,
                                          Vec2 direction);

// Indices in reading order: rows from the top, left to right within a row. A box whose
// centre lies within the first box of a row's height joins that row.
std::vector<std::size_t> readingOrder(std::span<const ScreenRect> boxes);

// The box whose centre is nearest `point`; none for no boxes.
std::optional<std::size_t> nearestBox(std::span<const ScreenRect> boxes, Vec2 point);

}  // namespace engine
