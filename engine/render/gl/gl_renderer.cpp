#include "engine/render/gl/gl_renderer.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl/frame_target.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/passes.h"
#include "engine/render/lod_group.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/particle_system.h"
#include "engine/render/procedural_textures.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_world.h"
#include "engine/render/water_surface.h"

namespace engine {

struct GlRenderer::Impl {
  GpuCache cache;
  FrameTarget target;
  BuiltinTextures textures;
  MeshPass meshes;
  SkyPass sky;
  WaterPass water;
  ParticlePass particles;
  std::string error;
  bool ok = false;
  bool drewFrame = false;
  bool shotInWindow = false;   // the last frame is only in the window's back buffer
  bool rasterInParts = false;  // see FrameState::rasterInParts
  // Each camera's depth signature of its last frame (see FrameTarget::keptDepthCopy).
  std::unordered_map<const Camera*, std::uint64_t> lastDepths;

  void renderCamera(Scene& scene, RenderWorld& world, const Camera& camera, Vec2 size);
  GLuint depthCopyFor(const Camera& camera, const FrameState& f, const DrawList& list);
  void forgetCamerasGone(const std::vector<Camera*>& cameras);
};

namespace {

// Ripple normals (x, z) in red and green and two unrelated foam noises in blue and alpha,
// so the water gets its ripples and its foam from the same fetches.
std::shared_ptr<Texture> waterDetail() {
  auto t = waterNormalTexture(256, 7);
  const auto coarse = noiseTexture(Vec4(0.f, 0.f, 0.f, 1.f), Vec4(1.f), 256, 6, 5);
  const auto fine = noiseTexture(Vec4(0.f, 0.f, 0.f, 1.f), Vec4(1.f), 256, 12, 6);
  std::vector<std::uint8_t> px = t->pixels();
  for (std::size_t i = 0; i < px.size(); i += 4) {
    px[i + 2] = coarse->pixels()[i];
    px[i + 3] = fine->pixels()[i];
  }
  t->setPixels(std::move(px));
  t->setName("water detail");
  return t;
}

BuiltinTextures paintBuiltins() {
  BuiltinTextures t;
  t.clouds = noiseTexture(Vec4(0.f, 0.f, 0.f, 1.f), Vec4(1.f), 256, 4, 11);
  t.waterDetail = waterDetail();
  t.caustics = causticsTexture(128, 0.f, 3);
  t.particle = sprayTexture(64);
  return t;
}

std::shared_future<BuiltinTextures>& builtinsBeingPainted() {
  static std::shared_future<BuiltinTextures> painting;
  return painting;
}

// The ones painted ahead (see prepareRendererTextures), or painted now.
BuiltinTextures makeBuiltins() {
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  auto& painting = builtinsBeingPainted();
  if (!painting.valid()) return paintBuiltins();
  return painting.get();
}

// Pixel rectangle of a camera's viewport in a target of `size`.
struct PixelRect {
  int x, y, width, height;
};

// Sums up what a camera's depths depend on: its view, its viewport and the opaque draws
// (mesh, its version, where, and whether both faces are drawn). The sky and the clear
// write no depth but the far plane's.
std::uint64_t depthSignature(const FrameState& f, const DrawList& list) {
  std::uint64_t h = 1469598103934665603ull;
  const auto add = [&h](const void* data, std::size_t n) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  };
  add(&f.viewProjection, sizeof(f.viewProjection));
  add(&f.viewport, sizeof(f.viewport));
  for (const MeshDraw& d : list.opaque) {
    const std::uint64_t mesh[2] = {d.mesh->id(), d.mesh->version()};
    add(mesh, sizeof(mesh));
    add(&d.model, sizeof(d.model));
    const bool both = d.material->doubleSided;
    add(&both, sizeof(both));
  }
  return h;
}

// The highest any of these surfaces can reach (their waves and wakes at the most), with a
// little room; none for no surface or one that is tilted, which would need its own test.
std::optional<float> highestWater(const std::vector<WaterSurface*>& waters) {
  if (waters.empty()) return std::nullopt;
  float top = -std::numeric_limits<float>::infinity();
  for (const WaterSurface* w : waters) {
    if (glm::dot(w->transform().up(), kUp) < 0.9999f) return std::nullopt;
    top = std::max(top, w->transform().position().y + w->field().highest());
  }
  constexpr float kMargin = 0.05f;
  return top + kMargin;
}

PixelRect pixelRect(const ViewportRect& v, Vec2 size) {
  const int x = int(std::clamp(v.x, 0.f, 1.f) * size.x);
  const int y = int(std::clamp(v.y, 0.f, 1.f) * size.y);
  const int w = int(std::clamp(v.x + v.width, 0.f, 1.f) * size.x) - x;
  const int h = int(std::clamp(v.y + v.height, 0.f, 1.f) * size.y) - y;
  return {x, y, std::max(w, 0), std::max(h, 0)};
}

// Mesa's software rasterizers: a hardware driver queues the work anyway, and a wait in
// mid-frame would only stall it.
bool softwareRasterizer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!name) return false;
  const std::string_view renderer(name);
  return renderer.find("llvmpipe") != std::string_view::npos ||
         renderer.find("softpipe") != std::string_view::npos;
}

}  // namespace

