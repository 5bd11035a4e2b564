/*
 * Turns live particles into camera-facing quads on the CPU and draws them in as few calls as the
 * blending order allows. Each frame the emitters are sorted far to near, their particles are
 * expanded into one shared vertex list, and neighbouring emitters with the same texture and blend
 * mode are joined into a batch. The list is uploaded once, then each batch draws its own range of
 * a reusable index buffer. Batch ranges are counted in particles, so vertices, indices and batches
 * must all follow the same order.
 */
#include "engine/render/gl/passes.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/shader_sources.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// A streak's half axes: `u` along the particle's motion as the camera sees it (half its
// travel over the emitter's stretch, never shorter than its size), `r` across it, facing
// the eye. A particle moving straight at the eye keeps its square.
void stretchAlong(const Particle& p, const ParticleEmitter& e, const Mat4& toWorld,
                  const Vec3& centre, const Vec3& eye, float half, Vec3& r, Vec3& u) {
  // Velocity is transformed with w = 0, so the emitter's rotation and scale apply but its position
  // does not.
  const bool local = e.space == ParticleEmitter::SimulationSpace::Local;
  const Vec3 travel = (local ? Vec3(toWorld * Vec4(p.velocity, 0.f)) : p.velocity) * e.stretch;
  const Vec3 toEye = glm::normalize(eye - centre);
  const Vec3 across = glm::cross(travel, toEye);
  const float acrossLength = glm::length(across);
  // Also taken by a particle at rest; `r` and `u` then keep the square axes the caller put in
  // them.
  if (acrossLength < 1e-4f) return;
  r = across * (half / acrossLength);
  const Vec3 along = glm::cross(toEye, across / acrossLength);  // travel, flattened to the view
  // The dot product is the length of the flattened travel. With `half` = 0.1, a travel of 0.6
  // across the view gives a half length of 0.3, while a travel of 0.1 would give 0.05 and is
  // raised to 0.1.
  u = along * std::max(half, 0.5f * glm::dot(travel, along));
}

}  // namespace

bool ParticlePass::build(bool gles, std::string* log) {
  const std::string vs = std::string(glsl::kCommon) + glsl::kParticleVertex;
  const std::string fs = std::string(glsl::kCommon) + glsl::kParticleFragment;
  program_ = ShaderProgram::build(vs, fs, "", gles, log);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  // The vertex array records the attribute layout together with the buffer bound at the time, so
  // later uploads can refill `vbo_` without setting the pointers again. The attribute numbers
  // match the locations in kParticleVertex.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = GLsizei(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
  return program_ != nullptr;
}

// Needs the GL context to be current. The ids are zero if `build` never ran.
ParticlePass::~ParticlePass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ebo_) glDeleteBuffers(1, &ebo_);
}

// Leaves `vao_` bound, which the draw calls that follow rely on.
void ParticlePass::upload(std::size_t particles) {
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // A fresh store each frame, so the driver need not wait for last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  if (particles > indexCapacity_) {
    // Growing at least twofold keeps rebuilds rare: from 100, a need for 120 makes room for 200,
    // and a need for 500 makes room for 500.
    indexCapacity_ = std::max(particles, indexCapacity_ * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(indexCapacity_ * 6);
    for (std::uint32_t q = 0; q < indexCapacity_; ++q) {
      // Two triangles share the diagonal of each quad: quad 1 gets 4, 5, 6 and 4, 6, 7. The
      // pattern does not depend on the particles, so it is rewritten only on growth.
      const std::uint32_t b = q * 4;
      indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    // Bound while `vao_` is bound, so the vertex array remembers it for later frames.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
  }
}

void ParticlePass::draw(const std::vector<ParticleEmitter*>& emitters, const FrameState& frame) {
  // Emitters back to front; within one, particles keep their order (spray is forgiving).
  struct Entry {
    const ParticleEmitter* emitter;
    float distance;
  };
  std::vector<Entry> order;
  for (const ParticleEmitter* e : emitters)
    if (e->particleCount() > 0)
      order.push_back({e, glm::distance(e->transform().position(), frame.eye)});
  if (order.empty()) return;
  std::sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.distance > b.distance; });

  const Vec3 right = frame.camera->transform().right();
  const Vec3 up = frame.camera->transform().up();
  vertices_.clear();
  batches_.clear();
  std::size_t total = 0;
  for (const Entry& entry : order) {
    const ParticleEmitter& e = *entry.emitter;
    const Material* m = e.material.get();
    const Texture* texture =
        m && m->mainTexture() ? m->mainTexture().get() : frame.textures->particle.get();
    const bool additive = m && m->blend() == Material::Blend::Additive;
    const Vec4 tint = m ? m->color() : Vec4(1.f);
    // Only neighbours are joined, since merging across another emitter would break the far to near
    // order. Emitters of 10 and 5 particles with the same look, then one of 8 with another, give
    // the ranges (0, 15) and (15, 8).
    if (batches_.empty() || batches_.back().texture != texture ||
        batches_.back().additive != additive)
      batches_.push_back({texture, additive, total, 0});
    const bool local = e.space == ParticleEmitter::SimulationSpace::Local;
    const Mat4 toWorld = local ? e.transform().localToWorld() : Mat4(1.f);
    for (const Particle& p : e.particles()) {
      const float t = std::clamp(p.age / std::max(p.lifetime, 1e-4f), 0.f, 1.f);
      // Size runs from full at birth to `endSizeScale` at death: size 2 with an end scale of 3 has
      // a half size of 2 midway through its life.
      const float half = p.size * glm::mix(1.f, e.endSizeScale, t) * 0.5f;
      Vec4 c = p.color * tint;
      // A quick fade in over the first tenth of life, then a linear fade out: 0.475 at t = 0.05,
      // 0.9 at t = 0.1 and 0 at t = 1.
      if (e.fadeOut) c.a *= std::min(t * 10.f, 1.f) * (1.f - t);
      const Vec3 centre = local ? Vec3(toWorld * Vec4(p.position, 1.f)) : p.position;
      Vec3 r = right * half, u = up * half;
      if (e.stretch > 0.f) stretchAlong(p, e, toWorld, centre, frame.eye, half, r, u);
      // Corners go round the quad from the lower left, the order the index pattern and the UVs
      // below count on.
      const Vec3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
      const float uvs[4][2] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
      for (int k = 0; k < 4; ++k)
        vertices_.push_back({{corners[k].x, corners[k].y, corners[k].z},
                             {uvs[k][0], uvs[k][1]},
                             {c.r, c.g, c.b, c.a}});
    }
    batches_.back().count += e.particles().size();
    total += e.particles().size();
  }
  upload(total);

  ShaderProgram& prog = *program_;
  prog.use();
  applyFrame(prog, frame);
  // Without a depth copy the shader must skip its fetch, as no texture is set for it.
  prog.set("uSoft", frame.depthCopy ? 1 : 0);
  if (frame.depthCopy) prog.setTexture("uDepthTex", kUnitDepth, frame.depthCopy);
  prog.set("uDepthLast", depthCopyLast(frame));
  prog.set("uDepthToEye", depthToEye(frame));
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  // The mesh pass leaves culling as its last item needed it, so it is set here.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  for (const Batch& b : batches_) {
    glBlendFunc(GL_SRC_ALPHA, b.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    prog.setTexture("uMainTex", kUnitMain, frame.cache->texture(*b.texture));
    // Six indices per particle; the last argument is a byte offset. The batch (15, 8) draws 48
    // indices from index 90, which is byte 360.
    glDrawElements(GL_TRIANGLES, GLsizei(b.count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(b.first * 6 * sizeof(std::uint32_t)));
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine
