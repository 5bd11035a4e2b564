// The GL renderer under a real (software) context: a lake with crafts and sky is drawn,
// written to PNG and checked for what must hold of the picture. Skips without a display.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/procedural_textures.h"
#include "engine/render/water_surface.h"
#include "race_scene.h"

namespace {

struct Stats {
  engine::Vec3 mean{0.f};
  float variance = 0.f;
};

// Mean colour and variance over rows y0..y1 of the image.
Stats regionStats(const engine::Image& img, int y0, int y1) {
  Stats s;
  double n = 0;
  engine::Vec3 sum{0.f}, sq{0.f};
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < img.width; x += 2) {
      const engine::Vec3 c{img.colour(x, y)};
      sum += c;
      sq += c * c;
      ++n;
    }
  s.mean = sum / float(n);
  const engine::Vec3 var = sq / float(n) - s.mean * s.mean;
  s.variance = var.r + var.g + var.b;
  return s;
}

float waterShare(const engine::Image& img, int y0, int y1) {
  int water = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < img.width; x += 2) {
      const engine::Vec4 c = img.colour(x, y);
      if (c.b > c.r + 0.06f && c.g > c.r) ++water;
      ++all;
    }
  return float(water) / float(all);
}

// A window the tests draw into unseen, not tied to the display's refresh; none (and why)
// where there is no GL display.
std::unique_ptr<engine::GlWindow> hiddenWindow(std::string* why) {
  engine::GlWindowOptions options;
  options.hidden = true;
  options.vsync = false;
  return engine::GlWindow::open(options, why);
}

struct Context {
  bool gles;
  bool intoWindow;      // ask to draw straight into the window
  bool mustDrawDirect;  // GLES has no texture for Xvfb's 32-bit depth: it may fall back
  float renderScale;
  const char* name;
};

class GlRenderTest : public ::testing::TestWithParam<Context> {};

TEST_P(GlRenderTest, LakeSceneLooksLikeWaterUnderSky) {
  const Context context = GetParam();
  engine::GlWindowOptions options;
  options.hidden = true;
  options.vsync = false;
  options.gles = context.gles;
  std::string why;
  auto window = engine::GlWindow::open(options, &why);
  if (!window) GTEST_SKIP() << "no GL display: " << why;

  engine::GlRenderer renderer(window->width(), window->height());
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  renderer.setRenderScale(context.renderScale);
  renderer.setDrawIntoWindow(context.intoWindow);
  int overlayW = 0, overlayH = 0;
  renderer.setOverlayDrawer([&](int w, int h) {
    overlayW = w;
    overlayH = h;
    // A magenta block in the top-left corner, as a UI would draw a panel.
    glEnable(GL_SCISSOR_TEST);
    glScissor(10, h - 40, 30, 30);
    glClearColor(1.f, 0.f, 1.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  });

  engine::Engine engine;
  engine.services().provide<engine::RenderBackend>(&renderer);
  engine.scenes().add("lake", [](engine::Scene& s) { test::buildRaceScene(s); });
  engine.loadSceneNow("lake");
  engine.advance(1.f, 1.f / 30.f);  // let the spray build up
  renderer.render(*engine.scene());
  // Drawn into the window (or stretched there) the frame must be read before the swap;
  // from our own target it is still there after it, which is how the app reads it.
  const bool beforeSwap = context.intoWindow || context.renderScale < 1.f;
  engine::Image img;
  if (beforeSwap) img = renderer.screenshot();
  window->swap();
  if (!beforeSwap) img = renderer.screenshot();

  if (!context.intoWindow || context.renderScale < 1.f) {
    EXPECT_FALSE(renderer.drawsIntoWindow());
  }
  if (context.mustDrawDirect) {
    EXPECT_TRUE(renderer.drawsIntoWindow());
  }
  ASSERT_EQ(img.width, 1280);
  ASSERT_EQ(img.height, 720);
  EXPECT_EQ(overlayW, 1280);
  EXPECT_EQ(overlayH, 720);
  const std::string path = std::string("render_lake_") + context.name + ".png";
  EXPECT_TRUE(engine::writePng(img, path));
  std::printf("screenshot: %s\n", path.c_str());

  const engine::Vec4 corner = img.colour(20, 20);
  EXPECT_GT(corner.r, 0.9f);
  EXPECT_LT(corner.g, 0.1f);
  EXPECT_GT(corner.b, 0.9f);

  const Stats whole = regionStats(img, 50, img.height);
  EXPECT_GT(whole.variance, 0.01f) << "flat picture";
  EXPECT_GT(waterShare(img, img.height / 2, img.height), 0.25f) << "no water in the lower half";
  const Stats sky = regionStats(img, 50, img.height / 8);
  const Stats water = regionStats(img, img.height * 3 / 4, img.height);
  EXPECT_GT(glm::distance(sky.mean, water.mean), 0.15f) << "sky and water look alike";
  EXPECT_GT(sky.mean.b, sky.mean.r) << "sky is not blue";
}

// A texture uploaded on first use, in the middle of a draw's set-up, must not replace the
// texture another sampler has bound on the active unit.
TEST(GpuCacheTest, UploadsLeaveBoundUnitsAlone) {
  std::string why;
  auto window = hiddenWindow(&why);
  if (!window) GTEST_SKIP() << "no GL display: " << why;

  engine::GpuCache cache;
  const GLuint caustics = cache.texture(*engine::causticsTexture(16));
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, caustics);
  const GLuint ground = cache.texture(*engine::solidTexture(engine::Vec4(1.f)));
  EXPECT_NE(ground, caustics);

  GLint active = 0, bound = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(active, GL_TEXTURE2);
  EXPECT_EQ(GLuint(bound), caustics);
}

