#include "engine/render/gl/passes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/shader_sources.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/render/water_surface.h"
#include "engine/render/water_uniforms.h"

namespace engine {

bool WaterPass::build(bool gles, std::string* log) {
  const std::string vs = std::string(glsl::kCommon) + glsl::kWaterVertex;
  const std::string fs = std::string(glsl::kCommon) + glsl::kWaterFragment;
  program_ = ShaderProgram::build(vs, fs, "", gles, log);
  return program_ != nullptr;
}

namespace {

// Few enough that the far rings are not hair-thin on screen: a software renderer shades a
// 4x4 block once for every triangle that touches it, and thin far bands touch each block
// two or three times.
constexpr int kRings = 30;
constexpr int kSegments = 36;
constexpr float kFirstRing = 0.6f;  // world units; the rings widen from there

// Rings (x = 0..1 from the centre out) by place along the arc (z = 0..1); the vertex
// shader spreads them round the camera.
MeshData polarGrid() {
  MeshData m;
  for (int r = 0; r <= kRings; ++r)
    for (int a = 0; a <= kSegments; ++a)
      m.positions.push_back({float(r) / kRings, 0.f, float(a) / kSegments});
  const std::uint32_t row = kSegments + 1;
  for (std::uint32_t r = 0; r < kRings; ++r) {
    for (std::uint32_t a = 0; a < kSegments; ++a) {
      const std::uint32_t i = r * row + a;
      m.indices.insert(m.indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
  }
  m.normals.assign(m.positions.size(), kUp);
  return m;
}

// The arc of water-local angles the camera can see, with room for the waves; the whole
// circle when it looks down steeply enough to see the water behind its feet.
Vec2 visibleArc(const FrameState& frame, const Mat4& model) {
  const Vec3 f = glm::inverse(glm::mat3(model)) * frame.forward;
  const float halfV = frame.camera->fieldOfView * 0.5f;
  const float pitchDown = glm::degrees(std::asin(std::clamp(-f.y, -1.f, 1.f)));
  if (pitchDown + halfV + 20.f > 90.f || glm::length(Vec2(f.x, f.z)) < 1e-3f)
    return {0.f, glm::two_pi<float>()};
  const float aspect = frame.targetSize.x / std::max(frame.targetSize.y, 1.f);
  const float halfH = std::atan(std::tan(glm::radians(halfV)) * aspect) + glm::radians(35.f);
  const float heading = std::atan2(f.z, f.x);
  return {heading - halfH, 2.f * halfH};
}

}  // namespace

const Mesh& WaterPass::grid() {
  if (!grid_) grid_ = std::make_shared<Mesh>(polarGrid(), "water rings");
  return *grid_;
}

void WaterPass::draw(const std::vector<WaterSurface*>& waters, const FrameState& frame) {
  if (waters.empty()) return;
  ShaderProgram& p = *program_;
  p.use();
  applyFrame(p, frame);
  p.setTexture("uNormalTex", kUnitWaterDetail, frame.cache->texture(*frame.textures->waterDetail));
  p.setTexture("uDepthTex", kUnitDepth, frame.depthCopy);
  p.set("uDepthLast", depthCopyLast(frame));
  p.set("uDepthToEye", depthToEye(frame));

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // the shader hands back premultiplied colour

  for (const WaterSurface* w : waters) {
    const WaterWaveUniforms u = waterWaveUniforms(*w, Vec2(frame.eye.x, frame.eye.z), frame.time);
    p.setArray("uWaves[0]", u.waves.data(), WaterSurface::kWaveCount);
    p.setArray("uWaveMotion[0]", u.motion.data(), WaterSurface::kWaveCount);
    if (!u.rings.empty()) p.setArray("uWakeRings[0]", u.rings.data(), int(u.rings.size()));
    p.set("uWakeCount", int(u.rings.size()));
    p.set("uWakeWidth", std::max(u.ringWidth, 0.01f));
    p.set("uWakeFoam", 1.f / std::max(w->field().wake().height, 0.02f));
    const Mat4 model = glm::translate(Mat4(1.f), w->transform().position()) *
                       glm::mat4_cast(w->transform().rotation());
    const Vec2 half = glm::max(w->size, Vec2(0.1f)) * 0.5f;
    const Vec3 eye = Vec3(glm::inverse(model) * Vec4(frame.eye, 1.f));
    const Vec2 centre{eye.x, eye.z};
    const Vec2 farCorner = glm::abs(centre) + half;  // the corner furthest from the camera
    p.set("uModel", model);
    p.set("uGridCentre", centre);
    p.set("uGridRadii", Vec2(kFirstRing, glm::length(farCorner) + 1.f));
    p.set("uGridArc", visibleArc(frame, model));
    p.set("uHalfSize", half);
    p.set("uWaveFade", Vec2(10.f, 20.f) * std::max(w->swell().wavelength, 0.1f));
    // What is the same for every pixel is worked out here, once per surface.
    const FrameLighting& light = frame.lighting;
    const Vec3 ambient = (light.ambientSky + light.ambientGround) * 0.5f;
    const Vec3 bodyLight =
        ambient + light.sunColor * (0.35f + 0.5f * std::max(light.sunDirection.y, 0.f));
    p.set("uDeepLit", Vec3(w->deepColor) * bodyLight);
    p.set("uShallowLit", Vec3(w->shallowColor) * bodyLight);
    p.set("uFoamLit", Vec3(w->foamColor) * (ambient + light.sunColor * 0.8f));
    p.set("uGlint", light.sunColor * (w->specular * 1.6f));
    p.set("uMurkDepth", 0.35f * std::max(w->clarity, 0.01f));
    p.set("uFoamScale", 1.f / std::max(w->foamWidth, 0.01f));
    p.set("uFoamIntensity", w->foamIntensity);
    p.set("uNormalStrength", w->normalStrength);
    p.set("uRippleScale", std::max(w->rippleScale, 0.01f));
    p.set("uRippleSpeed", w->rippleSpeed);
    p.set("uReflectivity", w->reflectivity);
    // Crests foam near the swell's top; on flat water only the wakes do.
    p.set("uCrestScale", 1.f / std::max(w->swell().amplitude * 1.5f, 0.15f));
    const GpuMesh& gpu = frame.cache->mesh(grid());
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glDisable(GL_BLEND);
}

}  // namespace engine
