// Layout: anchors, pivots and sizes resolved through the parent chain to the canvas,
// the canvas scaled to the window, and the draw order the overlay renderer gets.
#include <algorithm>
#include <cmath>

#include "engine/ui/ui_player_scale.h"

#include "ui_fixture.h"

namespace {

using engine::Vec2;

struct LayoutTest : test::UiFixture {};

// Compares each axis on its own with a tolerance of 0.01, because the expected values are products
// with fractional scales such as 0.8 and the square root of 2.
void expectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
}

TEST_F(LayoutTest, TopRightElementStaysInTheCornerAndScalesWithTheWindow) {
  engine::UiRect* badge = nullptr;
  load([&](engine::Scene& s, engine::GameObject& root) {
    badge = &s.createObject("badge", &root).addComponent<engine::UiRect>();
    // The rect's top right corner lands 10 units in from the window's on both axes. Screen y grows
    // upwards here, so that corner is the rect's max.
    badge->pinTo(Vec2(1.f), Vec2(-10.f), Vec2(100.f, 50.f));
  });
  // Halfway between matching width and height, the scale is the geometric mean: 2560x720 fits 2 by
  // width and 1 by height, so 0.5 gives sqrt(2 * 1).
  const float r2 = std::sqrt(2.f);
  struct Case {
    int width, height;
    float match;
    float scale;
    float uiScale = 1.f;        // the player's setting multiplies the fit
    engine::Vec2 minimum{0.f};  // ... as far as this many canvas units still fit
  };
  // The minimum size only limits growth by the player's setting. With 1000x600 the window allows
  // min(1280 / 1000, 720 / 600) = 1.2, so 1.5 is cut to 1.2. With 1400 wide it allows only 0.91,
  // yet the scale stays at the plain fit of 1. A setting of 0.8 is already below the fit and is
  // left alone.
  for (const Case& c :
       {Case{1280, 720, 0.f, 1.f}, Case{1920, 1080, 0.f, 1.5f}, Case{2560, 720, 1.f, 1.f},
        Case{2560, 720, 0.f, 2.f}, Case{2560, 720, 0.5f, r2}, Case{640, 720, 0.f, 0.5f},
        Case{1280, 720, 0.f, 0.8f, 0.8f}, Case{1920, 1080, 0.f, 2.25f, 1.5f},
        Case{1280, 720, 0.f, 1.2f, 1.5f, {1000.f, 600.f}},
        Case{1280, 720, 0.f, 1.f, 1.5f, {1400.f, 0.f}},
        Case{1280, 720, 0.f, 0.8f, 0.8f, {1400.f, 800.f}}}) {
    SCOPED_TRACE(testing::Message()
                 << c.width << "x" << c.height << " match " << c.match << " ui " << c.uiScale);
    screen = {c.width, c.height, c.uiScale};
    canvas->minimumSize = c.minimum;
    canvas->matchHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    const engine::ScreenRect r = badge->screenRect();
    const Vec2 corner(float(c.width), float(c.height));
    // Offset and size scale together: at 1920x1080 with scale 1.5 the corner is at (1905, 1065)
    // and the size is 150x75.
    expectNear(r.max, corner - Vec2(10.f * c.scale));
    expectNear(r.size(), Vec2(100.f, 50.f) * c.scale);
  }
}

// A canvas that scales by elements keeps the fit; each element with UiPlayerScale grows
// from its own corner (its offset with it) up to its limit.
TEST_F(LayoutTest, ElementsGrowFromTheirCornersUpToTheirOwnLimit) {
  engine::UiRect *corner = nullptr, *capped = nullptr;
  load([&](engine::Scene& s, engine::GameObject& root) {
    corner = &s.createObject("corner", &root).addComponent<engine::UiRect>();
    corner->pinTo(Vec2(1.f), Vec2(-10.f), Vec2(100.f, 50.f));
    corner->gameObject().addComponent<engine::UiPlayerScale>();
    capped = &s.createObject("capped", &root).addComponent<engine::UiRect>();
    capped->pinTo(Vec2(0.f), Vec2(20.f), Vec2(100.f, 50.f));
    capped->gameObject().addComponent<engine::UiPlayerScale>().maxScale = 1.2f;
  });
  canvas->scaleByElements = true;
  for (const float ui : {0.8f, 1.f, 1.5f}) {
    SCOPED_TRACE(ui);
    screen = {1280, 720, ui};
    // A frame runs before the rects are read, whereas the canvas-wide scale above is read straight
    // after the screen changes.
    engine.frame(1.f / 60.f);
    EXPECT_NEAR(canvas->scaleFactor(), 1.f, 1e-4f);
    const engine::ScreenRect r = corner->screenRect();
    expectNear(r.max, Vec2(1280.f, 720.f) - Vec2(10.f * ui));
    expectNear(r.size(), Vec2(100.f, 50.f) * ui);
    // The limit bounds growth only: at 0.8 the element still shrinks, to 80x40 at (16, 16), while
    // at 1.5 it stops at 120x60 at (24, 24).
    const float c = std::min(ui, 1.2f);
    expectNear(capped->screenRect().min, Vec2(20.f * c));
    expectNear(capped->screenRect().size(), Vec2(100.f, 50.f) * c);
  }
}

