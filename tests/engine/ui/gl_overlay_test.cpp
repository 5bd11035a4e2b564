// The overlay drawn by GL under a real (software) context: a HUD of panels, texts, a
// half-filled bar, radial gauges and a turned bar is rendered, written to PNG and checked
// for what must hold of the picture; then sprites, draw order and batching, a very long
// text, and a machine with no font. Uses SDL's offscreen driver when there is no display,
// and skips when no GL context can be had.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/texture.h"
#include "engine/ui/gl/ui_overlay_hook.h"
#include "engine/ui/gl/ui_overlay_renderer.h"
#include "engine/ui/ui_focus_system.h"
#include "engine/ui/ui_text_field.h"
#include "ui_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec4;

// A white disc with a soft edge, for gauges.
std::shared_ptr<engine::Texture> discTexture(int size = 128) {
  auto t = std::make_shared<engine::Texture>(size, size, "disc");
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = glm::length(Vec2(x + 0.5f, y + 0.5f) - Vec2(size * 0.5f)) / (size * 0.5f);
      t->setPixel(x, y, Vec4(1.f, 1.f, 1.f, std::clamp((1.f - d) * size * 0.5f, 0.f, 1.f)));
    }
  t->markChanged();
  t->wrap = engine::Texture::Wrap::Clamp;
  t->filter = engine::Texture::Filter::Linear;
  return t;
}

const Vec4 kBackdrop{0.04f, 0.06f, 0.10f, 1.f};
const Vec4 kPanel{0.11f, 0.14f, 0.21f, 1.f};
const Vec4 kBoost{1.f, 0.55f, 0.1f, 1.f};
const Vec4 kGauge{0.2f, 0.8f, 1.f, 1.f};
const Vec4 kTrack{0.2f, 0.22f, 0.28f, 1.f};
const Vec4 kNeedle{0.3f, 0.9f, 0.35f, 1.f};

class OverlayTest : public test::UiFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    // No X display: SDL's offscreen driver renders through EGL just the same.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::GlWindowOptions options;
    options.hidden = true;
    options.vsync = false;
    options.gles = GetParam();
    std::string why;
    window = engine::GlWindow::open(options, &why);
    if (!window) GTEST_SKIP() << "no GL context: " << why;
    renderer = std::make_unique<engine::GlRenderer>(kWidth, kHeight);
    ASSERT_TRUE(renderer->ok()) << renderer->error();
    screen = {kWidth, kHeight};
  }

  void TearDown() override {
    ui.reset();
    renderer.reset();
  }

  // The overlay renderer, made with `settings` the first time.
  engine::UiOverlayRenderer& overlay(engine::UiOverlaySettings settings = {}) {
    if (!ui) {
      if (!settings.log) settings.log = [this](std::string_view l) { notices.emplace_back(l); };
      ui = std::make_unique<engine::UiOverlayRenderer>(std::move(settings));
      EXPECT_TRUE(ui->ok()) << ui->error();
      engine::attachUiOverlay(*renderer, *ui, [this] { return engine.scene(); });
    }
    return *ui;
  }

  engine::Image render() {
    overlay();
    renderer->render(*engine.scene());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    return renderer->screenshot();
  }

  static engine::UiImage& image(engine::Scene& s, engine::GameObject& parent, std::string name,
                                Vec2 at, Vec2 size, Vec4 color) {
    auto& img = element(s, parent, std::move(name), at, size).addComponent<engine::UiImage>();
    img.color = color;
    return img;
  }
  static void backdrop(engine::Scene& s, engine::GameObject& root) {
    image(s, root, "backdrop", Vec2(0.f), Vec2(0.f), kBackdrop)
        .gameObject()
        .getComponent<engine::UiRect>()
        ->stretch();
  }
  static engine::UiText& text(engine::Scene& s, engine::GameObject& parent, std::string name,
                              Vec2 at, Vec2 size, std::string_view content, int fontSize,
                              engine::TextAlignment align = engine::TextAlignment::UpperLeft) {
    auto& t = element(s, parent, std::move(name), at, size).addComponent<engine::UiText>();
    t.setText(content);
    t.fontSize = fontSize;
    t.alignment = align;
    return t;
  }

  // The pixel at a screen point (origin bottom-left, as the UI lays out).
  static Vec4 at(const engine::Image& img, Vec2 p) {
    return img.colour(int(p.x), img.height - 1 - int(p.y));
  }
  // Pixels in [lo, hi) that pass `test`.
  template <class Test>
  static int count(const engine::Image& img, Vec2 lo, Vec2 hi, Test test) {
    int n = 0;
    for (int y = int(lo.y); y < int(hi.y); ++y)
      for (int x = int(lo.x); x < int(hi.x); ++x) n += test(at(img, Vec2(x, y))) ? 1 : 0;
    return n;
  }
  static std::string describe(Vec4 c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
  }
  static bool bright(Vec4 c) { return c.r + c.g + c.b > 1.8f; }
  static bool near(Vec4 c, Vec4 want, float tolerance = 0.06f) {
    return std::abs(c.r - want.r) < tolerance && std::abs(c.g - want.g) < tolerance &&
           std::abs(c.b - want.b) < tolerance;
  }

  static constexpr int kWidth = 1280, kHeight = 720;
  std::unique_ptr<engine::GlWindow> window;
  std::unique_ptr<engine::GlRenderer> renderer;
  std::unique_ptr<engine::UiOverlayRenderer> ui;
  std::vector<std::string> notices;
};

