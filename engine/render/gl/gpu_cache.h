// GPU copies of meshes and textures, made on first use and kept per model object (keyed
// by its id). A copy is uploaded again when the model's version moves on, and dropped
// once nothing has drawn with it for a while (the model is gone or hidden).
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

class Mesh;
class Texture;

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  GLsizei indexCount = 0;
  std::uint64_t version = 0;
  long lastUsed = 0;
};

class GpuCache {
 public:
  GpuCache() = default;
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  const GpuMesh& mesh(const Mesh& mesh);
  GLuint texture(const Texture& texture);
  // Call once a frame; frees what has not been used for `kKeepFrames` frames.
  void endFrame();

  static constexpr long kKeepFrames = 300;

 private:
  struct GpuTexture {
    GLuint id = 0;
    std::uint64_t version = 0;
    long lastUsed = 0;
  };
  std::unordered_map<std::uint64_t, GpuMesh> meshes_;
  std::unordered_map<std::uint64_t, GpuTexture> textures_;
  long frame_ = 0;
};

// The texture unit uploads go through, left to no sampler.
inline constexpr int kUploadUnit = 15;

// Uploads RGBA8 pixels (rows from the top) into texture `id`; v = 0 samples the bottom
// row, as mesh UVs expect. Bindings on the other units are left as they were.
void uploadTexture(GLuint id, const Texture& texture);

}  // namespace engine
