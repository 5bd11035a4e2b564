/*
 * Draws lists of meshes, giving each item the shader variant its material and position call for.
 * The opaque and transparent passes set depth and blend state, then send every item down the same
 * path: pick a variant, switch program if it differs from the last, set the item's uniforms, draw.
 * Camera and lighting uniforms go out only on a program switch, which `current_` tracks through a
 * pass. `build` has to come first, as it makes the variant table.
 */
#include "engine/render/gl/passes.h"

#include <algorithm>

#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/shader_sources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Only the point lights that reach the item's box, so most pixels loop over none.
void applyLights(ShaderProgram& p, const FrameState& f, const Bounds& box) {
  Vec4 positions[kMaxPointLights], colors[kMaxPointLights];
  int count = 0;
  for (const PointLightData& light : f.lighting.pointLights) {
    const Vec3 centre{light.position};
    // The box point nearest the light decides. A box from x = 0 to 2 and a light level with it at
    // x = 5 are 3 apart, so a range of 3 is skipped; the vertex shader's falloff is zero there
    // anyway. The box must be in world space, like the lights.
    const Vec3 nearest = glm::clamp(centre, box.min, box.max);
    if (glm::distance(nearest, centre) >= light.position.w) continue;
    positions[count] = light.position;
    colors[count++] = light.color;
  }
  // Sent even when zero, since the program would otherwise keep the previous item's count.
  p.set("uLightCount", count);
  if (count > 0) {
    p.setArray("uLightPos[0]", positions, count);
    p.setArray("uLightColor[0]", colors, count);
  }
}

void applyCaustics(ShaderProgram& p, const FrameState& f) {
  const CausticsData& c = f.lighting.caustics;
  const Texture& pattern = c.texture ? *c.texture : *f.textures->caustics;
  p.set("uCausticView", c.view);
  p.set("uCausticProj", c.projection);
  p.setTexture("uCausticTex", kUnitCaustics, f.cache->texture(pattern));
  p.set("uCausticScale", c.scale);
  p.set("uCausticIntensity", c.intensity);
  p.set("uCausticColor", c.color);
  p.set("uHeightCut", c.heightCut);
  // The fragment shader multiplies this by 8 times the depth below the cut. For an `underwaterCut`
  // of 1 it is 0.3125, so 2.5 - 2.5 * depth holds full strength down to 0.6 and reaches zero at 1.
  // The floor of 0.01 avoids dividing by zero.
  p.set("uReachSlope", 1.f / (3.2f * std::max(c.underwaterCut, 0.01f)));
}

void applyBlend(Material::Blend blend) {
  if (blend == Material::Blend::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, blend == Material::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

bool MeshPass::build(bool gles, std::string* log) {
  // The flag order must match the Variant bits: LIT is bit 0, TEXTURED bit 3.
  variants_ = std::make_unique<ShaderVariants>(
      std::string(glsl::kCommon) + glsl::kMeshVertex,
      std::string(glsl::kCommon) + glsl::kMeshFragment,
      std::vector<std::string>{"LIT", "GLOSSY", "CAUSTICS", "TEXTURED"}, gles);
  // The others are linked when first drawn; these two take every branch of the source,
  // so a fault in it shows when the renderer is made.
  if (variants_->get(0) && variants_->get(kVariants - 1)) return true;
  if (log) *log = variants_->error();
  return false;
}

ShaderProgram* MeshPass::programFor(const MeshDraw& item, const FrameState& frame) {
  const Material& m = *item.material;
  const CausticsData& caustics = frame.lighting.caustics;
  // A textured, lit material with the default gloss of 0.25, clear of the caustics, gives 8 + 1 +
  // 2 = 11.
  int variant = m.mainTexture() ? kTextured : 0;
  if (m.shader() != shaders::kUnlit && m.shader() != shaders::kParticles) {
    variant |= kLit;
    if (m.getFloat("_Glossiness", 0.25f) > 0.f) variant |= kGlossy;
    // Only what reaches down under the cut pays for the caustics.
    if (caustics.on && item.box.min.y < caustics.heightCut) variant |= kCaustics;
  }
  ShaderProgram* wanted = variants_->get(unsigned(variant));
  if (wanted && wanted != current_) {
    current_ = wanted;
    wanted->use();
    applyFrame(*wanted, frame);
    if (variant & kCaustics) applyCaustics(*wanted, frame);
  }
  return wanted;
}

void MeshPass::draw(const MeshDraw& item, const FrameState& frame) {
  const Material& m = *item.material;
  ShaderProgram* program = programFor(item, frame);
  if (!program) return;
  ShaderProgram& p = *program;
  const GpuMesh& gpu = frame.cache->mesh(*item.mesh);
  if (gpu.indexCount == 0) return;
  if (m.shader() != shaders::kUnlit && m.shader() != shaders::kParticles)
    applyLights(p, frame, item.box);
  p.set("uModel", item.model);
  // The inverse transpose keeps normals at right angles to the surface under uneven scaling; the
  // shader normalizes the result.
  p.set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
  p.set("uColor", m.color());
  p.set("uEmission", Vec3(m.getColor("_Emission", Vec4(0.f))));
  p.set("uGloss", m.getFloat("_Glossiness", 0.25f));
  if (m.mainTexture()) p.setTexture("uMainTex", kUnitMain, frame.cache->texture(*m.mainTexture()));
  if (m.doubleSided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
  }
  glBindVertexArray(gpu.vao);
  glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
}

void MeshPass::drawOpaque(const std::vector<MeshDraw>& items, const FrameState& frame) {
  // Other passes may have bound their own programs since, and the frame's uniforms must be sent
  // afresh.
  current_ = nullptr;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  for (const MeshDraw& item : items) draw(item, frame);
}

void MeshPass::drawTransparent(const std::vector<MeshDraw>& items, const FrameState& frame) {
  current_ = nullptr;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Tested but not written, so one transparent surface cannot hide another drawn after it.
  glDepthMask(GL_FALSE);
  for (const MeshDraw& item : items) {
    applyBlend(item.material->blend());
    draw(item, frame);
  }
  // Clearing the depth buffer obeys this mask too, so it must not stay off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine
