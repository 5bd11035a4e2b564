#include "engine/ui/gl/overlay_pipeline.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// Pixels map to clip space from the bottom-left: at a screen width of 800, x 0 gives -1, 400 gives
// 0 and 800 gives 1. Depth 0..1 is stretched to -1..1, which GL's default depth range turns back
// into the same window depth.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in float aFill;
layout(location = 5) in vec2 aFlags;
layout(location = 6) in float aDepth;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out float vFill;
flat out vec2 vFlags;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vFill = aFill;
  vFlags = aFlags;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, aDepth * 2.0 - 1.0, 1.0);
}
)";

// Radial fills run clockwise from twelve o'clock across the quad (mirrored when
// anticlockwise); both edges of the wedge are smoothed over about a pixel. A software
// renderer runs both sides of a branch that differs across a block, so each kind of quad
// has its own variant: GLYPH reads the atlas's coverage, RADIAL takes any quad.
constexpr const char* kFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in float vFill;
flat in vec2 vFlags;
out vec4 fragColor;
const float kTau = 6.2831853;

float radialCoverage(vec2 local, float amount, bool anticlockwise) {
  vec2 d = local - 0.5;
  if (anticlockwise) d.x = -d.x;
  float turn = atan(d.x, d.y) / kTau;
  if (turn < 0.0) turn += 1.0;
  float pixel = length(fwidth(local)) / (max(length(d), 1e-4) * kTau);
  return clamp((amount - turn) / pixel + 0.5, 0.0, 1.0) * clamp(turn / pixel + 0.5, 0.0, 1.0);
}

void main() {
#if defined(RADIAL)
  float glyph = vFlags.y;
  // Glyph uvs come in atlas texels, so the atlas may grow under laid-out texts.
  vec2 uv = vUv * mix(vec2(1.0), 1.0 / vec2(textureSize(uTexture, 0)), glyph);
  vec4 texel = texture(uTexture, uv);
  texel = mix(texel, vec4(1.0, 1.0, 1.0, texel.r), glyph);
  vec4 color = texel * vColor;
  if (vFlags.x > 0.5) color.a *= radialCoverage(vLocal, vFill, vFlags.x > 1.5);
  fragColor = color;
#elif defined(GLYPH)
  float coverage = texture(uTexture, vUv / vec2(textureSize(uTexture, 0))).r;
  fragColor = vec4(vColor.rgb, vColor.a * coverage);
#else
  fragColor = texture(uTexture, vUv) * vColor;
#endif
}
)";

void attribute(GLuint index, GLint size, GLenum type, GLboolean normalized, std::size_t offset) {
  // The stride is a whole OverlayVertex, and the offset is passed as a pointer because GL reads it
  // as a byte position in the bound array buffer.
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, type, normalized, GLsizei(sizeof(OverlayVertex)),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

OverlayPipeline::OverlayPipeline() {
  const bool gles = !epoxy_is_desktop_gl();
  const char* defines[] = {"", "#define GLYPH 1\n", "#define RADIAL 1\n"};
  for (int k = 0; k < kKinds; ++k) {
    programs_[k] = ShaderProgram::build(kVertex, kFragment, defines[k], gles, &error_);
    if (!programs_[k]) {
      for (auto& p : programs_) p.reset();
      break;
    }
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(OverlayVertex, x));
  attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(OverlayVertex, u));
  attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(OverlayVertex, color));
  attribute(3, 2, GL_FLOAT, GL_FALSE, offsetof(OverlayVertex, localX));
  attribute(4, 1, GL_FLOAT, GL_FALSE, offsetof(OverlayVertex, fill));
  attribute(5, 2, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(OverlayVertex, radial));
  attribute(6, 1, GL_FLOAT, GL_FALSE, offsetof(OverlayVertex, depth));
  glBindVertexArray(0);
}

OverlayPipeline::~OverlayPipeline() {
  glDeleteBuffers(1, &ibo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

// Capacity doubles from 256, so 600 quads give 1024 and later frames up to that size upload
// nothing. The VAO must be bound by the caller, since the upload goes to the element buffer it
// holds.
void OverlayPipeline::ensureIndices(int quads) {
  if (quads <= indexedQuads_) return;
  int n = indexedQuads_ ? indexedQuads_ : 256;
  while (n < quads) n *= 2;
  std::vector<std::uint32_t> indices(std::size_t(n) * 6);
  for (std::uint32_t q = 0; q < std::uint32_t(n); ++q) {
    const std::uint32_t v = q * 4;
    // Two triangles share the diagonal from corner 0 to corner 2; quad 1 gives 4, 5, 6 and 4, 6,
    // 7.
    const std::uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
    std::copy_n(quad, 6, &indices[q * 6]);
  }
  // The VAO keeps the element buffer binding.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  indexedQuads_ = n;
}

int OverlayPipeline::draw(const OverlayBatch& batch, int width, int height) {
  if (!ok() || batch.quadCount() == 0 || width <= 0 || height <= 0) return 0;
  const GLboolean blendWas = glIsEnabled(GL_BLEND);
  glViewport(0, 0, width, height);
  // Tested against the picture's depths, never written: world elements hide behind what
  // stands in front of them, screen elements (depth 0) pass everywhere.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Colour blends over the picture; alpha accumulates coverage, so a read-back stays opaque.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  glBindVertexArray(vao_);
  ensureIndices(batch.quadCount());
  const auto& vertices = batch.vertices();
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // A fresh store each frame, so the driver never waits on last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(OverlayVertex)),
               vertices.data(), GL_STREAM_DRAW);
  int calls = 0;
  ShaderProgram* current = nullptr;
  for (const OverlayBatch::Run& run : batch.runs()) {
    ShaderProgram* program = programs_[int(run.kind)].get();
    if (program != current) {
      current = program;
      program->use();
      program->set("uScreen", Vec2(float(width), float(height)));
    }
    program->setTexture("uTexture", 0, run.texture);
    glDrawElements(GL_TRIANGLES, run.quadCount * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(std::size_t(run.firstQuad) * 6 * 4));
    ++calls;
  }
  glBindVertexArray(0);
  glUseProgram(0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glDisable(GL_DEPTH_TEST);
  if (!blendWas) glDisable(GL_BLEND);
  return calls;
}

}  // namespace engine