TEST_P(OverlayTest, HudShowsTextFillsAndTurnedImagesWhereTheyStand) {
  auto disc = discTexture();
  engine::GameObject* needle = nullptr;
  load([&](engine::Scene& s, engine::GameObject& root) {
    backdrop(s, root);
    image(s, root, "titlePanel", Vec2(40.f, 560.f), Vec2(760.f, 120.f), kPanel);
    text(s, root, "title", Vec2(60.f, 580.f), Vec2(720.f, 80.f),
         "Spindrift 12:34 \xC3\x84\xC3\x96 \xE6\x97\xA5\xE6\x9C\xAC", 48,
         engine::TextAlignment::MiddleLeft);
    text(s, root, "boostLabel", Vec2(40.f, 505.f), Vec2(300.f, 30.f), "BOOST", 22);
    image(s, root, "boostTrack", Vec2(40.f, 460.f), Vec2(500.f, 40.f), kTrack);
    auto& boost = image(s, root, "boost", Vec2(40.f, 460.f), Vec2(500.f, 40.f), kBoost);
    boost.fillMethod = engine::FillMethod::Horizontal;
    boost.setFillAmount(0.5f);
    // Rev gauges: a dim disc under a bright one filled a quarter clockwise and, beside
    // it, 0.6 anticlockwise.
    for (auto [x, amount, reversed] : {std::tuple{620.f, 0.25f, false}, {860.f, 0.6f, true}}) {
      image(s, root, "gaugeTrack", Vec2(x, 260.f), Vec2(200.f), kTrack).sprite.handle = disc;
      auto& gauge = image(s, root, "gauge", Vec2(x, 260.f), Vec2(200.f), kGauge);
      gauge.sprite.handle = disc;
      gauge.fillMethod = engine::FillMethod::Radial;
      gauge.fillReversed = reversed;
      gauge.setFillAmount(amount);
    }
    auto& bar = image(s, root, "needle", Vec2(980.f, 488.f), Vec2(240.f, 24.f), kNeedle);
    needle = &bar.gameObject();
    needle->transform().setLocalEulerAngles(engine::Vec3(0.f, 0.f, 30.f));
    text(s, root, "hint", Vec2(40.f, 60.f), Vec2(1200.f, 120.f),
         "Tilt to steer, tap the right side to boost.\nFirst to three laps wins the cup.", 24,
         engine::TextAlignment::LowerLeft);
  });
  if (!overlay().hasFonts()) GTEST_SKIP() << "no system font";
  const engine::Image img = render();
  ASSERT_FALSE(img.empty());
  const std::string png =
      GetParam() ? "/tmp/spindrift_ui_overlay_es.png" : "/tmp/spindrift_ui_overlay.png";
  EXPECT_TRUE(engine::writePng(img, png));

  // The title: plenty of bright ink inside its rectangle, from its left edge on (it is
  // aligned left), and none elsewhere on the panel.
  const Vec2 textLo(60.f, 580.f), textHi(780.f, 660.f);
  EXPECT_GT(count(img, textLo, textHi, bright), 2000);
  EXPECT_GT(count(img, textLo, Vec2(80.f, 660.f), bright), 10);
  EXPECT_EQ(count(img, Vec2(40.f, 560.f), Vec2(800.f, 580.f), bright), 0);
  EXPECT_EQ(count(img, Vec2(40.f, 660.f), Vec2(800.f, 680.f), bright), 0);
  EXPECT_EQ(count(img, Vec2(40.f, 560.f), Vec2(60.f, 680.f), bright), 0);
  EXPECT_EQ(count(img, Vec2(780.f, 560.f), Vec2(800.f, 680.f), bright), 0);
  EXPECT_TRUE(near(at(img, Vec2(50.f, 570.f)), kPanel));

  // The boost bar: half its rectangle, the left half.
  const auto orange = [](Vec4 c) { return near(c, kBoost); };
  const int filled = count(img, Vec2(40.f, 460.f), Vec2(540.f, 500.f), orange);
  EXPECT_NEAR(filled / (500.f * 40.f), 0.5f, 0.01f);
  EXPECT_EQ(count(img, Vec2(291.f, 460.f), Vec2(540.f, 500.f), orange), 0);

  // Gauges, seen at the middle of each quarter: clockwise from twelve o'clock it lights
  // the top right only; anticlockwise 0.6 lights the left half, and not 0.625 round.
  const auto lit = [&](Vec2 centre, Vec2 dir) {
    return near(at(img, centre + dir * 50.f), kGauge);
  };
  const Vec2 tr(1.f, 1.f), tl(-1.f, 1.f), bl(-1.f, -1.f), br(1.f, -1.f);
  const Vec2 g1(720.f, 360.f), g2(960.f, 360.f);
  EXPECT_TRUE(lit(g1, tr));
  EXPECT_FALSE(lit(g1, tl) || lit(g1, bl) || lit(g1, br));
  EXPECT_TRUE(near(at(img, g1 + tl * 50.f), kTrack));
  EXPECT_TRUE(lit(g2, tl) && lit(g2, bl));
  EXPECT_FALSE(lit(g2, tr) || lit(g2, br));
  EXPECT_NEAR(
      count(img, g1 - Vec2(100.f), g1 + Vec2(100.f), [](Vec4 c) { return near(c, kGauge); }) /
          (3.14159f * 100.f * 100.f),
      0.25f, 0.02f);

  // The turned bar lies along its 30 degree axis through its middle, not where it would
  // lie unturned.
  const auto items = canvas->collect();
  const auto it = std::find_if(items.begin(), items.end(), [&](const engine::DrawItem& d) {
    return &d.graphic->gameObject() == needle;
  });
  ASSERT_NE(it, items.end());
  EXPECT_NEAR(it->rotation, 30.f, 0.01f);
  // It turns about its pivot, the bottom-left corner; its middle is where the corners say.
  const Vec2 centre = (it->corners[0] + it->corners[1] + it->corners[2] + it->corners[3]) * 0.25f;
  EXPECT_NEAR(glm::distance(it->corners[0], Vec2(980.f, 488.f)), 0.f, 0.01f);
  const Vec2 axis(std::cos(glm::radians(it->rotation)), std::sin(glm::radians(it->rotation)));
  for (float t : {-110.f, -60.f, 0.f, 60.f, 110.f})
    EXPECT_TRUE(near(at(img, centre + axis * t), kNeedle)) << t;
  for (float t : {-110.f, 110.f}) EXPECT_TRUE(near(at(img, centre + Vec2(t, 0.f)), kBackdrop)) << t;
  EXPECT_NEAR(
      count(img, Vec2(900.f, 400.f), Vec2(1280.f, 720.f), [](Vec4 c) { return near(c, kNeedle); }) /
          (240.f * 24.f),
      1.f, 0.04f);
}

TEST_P(OverlayTest, TheFocusRingsItsButtonAndAnEntryFieldShowsItsCaret) {
  const Vec4 ring{1.f, 0.f, 1.f, 1.f};
  engine::UiTextField* field = nullptr;
  load([&](engine::Scene& s, engine::GameObject& root) {
    backdrop(s, root);
    canvas->focusOutline.color = ring;
    image(s, root, "play", Vec2(200.f, 300.f), Vec2(300.f, 80.f), kPanel)
        .gameObject()
        .addComponent<engine::UiButton>();
    field = &element(s, root, "name", Vec2(700.f, 300.f), Vec2(400.f, 60.f))
                 .addComponent<engine::UiTextField>();
    field->fontSize = 32;
    field->alignment = engine::TextAlignment::MiddleLeft;
  });
  if (!overlay().hasFonts()) GTEST_SKIP() << "no system font";
  const auto magenta = [&](Vec4 c) { return near(c, ring); };
  input.pressKey("down");
  engine.frame(1.f / 60);
  engine::Image img = render();
  // A ring just outside the button, all round it, and nowhere else.
  const float w = canvas->focusOutline.width, m = canvas->focusOutline.margin;
  for (Vec2 p : {Vec2(200.f - m - w / 2, 340.f), Vec2(500.f + m + w / 2, 340.f),
                 Vec2(350.f, 300.f - m - w / 2), Vec2(350.f, 380.f + m + w / 2)})
    EXPECT_TRUE(magenta(at(img, p))) << p.x << "," << p.y << ": " << describe(at(img, p));
  EXPECT_TRUE(near(at(img, Vec2(350.f, 340.f)), kPanel));
  EXPECT_NEAR(count(img, Vec2(0.f), Vec2(1280.f, 720.f), magenta),
              2 * w * (300 + 80 + 4 * m + 2 * w), 60.f);

  // The empty field, focused: its caret at its left, mid-height; the ring moves with it.
  scene->system<engine::UiFocusSystem>().focus(field->gameObject());
  engine.frame(1.f / 60);
  img = render();
  EXPECT_TRUE(engine::writePng(
      img, GetParam() ? "/tmp/spindrift_ui_focus_es.png" : "/tmp/spindrift_ui_focus.png"));
  EXPECT_GT(count(img, Vec2(698.f, 310.f), Vec2(710.f, 350.f), bright), 20);
  EXPECT_EQ(count(img, Vec2(712.f, 300.f), Vec2(1100.f, 360.f), bright), 0);
  EXPECT_EQ(count(img, Vec2(150.f, 250.f), Vec2(550.f, 430.f), magenta), 0);
  EXPECT_GT(count(img, Vec2(650.f, 250.f), Vec2(1150.f, 410.f), magenta), 500);

  input.releaseKey("down");
  tap(Vec2(640.f, 600.f));  // a finger on bare screen: the ring goes, and so does the caret
  img = render();
  EXPECT_EQ(count(img, Vec2(0.f), Vec2(1280.f, 720.f), magenta), 0);
  EXPECT_EQ(count(img, Vec2(698.f, 310.f), Vec2(710.f, 350.f), bright), 0);
}