// Variants are linked when first asked for, once each; one that does not compile stays
// missing, with its log kept.
TEST(ShaderVariantsTest, EachVariantIsLinkedOnFirstNeedAndOnce) {
  std::string why;
  auto window = hiddenWindow(&why);
  if (!window) GTEST_SKIP() << "no GL display: " << why;

  const char* vertex = "void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n";
  const char* fragment = R"(
out vec4 colour;
void main() {
#ifdef RED
  colour = vec4(1.0, 0.0, 0.0, 1.0);
#else
  colour = vec4(1.0);
#endif
#ifdef BROKEN
  not glsl at all;
#endif
}
)";
  engine::ShaderVariants variants(vertex, fragment, {"RED", "BROKEN"}, !epoxy_is_desktop_gl());
  EXPECT_EQ(variants.built(), 0);
  engine::ShaderProgram* plain = variants.get(0);
  engine::ShaderProgram* red = variants.get(1);
  ASSERT_NE(plain, nullptr) << variants.error();
  ASSERT_NE(red, nullptr) << variants.error();
  EXPECT_NE(plain, red);
  EXPECT_EQ(variants.get(0), plain);
  EXPECT_EQ(variants.built(), 2);
  EXPECT_TRUE(variants.error().empty());

  EXPECT_EQ(variants.get(2), nullptr);
  const std::string log = variants.error();
  EXPECT_FALSE(log.empty());
  EXPECT_EQ(variants.get(3), nullptr);
  EXPECT_EQ(variants.get(2), nullptr);
  EXPECT_EQ(variants.built(), 2);
  EXPECT_EQ(variants.get(4), nullptr) << "no such flag";
}

// Mean colour of the image's rows y0..y1 between columns x0 and x1.
engine::Vec3 meanColour(const engine::Image& img, int x0, int x1, int y0, int y1) {
  engine::Vec3 sum{0.f};
  int n = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2, ++n) sum += engine::Vec3(img.colour(x, y));
  return sum / float(n);
}

// The water reads the depths under its own pixels for every camera: one drawn into the
// top-right quarter (as the mini-map is) sees the same water as the same view over the
// whole window, on its first frame and on later ones, when its copy of the depths is kept
// because nothing in its view moved. (The copy was once clipped away by the quarter's
// scissor box, and the water read whatever depths lay there.)
TEST(GlRenderDepthCopyTest, CameraInACornerSeesItsOwnDepths) {
  std::string why;
  auto window = hiddenWindow(&why);
  if (!window) GTEST_SKIP() << "no GL display: " << why;

  const auto picture = [&](engine::ViewportRect viewport, int frames, bool nudge) {
    engine::GlRenderer renderer(window->width(), window->height());
    engine::Engine engine;
    engine.services().provide<engine::RenderBackend>(&renderer);
    engine.scenes().add("lake", [](engine::Scene& s) { test::buildRaceScene(s); });
    engine.loadSceneNow("lake");
    engine::GameObject* camera = engine.scene()->findWithTag("MainCamera");
    camera->getComponent<engine::Camera>()->viewport = viewport;
    for (int i = 0; i < frames; ++i) renderer.render(*engine.scene());
    if (nudge) {
      // A changed view is copied afresh, not read from the kept copy.
      camera->transform().setPosition(camera->transform().position() + engine::Vec3(0.f, 6.f, 0.f));
      for (int i = 0; i < frames; ++i) renderer.render(*engine.scene());
    }
    return renderer.screenshot();
  };
  const engine::ViewportRect whole{0.f, 0.f, 1.f, 1.f}, corner{0.5f, 0.5f, 0.5f, 0.5f};
  const engine::Image full = picture(whole, 1, false);
  const engine::Image fullNudged = picture(whole, 1, true);
  ASSERT_EQ(full.width, 1280);
  // The water in the lower part of the view, and the same part of the quarter (image rows
  // run from the top, so the top-right quarter is rows 0..360, columns 640..1280).
  const engine::Vec3 water = meanColour(full, 0, 1280, 430, 700);
  const engine::Vec3 waterNudged = meanColour(fullNudged, 0, 1280, 430, 700);
  for (int frames : {1, 3}) {
    SCOPED_TRACE(frames);
    const engine::Image quarter = picture(corner, frames, false);
    EXPECT_LT(glm::distance(meanColour(quarter, 640, 1280, 215, 350), water), 0.02f);
    const engine::Image nudged = picture(corner, frames, true);
    EXPECT_LT(glm::distance(meanColour(nudged, 640, 1280, 215, 350), waterNudged), 0.02f);
  }
}

