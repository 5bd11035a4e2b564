// The OpenGL forward renderer: draws a scene's cameras into an offscreen target (opaque
// meshes lit by sun, ambient and point lights, sky, water, transparent meshes, particles),
// copies it to the window and hands over for the UI overlay. It needs an OpenGL 3.3 core
// or GLES 3.0 context current on this thread and the drawable size in pixels.
#pragma once

#include <memory>
#include <string>

#include "engine/render/render_backend.h"

namespace engine {

class GlRenderer : public RenderBackend {
 public:
  GlRenderer(int width, int height);
  ~GlRenderer() override;

  // False when a shader failed to build (error() says why); render() then does nothing.
  bool ok() const;
  const std::string& error() const;

  void render(Scene& scene) override;
  Image screenshot() override;
  int width() const override { return width_; }
  int height() const override { return height_; }
  void resize(int width, int height) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int width_;
  int height_;
};

// Writes an image as PNG; false when the file cannot be written.
bool writePng(const Image& image, const std::string& path);

}  // namespace engine