TEST_P(OverlayTest, SpritesSampleTheirTextureTintedAndFollowItsChanges) {
  // Four texels: red, green on the top row; blue, white below (rows from the top).
  auto quad = std::make_shared<engine::Texture>(2, 2, "quadrants");
  quad->filter = engine::Texture::Filter::Nearest;
  quad->wrap = engine::Texture::Wrap::Clamp;
  quad->setPixel(0, 0, Vec4(1.f, 0.f, 0.f, 1.f));
  quad->setPixel(1, 0, Vec4(0.f, 1.f, 0.f, 1.f));
  quad->setPixel(0, 1, Vec4(0.f, 0.f, 1.f, 1.f));
  quad->setPixel(1, 1, Vec4(1.f));
  quad->markChanged();
  auto named = std::make_shared<engine::Texture>(1, 1, "flag_8");
  named->setPixel(0, 0, Vec4(1.f, 1.f, 0.f, 1.f));
  named->markChanged();

  engine::UiImage *flag = nullptr, *half = nullptr, *byName = nullptr;
  load([&](engine::Scene& s, engine::GameObject& root) {
    flag = &image(s, root, "flag", Vec2(100.f), Vec2(200.f), Vec4(1.f));
    flag->sprite.handle = quad;
    half = &image(s, root, "half", Vec2(400.f, 100.f), Vec2(200.f), Vec4(1.f, 1.f, 1.f, 1.f));
    half->sprite.handle = quad;
    half->sprite.uv = Vec4(0.5f, 0.f, 1.f, 1.f);  // the right column only
    byName = &image(s, root, "byName", Vec2(700.f, 100.f), Vec2(100.f), Vec4(1.f));
    byName->sprite.texture = "flag_8";
  });
  engine::UiOverlaySettings settings;
  settings.textureByName = [&](std::string_view name) -> const engine::Texture* {
    return name == "flag_8" ? named.get() : nullptr;
  };
  overlay(settings);

  struct Probe {
    Vec2 point;
    Vec4 color;
  };
  const auto check = [&](const engine::Image& img, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes)
      EXPECT_TRUE(near(at(img, p.point), p.color))
          << p.point.x << "," << p.point.y << " is " << describe(at(img, p.point));
  };
  const Vec4 red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1), white(1.f), yellow(1, 1, 0, 1);
  check(render(), {{{150, 250}, red},
                   {{250, 250}, green},
                   {{150, 150}, blue},
                   {{250, 150}, white},
                   {{450, 250}, green},
                   {{550, 150}, white},
                   {{750, 150}, yellow}});

  // Tinted, then overridden by a named texture, then its own texture changes.
  flag->color = Vec4(1.f, 0.5f, 1.f, 1.f);
  check(render(), {{{250, 150}, Vec4(1.f, 0.5f, 1.f, 1.f)}, {{250, 250}, Vec4(0, 0.5f, 0, 1)}});
  flag->overrideSprite.texture = "flag_8";
  check(render(), {{{150, 150}, Vec4(1.f, 0.5f, 0.f, 1.f)}});
  flag->overrideSprite = {};
  flag->color = Vec4(1.f);
  quad->setPixel(0, 1, Vec4(1.f, 0.f, 1.f, 1.f));
  quad->markChanged();
  check(render(), {{{150, 150}, Vec4(1, 0, 1, 1)}, {{450, 250}, green}});

  // A name nobody knows draws plain, with one notice however often it is drawn.
  byName->sprite.texture = "flag_99";
  render();
  check(render(), {{{750, 150}, white}});
  EXPECT_EQ(std::count_if(notices.begin(), notices.end(),
                          [](const std::string& l) { return l.find("flag_99") != l.npos; }),
            1);
}