TEST_F(LayoutTest, StretchedChildrenFollowTheirParentAndTurnAboutTheirPivot) {
  engine::UiRect *panel = nullptr, *fill = nullptr, *needle = nullptr;
  load([&](engine::Scene& s, engine::GameObject& root) {
    panel = &s.createObject("panel", &root).addComponent<engine::UiRect>();
    panel->pinTo(Vec2(0.f), Vec2(100.f, 100.f), Vec2(400.f, 200.f));
    fill = &s.createObject("fill", &panel->gameObject()).addComponent<engine::UiRect>();
    fill->stretch(10.f);
    // A rev needle: pivot at its hub in the middle of the panel, pointing right.
    needle = &s.createObject("needle", &panel->gameObject()).addComponent<engine::UiRect>();
    // Both anchors meet in one point, so the size offset is the needle's whole size.
    needle->anchorMin = needle->anchorMax = Vec2(0.5f);
    needle->pivot = Vec2(0.f, 0.5f);
    needle->sizeOffset = Vec2(100.f, 10.f);
  });
  screen = {2560, 1440};  // scale 2
  // The panel spans (100, 100) to (500, 300) in canvas units. Ten units in from each edge gives
  // (110, 110) to (490, 290), doubled in pixels.
  expectNear(fill->screenRect().min, Vec2(220.f, 220.f));
  expectNear(fill->screenRect().max, Vec2(980.f, 580.f));

  needle->transform().setLocalEulerAngles({0.f, 0.f, 90.f});  // a quarter turn anticlockwise
  // The hub is at (300, 200) in units, so (600, 400) in pixels. The 200 pixel length now points
  // up, and the 20 pixel thickness lies half on each side.
  const engine::ScreenRect r = needle->screenRect();
  expectNear(r.min, Vec2(600.f - 10.f, 400.f));
  expectNear(r.max, Vec2(600.f + 10.f, 600.f));

  panel->transform().setLocalScale({0.5f, 1.f, 1.f});  // the boost bar's x scale
  // The parent's scale shrinks the child's inset too: 760 * 0.5 = 380, not a fresh inset of 10
  // units inside a halved panel.
  expectNear(fill->screenRect().size(), Vec2(380.f, 360.f));
  EXPECT_TRUE(engine::collectOverlay(*scene).empty());  // rects alone draw nothing
}

TEST_F(LayoutTest, CollectListsShownGraphicsInDrawOrderWithCanvasSortOrder) {
  engine::UiImage* hidden = nullptr;
  load([&](engine::Scene& s, engine::GameObject& root) {
    auto& back = element(s, root, "back", Vec2(0.f), Vec2(200.f));
    back.addComponent<engine::UiImage>();
    auto& label = element(s, back, "label", Vec2(10.f), Vec2(50.f, 20.f));
    auto& text = label.addComponent<engine::UiText>();
    text.setText("Lap 1/3");
    text.fontSize = 20;
    element(s, root, "front", Vec2(0.f), Vec2(100.f)).addComponent<engine::UiImage>();
    auto& gone = element(s, root, "gone", Vec2(0.f), Vec2(100.f));
    gone.addComponent<engine::UiImage>();
    // An inactive object and a disabled component are separate ways to hide a graphic, and both
    // must keep it out of the list.
    gone.setActive(false);
    hidden = &element(s, root, "off", Vec2(0.f), Vec2(100.f)).addComponent<engine::UiImage>();
    hidden->setEnabled(false);
    // A second canvas made later but sorted below the first.
    auto& under = s.createObject("Under");
    under.addComponent<engine::Canvas>().sortOrder = -1;
    element(s, under, "underlay", Vec2(0.f), Vec2(100.f)).addComponent<engine::UiImage>();
  });
  screen = {1920, 1080};
  const auto items = engine::collectOverlay(*scene);
  std::vector<std::string> names;
  for (const auto& item : items) names.push_back(item.graphic->gameObject().name());
  // A parent comes before its child, and the child before the parent's next sibling.
  EXPECT_EQ(names, (std::vector<std::string>{"underlay", "back", "label", "front"}));

  const engine::DrawItem& label = items[2];
  EXPECT_EQ(label.kind, engine::DrawItem::Kind::Text);
  EXPECT_EQ(label.text, "Lap 1/3");
  // The font size stays in canvas units, and the 1.5 scale travels beside it in pixelScale, while
  // the corners are already in pixels: (10, 10) becomes (15, 15).
  EXPECT_EQ(label.fontSize, 20);
  EXPECT_FLOAT_EQ(label.pixelScale, 1.5f);
  expectNear(label.corners[0], Vec2(15.f, 15.f));
  expectNear(label.corners[2], Vec2(90.f, 45.f));
  EXPECT_EQ(items[1].canvas, canvas);
}

}  // namespace
