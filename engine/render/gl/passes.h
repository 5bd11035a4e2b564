// The passes of the forward renderer, in the order a camera runs them: opaque meshes,
// sky, water, transparent meshes, particles. Each owns its programs and draws from the
// camera's FrameState; GL state is set by each pass for itself.
#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/frame_state.h"
#include "engine/render/gl/shader_program.h"

namespace engine {

class Mesh;
class ParticleEmitter;
class WaterSurface;

class MeshPass {
 public:
  bool build(bool gles, std::string* log);
  void drawOpaque(const std::vector<MeshDraw>& items, const FrameState& frame);
  void drawTransparent(const std::vector<MeshDraw>& items, const FrameState& frame);

 private:
  ShaderProgram* programFor(const MeshDraw& item, const FrameState& frame);
  void draw(const MeshDraw& item, const FrameState& frame);
  // TEXTURED only for materials with a main texture: most are plain vertex colours, and a
  // software renderer pays a texture fetch and a varying on every pixel for the white one.
  enum Variant { kLit = 1, kGlossy = 2, kCaustics = 4, kTextured = 8, kVariants = 16 };
  std::unique_ptr<ShaderVariants> variants_;  // by Variant bits; 0 is unlit
  ShaderProgram* current_ = nullptr;
};

class SkyPass {
 public:
  bool build(bool gles, std::string* log);
  void draw(const FrameState& frame);
  ~SkyPass();

 private:
  std::unique_ptr<ShaderProgram> program_;
  GLuint emptyVao_ = 0;
};

class WaterPass {
 public:
  bool build(bool gles, std::string* log);
  void draw(const std::vector<WaterSurface*>& waters, const FrameState& frame);

 private:
  const Mesh& grid();
  std::unique_ptr<ShaderProgram> program_;
  std::shared_ptr<Mesh> grid_;
};

class ParticlePass {
 public:
  bool build(bool gles, std::string* log);
  void draw(const std::vector<ParticleEmitter*>& emitters, const FrameState& frame);
  ~ParticlePass();

 private:
  struct Vertex {
    float position[3];
    float uv[2];
    float color[4];
  };
  struct Batch {
    const Texture* texture;
    bool additive;
    std::size_t first, count;  // in particles
  };
  void upload(std::size_t particles);
  std::unique_ptr<ShaderProgram> program_;
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
  std::size_t indexCapacity_ = 0;  // in particles
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace engine