TEST_P(OverlayTest, ItemsDrawInOrderInOneCallPerRunOfATexture) {
  load([&](engine::Scene& s, engine::GameObject& root) {
    for (int i = 0; i < 40; ++i)
      image(s, root, "cell", Vec2(20.f + 30.f * i, 100.f), Vec2(24.f), Vec4(0.f, 0.4f, 1.f, 1.f));
    image(s, root, "under", Vec2(100.f, 300.f), Vec2(200.f), Vec4(1.f, 0.f, 0.f, 1.f));
    image(s, root, "over", Vec2(150.f, 350.f), Vec2(200.f), Vec4(0.f, 0.f, 1.f, 0.5f));
    text(s, root, "pos", Vec2(600.f, 300.f), Vec2(300.f, 60.f), "1st", 40);
    text(s, root, "lap", Vec2(600.f, 400.f), Vec2(300.f, 60.f), "Lap 2/3", 24);
    image(s, root, "hidden", Vec2(0.f), Vec2(50.f), Vec4(1.f, 1.f, 1.f, 0.f));
    image(s, root, "top", Vec2(620.f, 300.f), Vec2(40.f), Vec4(0.f, 1.f, 0.f, 1.f));
  });
  const engine::Image img = render();
  const auto& stats = ui->lastFrame();
  // Plain images, the glyph atlas, plain again; the clear one costs nothing.
  EXPECT_EQ(stats.drawCalls, ui->hasFonts() ? 3 : 2);
  // Later on top, blended: half blue over red where they overlap.
  EXPECT_TRUE(near(at(img, Vec2(200.f, 400.f)), Vec4(0.5f, 0.f, 0.5f, 1.f), 0.03f));
  EXPECT_TRUE(near(at(img, Vec2(120.f, 320.f)), Vec4(1.f, 0.f, 0.f, 1.f)));
  EXPECT_TRUE(near(at(img, Vec2(640.f, 320.f)), Vec4(0.f, 1.f, 0.f, 1.f)));
  EXPECT_EQ(at(img, Vec2(640.f, 320.f)).a, 1.f);
}

TEST_P(OverlayTest, TenThousandCharactersDrawAndAreLaidOutOncePerChange) {
  engine::UiText* story = nullptr;
  std::string words;
  for (int i = 0; words.size() < 10000; ++i)
    words += (i % 9 == 8) ? "\n" : "riders \xC3\xA9t\xC3\xA9 ";
  words.resize(10000);
  load([&](engine::Scene& s, engine::GameObject& root) {
    backdrop(s, root);
    story = &text(s, root, "story", Vec2(20.f), Vec2(1240.f, 680.f), words, 10);
  });
  if (!overlay().hasFonts()) GTEST_SKIP() << "no system font";
  const engine::Image first = render();
  EXPECT_EQ(ui->lastFrame().textLayouts, 1);
  EXPECT_GT(ui->lastFrame().quads, 5000);
  EXPECT_GT(count(first, Vec2(20.f, 600.f), Vec2(400.f, 700.f), bright), 500);

  render();
  EXPECT_EQ(ui->lastFrame().textLayouts, 0);  // same text, same box: from the cache
  // Moved, it is drawn elsewhere without a new layout; changed, it is laid out again.
  story->gameObject().getComponent<engine::UiRect>()->anchorOffset += Vec2(0.f, -300.f);
  const engine::Image moved = render();
  EXPECT_EQ(ui->lastFrame().textLayouts, 0);
  EXPECT_EQ(count(moved, Vec2(20.f, 600.f), Vec2(400.f, 700.f), bright), 0);
  story->setText(words + "!");
  render();
  EXPECT_EQ(ui->lastFrame().textLayouts, 1);
}

TEST_P(OverlayTest, WithoutAFontTextsAreLeftOutWithOneNoticeAndImagesStillDraw) {
  load([&](engine::Scene& s, engine::GameObject& root) {
    backdrop(s, root);
    image(s, root, "panel", Vec2(100.f), Vec2(400.f, 100.f), kPanel);
    text(s, root, "label", Vec2(100.f), Vec2(400.f, 100.f), "no font here", 40);
  });
  engine::UiOverlaySettings settings;
  settings.fontPath = "/nonexistent/Spindrift.ttf";
  settings.systemFonts = false;
  EXPECT_FALSE(overlay(settings).hasFonts());
  const engine::Image img = render();
  render();
  EXPECT_EQ(notices.size(), 1u);
  EXPECT_EQ(count(img, Vec2(100.f), Vec2(500.f, 200.f), bright), 0);
  EXPECT_TRUE(near(at(img, Vec2(300.f, 150.f)), kPanel));
}

// A name tag two units wide and one high, ten units in front of the camera: its left half
// red, its right half blue, a white caption over both. It shows where the camera puts it,
// the right way round whether it faces the camera or away; at twice the distance it
// covers a quarter of the pixels; behind the camera or hidden it draws nothing.
TEST_P(OverlayTest, WorldCanvasesDrawWhereTheMainCameraSeesThem) {
  engine::Transform* eye = nullptr;
  engine::GameObject* tag = nullptr;
  load([&](engine::Scene& s, engine::GameObject&) {
    engine::GameObject& cam = s.createObject("Camera");
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<engine::Camera>();
    camera.clear = engine::Camera::Clear::SolidColor;
    camera.clearColor = kBackdrop;
    eye = &cam.transform();
    tag = &s.createObject("displayInfo");
    tag->transform().setPosition({0.f, 0.f, 10.f});
    tag->transform().setLocalScale(engine::Vec3(0.01f));
    auto& canvas = tag->addComponent<engine::Canvas>();
    canvas.mode = engine::Canvas::Mode::World;
    canvas.referenceResolution = {200.f, 100.f};
    image(s, *tag, "left", Vec2(0.f), Vec2(100.f), Vec4(1.f, 0.f, 0.f, 1.f));
    image(s, *tag, "right", Vec2(100.f, 0.f), Vec2(100.f), Vec4(0.f, 0.f, 1.f, 1.f));
    text(s, *tag, "name", Vec2(0.f), Vec2(200.f, 100.f), "Rock", 60,
         engine::TextAlignment::MiddleCenter)
        .color = Vec4(1.f);
  });
  const auto red = [](Vec4 c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; };
  const auto blue = [](Vec4 c) { return c.b > 0.8f && c.r < 0.2f && c.g < 0.2f; };
  const Vec2 all{0.f, 0.f}, size{float(kWidth), float(kHeight)};
  // One unit at distance d is 720 / (2 d tan 30 degrees) pixels high.
  const float unit = 720.f / (2.f * 10.f * std::tan(glm::radians(30.f)));
  const Vec2 centre(640.f, 360.f);
  const Vec2 tagLo = centre - Vec2(unit, unit * 0.5f), tagHi = centre + Vec2(unit, unit * 0.5f);

  for (const bool facing : {false, true}) {
    tag->transform().setRotation(facing ? engine::lookRotation({0.f, 0.f, -1.f})
                                        : engine::Quat(1.f, 0.f, 0.f, 0.f));
    const engine::Image img = render();
    const float halfArea = unit * unit;
    EXPECT_NEAR(float(count(img, tagLo, Vec2(centre.x, tagHi.y), red)), halfArea, halfArea * 0.2f)
        << (facing ? "facing the camera" : "facing away");
    EXPECT_NEAR(float(count(img, Vec2(centre.x, tagLo.y), tagHi, blue)), halfArea, halfArea * 0.2f);
    EXPECT_EQ(
        count(img, all, size, red) + count(img, all, size, blue),
        count(img, tagLo - 2.f, tagHi + 2.f, red) + count(img, tagLo - 2.f, tagHi + 2.f, blue));
    if (overlay().hasFonts()) {
      EXPECT_GT(count(img, tagLo, tagHi, bright), 50);
    }
    EXPECT_EQ(count(img, all, Vec2(size.x, tagLo.y - 2.f), bright), 0);
  }

  const int close = count(render(), all, size, red);
  tag->transform().setPosition({0.f, 0.f, 20.f});
  EXPECT_NEAR(float(count(render(), all, size, red)), close / 4.f, close * 0.06f);

  eye->setEulerAngles({0.f, 180.f, 0.f});  // the tag is behind the camera now
  const engine::Image behind = render();
  EXPECT_EQ(count(behind, all, size, red) + count(behind, all, size, blue), 0);
  eye->setEulerAngles({0.f, 0.f, 0.f});
  tag->setActive(false);
  EXPECT_EQ(count(render(), all, size, red), 0);
}

