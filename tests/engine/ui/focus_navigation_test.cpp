// Where arrows and Tab take the focus among boxes on screen.
#include "engine/ui/focus_navigation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ScreenRect;
using engine::Vec2;

ScreenRect box(float x, float y, float w = 200.f, float h = 80.f) {
  return {Vec2(x, y), Vec2(x + w, y + h)};
}

// A  B
// C  D
// E E E (one wide box)
const std::vector<ScreenRect> kGrid = {box(100, 500), box(500, 500), box(100, 300), box(500, 300),
                                       box(100, 100, 600.f)};
enum { A, B, C, D, E };

TEST(FocusNavigation, ArrowsGoToTheNearestBoxThatWay) {
  struct Case {
    int from;
    Vec2 direction;
    int want;  // -1: nothing that way
  };
  const Vec2 up(0, 1), down(0, -1), left(-1, 0), right(1, 0);
  const Case cases[] = {
      {A, right, B}, {A, down, C},  {B, down, D},  {D, left, C},
      {C, down, E},  {D, down, E},  {E, up, C},  // both over it: the first of the row
      {A, up, -1},   {A, left, -1}, {E, down, -1},
  };
  for (const Case& c : cases) {
    const auto got = engine::boxInDirection(kGrid, std::size_t(c.from), c.direction);
    EXPECT_EQ(got ? int(*got) : -1, c.want)
        << c.from << " towards " << c.direction.x << "," << c.direction.y;
  }
}

TEST(FocusNavigation, ARowMateWinsOverACloserBoxOffTheRow) {
  // From the left box rightwards: one a little lower but in the same row, far off; one
  // nearer but wholly below the row.
  const std::vector<ScreenRect> boxes = {box(0, 500), box(900, 470), box(300, 380)};
  EXPECT_EQ(engine::boxInDirection(boxes, 0, Vec2(1, 0)), std::optional<std::size_t>(1));
  // With no row mate that way, the nearest counting a sideways step double.
  const std::vector<ScreenRect> off = {box(0, 500), box(900, 100), box(300, 380)};
  EXPECT_EQ(engine::boxInDirection(off, 0, Vec2(1, 0)), std::optional<std::size_t>(2));
}

TEST(FocusNavigation, ReadingOrderIsRowsFromTheTopLeftToRight) {
  // Given shuffled, and a box a little off its row's line still in the row.
  const std::vector<ScreenRect> boxes = {kGrid[D], kGrid[E], kGrid[B], box(90, 510), kGrid[C]};
  const std::vector<std::size_t> want = {3, 2, 4, 0, 1};
  EXPECT_EQ(engine::readingOrder(boxes), want);
  EXPECT_TRUE(engine::readingOrder({}).empty());
}

TEST(FocusNavigation, NearestBoxToAPoint) {
  EXPECT_EQ(engine::nearestBox(kGrid, Vec2(640, 330)), std::optional<std::size_t>(D));
  EXPECT_FALSE(engine::nearestBox({}, Vec2(0)).has_value());
}

}  // namespace
