// The OpenGL forward renderer: draws a scene's cameras (opaque meshes lit by sun, ambient
// and point lights, sky, water, transparent meshes, particles), then hands over for the UI
// overlay. It needs an OpenGL 3.3 core or GLES 3.0 context current on this thread and the
// drawable size in pixels. By default it draws into a target of its own and copies that to
// the window, so screenshot() is good at any time; drawing straight into the window saves
// the copy (see setDrawIntoWindow).
#pragma once

#include <memory>
#include <string>

#include "engine/render/render_backend.h"

namespace engine {

// Starts painting the renderer's own textures (clouds, water detail, caustics, spray) on
// a thread, so a window opening meanwhile does not wait for them; a renderer made after
// takes them. Call once, before any renderer is made.
void prepareRendererTextures();

class GlRenderer : public RenderBackend {
 public:
  GlRenderer(int width, int height);
  ~GlRenderer() override;

  // False when a shader failed to build (error() says why); render() then does nothing.
  bool ok() const;
  const std::string& error() const;
  // Draw straight into the window when its depth buffer can be copied (a window made
  // with one): one full-screen copy less per frame. screenshot() must then be taken
  // before the window's buffers are swapped. Off by default.
  void setDrawIntoWindow(bool on) { intoWindow_ = on; }
  // True when the last frame was drawn straight into the window.
  bool drawsIntoWindow() const;
  // Draws the 3D picture at this share of the window's size (0.25..1) and stretches it;
  // the overlay stays sharp. A lever for slow machines; 1 by default. Below 1, too,
  // screenshot() must come before the swap.
  void setRenderScale(float scale);
  float renderScale() const { return scale_; }

  void render(Scene& scene) override;
  // The last frame, overlay included.
  Image screenshot() override;
  int width() const override { return width_; }
  int height() const override { return height_; }
  void resize(int width, int height) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int width_;
  int height_;
  float scale_ = 1.f;
  bool intoWindow_ = false;
};

}  // namespace engine
