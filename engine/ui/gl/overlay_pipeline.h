// The GL side of the overlay: a shader for each kind of run (textured or plain quads in a
// colour, glyph coverage, radial fills cut per pixel), a streamed vertex buffer and a
// shared quad index buffer. Draws a batch in pixels with alpha blending and no depth test.
#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/render/gl/shader_program.h"
#include "engine/ui/gl/overlay_batch.h"

namespace engine {

class OverlayPipeline {
 public:
  // Needs a current GL 3.3 core or GLES 3.0 context; ok() is false when the shader failed.
  OverlayPipeline();
  ~OverlayPipeline();
  OverlayPipeline(const OverlayPipeline&) = delete;
  OverlayPipeline& operator=(const OverlayPipeline&) = delete;

  bool ok() const { return programs_[0] != nullptr; }
  const std::string& error() const { return error_; }

  // Draws into the bound framebuffer; returns the number of draw calls.
  int draw(const OverlayBatch& batch, int width, int height);

 private:
  void ensureIndices(int quads);

  static constexpr int kKinds = 3;  // by OverlayBatch::Kind
  std::unique_ptr<ShaderProgram> programs_[kKinds];
  std::string error_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  int indexedQuads_ = 0;
};

}  // namespace engine