// A post standing clear of deep water: the water round its outline is water, not foam.
// (When every opaque draw went into the water's half-size depth copy, a water pixel beside
// the post could read the post's depth from the texel it shares with it, take the water
// there for none at all, and foam: a white fringe round every rider over the water.)
TEST(GlRenderDepthCopyTest, NoFoamRoundWhatStandsAboveTheWater) {
  std::string why;
  auto window = hiddenWindow(&why);
  if (!window) GTEST_SKIP() << "no GL display: " << why;
  engine::GlRenderer renderer(window->width(), window->height());
  engine::Engine engine;
  engine.services().provide<engine::RenderBackend>(&renderer);
  engine.scenes().add("post", [](engine::Scene& s) {
    auto& camera = s.createObject("camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0.f, 3.f, -9.f});
    camera.transform().setRotation(engine::lookRotation(engine::Vec3(0.f, -2.f, 9.f)));
    camera.addComponent<engine::Camera>();
    s.createObject("water").addComponent<engine::WaterSurface>().size = {200.f, 200.f};
    auto bed = std::make_shared<engine::Mesh>(engine::makeBox({200.f, 1.f, 200.f}), "bed");
    auto& floor = s.createObject("bed");
    floor.transform().setPosition({0.f, -6.f, 0.f});
    floor.addComponent<engine::MeshRenderer>(bed, std::make_shared<engine::Material>());
    auto post = std::make_shared<engine::Mesh>(engine::makeBox({0.6f, 3.f, 0.6f}), "post");
    auto black = std::make_shared<engine::Material>();
    black->setColor({0.f, 0.f, 0.f, 1.f});
    auto& standing = s.createObject("post");
    standing.transform().setPosition({0.f, 2.1f, 0.f});  // its foot 0.6 above the water
    standing.addComponent<engine::MeshRenderer>(post, black);
  });
  engine.loadSceneNow("post");
  renderer.render(*engine.scene());
  const engine::Image img = renderer.screenshot();
  ASSERT_EQ(img.width, 1280);
  const auto brightness = [&](int x, int y) {
    const engine::Vec4 c = img.colour(x, y);
    return std::max({c.r, c.g, c.b});
  };
  // Along each row that crosses the post with water on both sides, the pixels just off
  // its outline are not foam: the water there, dark or mirroring the sky, has little red.
  int rows = 0;
  for (int y = 0; y < img.height; ++y) {
    int left = -1, right = -1;
    for (int x = 0; x < img.width; ++x)
      if (brightness(x, y) < 0.02f) {
        if (left < 0) left = x;
        right = x;
      }
    if (left < 40 || right < 0 || right > img.width - 40 || right - left > 400) continue;
    if (img.colour(left - 30, y).b < img.colour(left - 30, y).r + 0.1f) continue;  // not water
    ++rows;
    for (int d = 1; d <= 2; ++d) {
      EXPECT_LT(img.colour(left - d, y).r, 0.7f) << "left of the post, row " << y;
      EXPECT_LT(img.colour(right + d, y).r, 0.7f) << "right of the post, row " << y;
    }
  }
  EXPECT_GT(rows, 40) << "the post stands over the water in too few rows";
}

INSTANTIATE_TEST_SUITE_P(Contexts, GlRenderTest,
                         ::testing::Values(Context{false, false, false, 1.f, "Desktop33"},
                                           Context{false, true, true, 1.f, "Desktop33IntoWindow"},
                                           Context{false, false, false, 0.5f, "Desktop33HalfScale"},
                                           Context{true, false, false, 1.f, "Gles3"},
                                           Context{true, true, false, 1.f, "Gles3IntoWindow"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
