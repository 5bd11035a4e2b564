#include "engine/render/gl/gpu_cache.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  float color[4];
};

void uploadMesh(GpuMesh& gpu, const Mesh& mesh) {
  // A mesh without normals gets them on a copy; the rest is read where it lies, as an
  // upload mid-race (a tile coming back into view) meets the renderer's busiest moment.
  std::optional<MeshData> withNormals;
  if (mesh.data().normals.size() != mesh.data().positions.size()) {
    withNormals = mesh.data();
    computeNormals(*withNormals);
  }
  const MeshData& data = withNormals ? *withNormals : mesh.data();
  std::vector<Vertex> vertices(data.positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Vertex& v = vertices[i];
    const Vec3& p = data.positions[i];
    const Vec3& n = data.normals[i];
    const Vec2 uv = i < data.uvs.size() ? data.uvs[i] : Vec2(0.f);
    const Vec4 c = i < data.colors.size() ? data.colors[i] : Vec4(1.f);
    v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
  }
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  const auto stride = GLsizei(sizeof(Vertex));
  const auto attribute = [&](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, offsetof(Vertex, position));
  attribute(1, 3, offsetof(Vertex, normal));
  attribute(2, 2, offsetof(Vertex, uv));
  attribute(3, 4, offsetof(Vertex, color));
  glBindVertexArray(0);
  gpu.indexCount = GLsizei(data.indices.size());
  gpu.version = mesh.version();
}

// The next mip level of RGBA8 pixels: each texel the mean of (up to) four below it.
std::vector<std::uint8_t> halved(const std::vector<std::uint8_t>& px, int w, int h) {
  // An odd size loses its last column or row: width 5 gives 2 texels, from columns 0-1 and 2-3. At
  // size 1 the clamps below read the same texel twice, so the mean still holds.
  const int hw = std::max(w / 2, 1), hh = std::max(h / 2, 1);
  std::vector<std::uint8_t> out(std::size_t(hw) * hh * 4);
  for (int y = 0; y < hh; ++y)
    for (int x = 0; x < hw; ++x) {
      const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
      const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
      for (int c = 0; c < 4; ++c) {
        const auto at = [&](int px_, int py) {
          return int(px[(std::size_t(py) * w + px_) * 4 + c]);
        };
        // Adding 2 rounds to nearest instead of down: 10, 11, 11, 11 sum to 43, and 45 / 4 gives
        // 11 where 43 / 4 would give 10.
        out[(std::size_t(y) * hw + x) * 4 + c] =
            std::uint8_t((at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
      }
    }
  return out;
}

}  // namespace

void uploadTexture(GLuint id, const Texture& texture) {
  const int w = texture.width(), h = texture.height();
  const auto& px = texture.pixels();
  std::vector<std::uint8_t> flipped(px.size());
  const std::size_t row = std::size_t(w) * 4;
  // GL takes the first uploaded row as v = 0, so the bottom row goes in first: with h = 3, output
  // row 0 is source row 2.
  for (int y = 0; y < h; ++y)
    std::copy_n(&px[std::size_t(h - 1 - y) * row], row, &flipped[std::size_t(y) * row]);
  // Upload through a unit no sampler uses: a texture made mid-frame must not replace what
  // the draw in progress has bound on the active unit.
  GLint active = GL_TEXTURE0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  glActiveTexture(GL_TEXTURE0 + kUploadUnit);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
  if (texture.filter == Texture::Filter::Nearest) minFilter = magFilter = GL_NEAREST;
  if (texture.filter == Texture::Filter::Mipmapped) {
    // Nearest mip level: half the texel reads of blending two, which a software
    // renderer notices and a player does not.
    minFilter = GL_LINEAR_MIPMAP_NEAREST;
    // The levels are made here rather than by glGenerateMipmap: a software renderer
    // builds a blit shader for that on first use, a noticeable pause on the first frame.
    int lw = w, lh = h;
    std::vector<std::uint8_t> level = std::move(flipped);
    // The chain must reach 1 x 1, or a mipmapped filter finds the texture incomplete. A 4 x 2
    // image gives 2 x 1 as level 1 and 1 x 1 as level 2.
    for (int i = 1; lw > 1 || lh > 1; ++i) {
      level = halved(level, lw, lh);
      lw = std::max(lw / 2, 1);
      lh = std::max(lh / 2, 1);
      glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, lw, lh, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  glActiveTexture(GLenum(active));
}

GpuCache::~GpuCache() {
  for (auto& [id, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
  }
  for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
}

const GpuMesh& GpuCache::mesh(const Mesh& mesh) {
  GpuMesh& gpu = meshes_[mesh.id()];
  // A new entry holds version 0, so a mesh with any other version uploads on first use. The
  // returned reference survives later insertions into the map, but not the endFrame() that erases
  // the entry.
  if (gpu.version != mesh.version()) uploadMesh(gpu, mesh);
  gpu.lastUsed = frame_;
  return gpu;
}

GLuint GpuCache::texture(const Texture& texture) {
  GpuTexture& gpu = textures_[texture.id()];
  if (!gpu.id) glGenTextures(1, &gpu.id);
  if (gpu.version != texture.version()) {
    uploadTexture(gpu.id, texture);
    gpu.version = texture.version();
  }
  gpu.lastUsed = frame_;
  return gpu.id;
}

void GpuCache::endFrame() {
  ++frame_;
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    GpuMesh& m = it->second;
    // The count was raised first, so an entry used this frame has age 1. One stamped 10 is deleted
    // when the count reaches 310.
    if (frame_ - m.lastUsed < kKeepFrames) {
      ++it;
      continue;
    }
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
    it = meshes_.erase(it);
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed < kKeepFrames) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.id);
    it = textures_.erase(it);
  }
}

}  // namespace engine
