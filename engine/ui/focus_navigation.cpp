/*
 * Picks boxes for focus by geometry alone: no state is kept, and results are indices into the
 * caller's span, good only while that span keeps its order. Arrow moves and the nearest-box search
 * compare centres, while reading order sorts by edges and uses centres only to form rows. Equal
 * candidates go to the earlier index, so the same boxes give the same answer.
 */
#include "engine/ui/focus_navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Less than a pixel ahead is not ahead: boxes side by side in a column are not "above".
constexpr float kAhead = 0.5f;
// Example: 100 ahead and 30 aside scores 160, beating 150 ahead and 10 aside at 170.
constexpr float kSidewaysWeight = 2.f;

// How far apart two intervals are; 0 when they overlap.
float gap(float aLo, float aHi, float bLo, float bHi) {
  // Touching edges count as overlapping. The result is then exactly 0, which lets callers compare
  // with ==.
  return std::max({0.f, bLo - aHi, aLo - bHi});
}

}  // namespace

std::optional<std::size_t> boxInDirection(std::span<const ScreenRect> boxes, std::size_t from,
                                          Vec2 direction) {
  if (from >= boxes.size()) return std::nullopt;
  const ScreenRect& a = boxes[from];
  // The direction snaps to one axis; an exact diagonal counts as horizontal.
  const bool horizontal = std::abs(direction.x) >= std::abs(direction.y);
  const Vec2 d = horizontal ? Vec2(direction.x > 0.f ? 1.f : -1.f, 0.f)
                            : Vec2(0.f, direction.y > 0.f ? 1.f : -1.f);
  std::optional<std::size_t> inLine, any;
  float bestInLine = std::numeric_limits<float>::max();
  float bestAny = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (i == from) continue;
    const ScreenRect& b = boxes[i];
    const Vec2 delta = b.center() - a.center();
    const float along = glm::dot(delta, d);
    if (along < kAhead) continue;
    const float sideways = std::abs(horizontal ? delta.y : delta.x);
    const bool sharesLine = horizontal ? gap(a.min.y, a.max.y, b.min.y, b.max.y) == 0.f
                                       : gap(a.min.x, a.max.x, b.min.x, b.max.x) == 0.f;
    // In-line boxes compete on distance ahead alone, and the best of them wins over any score from
    // the other boxes, however close those are.
    if (sharesLine && along < bestInLine) {
      bestInLine = along;
      inLine = i;
    }
    const float score = along + kSidewaysWeight * sideways;
    if (score < bestAny) {
      bestAny = score;
      any = i;
    }
  }
  return inLine ? inLine : any;
}

std::vector<std::size_t> readingOrder(std::span<const ScreenRect> boxes) {
  std::vector<std::size_t> byTop(boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) byTop[i] = i;
  // With y up, max.y is the top edge. The row scan below relies on this order.
  std::stable_sort(byTop.begin(), byTop.end(),
                   [&](std::size_t a, std::size_t b) { return boxes[a].max.y > boxes[b].max.y; });
  std::vector<std::size_t> out;
  out.reserve(boxes.size());
  for (std::size_t start = 0; start < byTop.size();) {
    const ScreenRect& first = boxes[byTop[start]];
    std::size_t end = start + 1;
    while (end < byTop.size()) {
      const float y = boxes[byTop[end]].center().y;
      // The row is measured by its first box only, so it cannot drift downwards as boxes join. If
      // that box spans 100 to 140, a centre at 120 joins and one at 90 starts the next row.
      if (y < first.min.y || y > first.max.y) break;
      ++end;
    }
    // Only this row's slice is reordered; `first` refers into `boxes`, not `byTop`, so sorting
    // does not disturb it.
    std::stable_sort(byTop.begin() + static_cast<std::ptrdiff_t>(start),
                     byTop.begin() + static_cast<std::ptrdiff_t>(end),
                     [&](std::size_t a, std::size_t b) { return boxes[a].min.x < boxes[b].min.x; });
    out.insert(out.end(), byTop.begin() + static_cast<std::ptrdiff_t>(start),
               byTop.begin() + static_cast<std::ptrdiff_t>(end));
    start = end;
  }
  return out;
}

std::optional<std::size_t> nearestBox(std::span<const ScreenRect> boxes, Vec2 point) {
  std::optional<std::size_t> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Vec2 delta = boxes[i].center() - point;
    // Squared distance ranks the same as distance, without a square root.
    const float distance = glm::dot(delta, delta);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

}  // namespace engine
