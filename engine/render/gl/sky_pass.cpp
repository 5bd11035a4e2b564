#include "engine/render/gl/passes.h"

#include <algorithm>

#include "engine/render/gl/shader_sources.h"

namespace engine {

bool SkyPass::build(bool gles, std::string* log) {
  const std::string vs = std::string(glsl::kCommon) + glsl::kSkyVertex;
  const std::string fs = std::string(glsl::kCommon) + glsl::kSkyFragment;
  program_ = ShaderProgram::build(vs, fs, "", gles, log);
  glGenVertexArrays(1, &emptyVao_);
  return program_ != nullptr;
}

namespace {

// The first row of the viewport, from the bottom, where the sky can look like anything
// but its plain ground colour: below about 15 degrees under the horizon its gradient has
// ended, and the sun's glow is gone 60 degrees from the sun. Sampled on a coarse grid of
// the screen with a row's margin; the pixels below are left to the clear.
int firstSkyRow(const FrameState& frame) {
  constexpr int kColumns = 8, kRows = 32;
  const Mat4 inverse = glm::inverse(frame.viewProjection);
  const Vec3 sun = frame.lighting.sunDirection;
  for (int i = 0; i <= kRows; ++i) {
    for (int j = 0; j <= kColumns; ++j) {
      const Vec4 far =
          inverse * Vec4(-1.f + 2.f * float(j) / kColumns, -1.f + 2.f * float(i) / kRows, 1.f, 1.f);
      const Vec3 d = glm::normalize(Vec3(far) / far.w - frame.eye);
      if (d.y > -0.3f || glm::dot(d, sun) > 0.5f)
        return std::max(0, (i - 1) * frame.viewport.w / kRows);
    }
  }
  return frame.viewport.w;
}

}  // namespace

SkyPass::~SkyPass() {
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

void SkyPass::draw(const FrameState& frame) {
  // Drawn after the opaque meshes at the far plane: only the uncovered pixels pay for it,
  // and only the rows that are not plain ground colour are covered at all (a pixel hidden
  // by the depth test still costs a software renderer its test).
  const glm::ivec4& v = frame.viewport;
  const int bottom = firstSkyRow(frame);
  if (bottom >= v.w) return;
  glScissor(v.x, v.y + bottom, v.z, v.w - bottom);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  program_->use();
  applyFrame(*program_, frame);
  program_->set("uInvViewProj", glm::inverse(frame.viewProjection));
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glScissor(v.x, v.y, v.z, v.w);
}

}  // namespace engine