void prepareRendererTextures() {
  auto& painting = builtinsBeingPainted();
  if (!painting.valid()) painting = std::async(std::launch::async, paintBuiltins).share();
}

GlRenderer::GlRenderer(int width, int height)
    : impl_(std::make_unique<Impl>()), width_(std::max(width, 1)), height_(std::max(height, 1)) {
  const bool gles = !epoxy_is_desktop_gl();
  Impl& m = *impl_;
  m.textures = makeBuiltins();
  m.rasterInParts = softwareRasterizer();
  m.ok = m.meshes.build(gles, &m.error) && m.sky.build(gles, &m.error) &&
         m.water.build(gles, &m.error) && m.particles.build(gles, &m.error);
  if (m.ok && !m.target.ensure(width_, height_, false)) {
    m.ok = false;
    m.error = "offscreen target incomplete";
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::ok() const {
  return impl_->ok;
}
const std::string& GlRenderer::error() const {
  return impl_->error;
}
bool GlRenderer::drawsIntoWindow() const {
  return impl_->target.direct();
}

void GlRenderer::resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void GlRenderer::Impl::renderCamera(Scene& scene, RenderWorld& world, const Camera& camera,
                                    Vec2 size) {
  const PixelRect rect = pixelRect(camera.viewport, size);
  if (rect.width == 0 || rect.height == 0) return;
  glViewport(rect.x, rect.y, rect.width, rect.height);
  glScissor(rect.x, rect.y, rect.width, rect.height);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  const RenderSettings& settings = scene.system<RenderSettings>();
  if (camera.clear == Camera::Clear::SolidColor) {
    glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clear == Camera::Clear::Sky) {
    // Well below the horizon the sky is its plain ground colour: cleared to it, the sky
    // pass need only cover the rows above (see SkyPass).
    const Vec4 ground = settings.groundColor;
    glClearColor(ground.r, ground.g, ground.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  FrameState f;
  f.camera = &camera;
  f.view = camera.viewMatrix();
  f.projection = camera.projectionMatrix(float(rect.width) / float(rect.height));
  f.viewProjection = f.projection * f.view;
  f.eye = camera.transform().position();
  f.forward = camera.transform().forward();
  f.nearClip = camera.nearClip;
  f.farClip = camera.farClip;
  f.time = float(scene.engine().time().timeSinceSceneLoaded());
  f.targetSize = size;
  f.viewport = {rect.x, rect.y, rect.width, rect.height};
  f.settings = &settings;
  f.lighting = gatherLighting(world, *f.settings, f.eye);
  f.textures = &textures;
  f.cache = &cache;

  if (LodSystem* lod = scene.findSystem<LodSystem>()) lod->chooseFor(f.eye);
  DrawList list = buildDrawList(world, camera, f.viewProjection);

  std::vector<WaterSurface*> waters = world.waters.live();
  std::vector<ParticleEmitter*> emitters;
  if (auto* ps = scene.findSystem<ParticleSystem>()) emitters = ps->emitters();
  const auto leftOut = [&](const Component* c) {
    return !camera.drawsLayer(c->gameObject().layer());
  };
  std::erase_if(waters, leftOut);
  std::erase_if(emitters, leftOut);
  // Whatever stands clear of the water is drawn after it: out of its depth copy (which then
  // waits for less, and whose half-size texels no longer put a foam fringe round their
  // outlines), and set up while the water's pixels are filled.
  const std::optional<float> waterTop = highestWater(waters);
  const std::vector<MeshDraw> above =
      waterTop ? takeAboveWater(list.opaque, *waterTop, f.eye) : std::vector<MeshDraw>{};
  const bool copiesDepth = !waters.empty() || !emitters.empty();
  // Only a frame the main thread's set-up holds up gains from parts; in a light one the
  // raster threads are what it waits for, and each hand-over and wait only adds to that.
  constexpr std::size_t kFewestInParts = 40;
  f.rasterInParts = rasterInParts && list.opaque.size() >= kFewestInParts;
  meshes.drawOpaque(list.opaque, f, copiesDepth);
  if (copiesDepth) f.depthCopy = depthCopyFor(camera, f, list);
  // The sky writes no depth, so it can follow the copy: the copy then waits for the opaque
  // pixels alone, and the sky's are filled while the water is set up. It must come before
  // the water, which blends over it at the horizon.
  if (camera.clear == Camera::Clear::Sky) sky.draw(f);
  water.draw(waters, f);
  if (f.rasterInParts && !waters.empty()) glFlush();  // the heaviest pixels, started early
  meshes.drawOpaque(above, f);                        // before anything blended over them
  meshes.drawTransparent(list.transparent, f);
  particles.draw(emitters, f);
  glDisable(GL_SCISSOR_TEST);
}

GLuint GlRenderer::Impl::depthCopyFor(const Camera& camera, const FrameState& f,
                                      const DrawList& list) {
  const glm::ivec4& v = f.viewport;
  const std::uint64_t signature = depthSignature(f, list);
  auto [last, first] = lastDepths.try_emplace(&camera, signature);
  const bool repeats = !first && last->second == signature;
  last->second = signature;
  if (repeats) return target.keptDepthCopy(&camera, signature, v.x, v.y, v.z, v.w);
  target.copyDepth(v.x, v.y, v.z, v.w);
  // A software rasterizer makes the copy as a draw of its own, and the first draw that
  // reads it waits for everything handed over by then: waiting here, before the sky is,
  // makes that the copy alone.
  if (f.rasterInParts) glFinish();
  return target.depthCopy();
}

void GlRenderer::Impl::forgetCamerasGone(const std::vector<Camera*>& cameras) {
  for (auto it = lastDepths.begin(); it != lastDepths.end();) {
    if (std::find(cameras.begin(), cameras.end(), it->first) != cameras.end()) {
      ++it;
      continue;
    }
    target.forgetKeptCopy(it->first);
    it = lastDepths.erase(it);
  }
}

void GlRenderer::setRenderScale(float scale) {
  scale_ = std::clamp(scale, 0.25f, 1.f);
}

void GlRenderer::render(Scene& scene) {
  Impl& m = *impl_;
  const int w = std::max(1, int(float(width_) * scale_ + 0.5f));
  const int h = std::max(1, int(float(height_) * scale_ + 0.5f));
  const bool scaled = w != width_ || h != height_;
  if (!m.ok || !m.target.ensure(w, h, intoWindow_ && !scaled)) return;
  m.target.bind();
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);

  RenderWorld& world = renderWorld(scene);
  std::vector<Camera*> cameras = world.cameras.live();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  if (cameras.empty()) {
    // Nothing looks at the scene: show the scene's fog colour rather than old pixels.
    const Vec4 c = scene.system<RenderSettings>().fogColor;
    glClearColor(c.r, c.g, c.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const Camera* camera : cameras) m.renderCamera(scene, world, *camera, Vec2(w, h));
  m.forgetCamerasGone(cameras);
  glBindVertexArray(0);

  // The overlay goes into our own target when it is window-sized, so screenshots can read
  // it back at any time; otherwise into the window after the picture is put there.
  m.shotInWindow = m.target.direct() || scaled;
  if (m.shotInWindow) {
    m.target.present(width_, height_);
  } else {
    m.target.bind();
  }
  glViewport(0, 0, width_, height_);
  // World canvases in the overlay test against the picture's depths; a scaled picture
  // put into the window brought none along, so nothing there hides them.
  if (scaled) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  drawOverlay(width_, height_);
  glDisable(GL_BLEND);
  if (!m.shotInWindow) m.target.present(width_, height_);

  m.cache.endFrame();
  m.drewFrame = true;
  countFrame();
}

Image GlRenderer::screenshot() {
  Impl& m = *impl_;
  Image image;
  if (!m.drewFrame) return image;
  const int w = m.shotInWindow ? width_ : m.target.width();
  const int h = m.shotInWindow ? height_ : m.target.height();
  image.width = w;
  image.height = h;
  image.rgba.resize(std::size_t(w) * h * 4);
  if (m.shotInWindow) {
    // Only the window's back buffer holds this frame, until the swap.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
  } else {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m.target.framebuffer());
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL's rows run bottom up; turned over in place, so a shot costs one picture, not two
  // (a 1280x720 copy is 3.7 MB at the end of a race, when the heap is at its fullest).
  const std::size_t row = std::size_t(w) * 4;
  for (int y = 0; y < h / 2; ++y)
    std::swap_ranges(&image.rgba[std::size_t(y) * row], &image.rgba[std::size_t(y + 1) * row],
                     &image.rgba[std::size_t(h - 1 - y) * row]);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return image;
}

}  // namespace engine
