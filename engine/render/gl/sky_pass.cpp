#include "engine/render/gl/passes.h"

#include "engine/render/gl/shader_sources.h"

namespace engine {

bool SkyPass::build(bool gles, std::string* log) {
  const std::string vs = std::string(glsl::kCommon) + glsl::kSkyVertex;
  const std::string fs = std::string(glsl::kCommon) + glsl::kSkyFragment;
  program_ = ShaderProgram::build(vs, fs, "", gles, log);
  glGenVertexArrays(1, &emptyVao_);
  return program_ != nullptr;
}

SkyPass::~SkyPass() {
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

void SkyPass::draw(const FrameState& frame) {
  // Drawn after the opaque meshes at the far plane: only the uncovered pixels pay for it.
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
}

}  // namespace engine