// A world canvas is hidden by what stands in front of it, as a bank hides a rider's name
// tag, and not by what stands behind it; the screen's own elements show over everything.
TEST_P(OverlayTest, WorldCanvasesHideBehindWhatStandsInFront) {
  engine::GameObject* wall = nullptr;
  load([&](engine::Scene& s, engine::GameObject& root) {
    engine::GameObject& cam = s.createObject("Camera");
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<engine::Camera>();
    camera.clear = engine::Camera::Clear::SolidColor;
    camera.clearColor = kBackdrop;
    wall = &s.createObject("wall");
    auto grey = std::make_shared<engine::Material>();
    grey->setColor(Vec4(0.5f, 0.5f, 0.5f, 1.f));
    wall->addComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::makeBox({20.f, 20.f, 0.2f}), "wall"), grey);
    engine::GameObject& tag = s.createObject("displayInfo");
    tag.transform().setPosition({0.f, 0.f, 10.f});
    tag.transform().setLocalScale(engine::Vec3(0.01f));
    auto& canvas = tag.addComponent<engine::Canvas>();
    canvas.mode = engine::Canvas::Mode::World;
    canvas.referenceResolution = {200.f, 100.f};
    image(s, tag, "backing", Vec2(0.f), Vec2(200.f, 100.f), Vec4(1.f, 0.f, 0.f, 1.f));
    image(s, root, "badge", Vec2(100.f), Vec2(80.f), Vec4(0.f, 0.f, 1.f, 1.f));
  });
  const auto red = [](Vec4 c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; };
  const auto blue = [](Vec4 c) { return c.b > 0.8f && c.r < 0.2f && c.g < 0.2f; };
  const Vec2 all{0.f, 0.f}, size{float(kWidth), float(kHeight)};
  const float unit = 720.f / (2.f * 10.f * std::tan(glm::radians(30.f)));
  const float tagArea = 2.f * unit * unit, badgeArea = 80.f * 80.f;

  struct Case {
    float wallZ;
    bool tagShows;
  };
  for (const Case c : {Case{15.f, true}, Case{5.f, false}, Case{9.5f, false}, Case{10.5f, true}}) {
    wall->transform().setPosition({0.f, 0.f, c.wallZ});
    const engine::Image img = render();
    EXPECT_NEAR(float(count(img, all, size, red)), c.tagShows ? tagArea : 0.f, tagArea * 0.1f)
        << "wall at z " << c.wallZ;
    EXPECT_NEAR(float(count(img, all, size, blue)), badgeArea, badgeArea * 0.05f)
        << "wall at z " << c.wallZ;
  }
}

INSTANTIATE_TEST_SUITE_P(Contexts, OverlayTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "GLES3" : "GL33"; });

}  // namespace
