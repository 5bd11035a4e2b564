// What the app draws scenes with: one frame of a scene from its cameras into the window,
// a read-back of the last frame, and a hook for the UI to draw over the 3D picture.
// NullRenderBackend is the headless twin: it draws nothing and counts frames.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/image.h"
#include "engine/core/math.h"

namespace engine {

class Scene;

class RenderBackend {
 public:
  // Called after the 3D pass each frame with the window size in pixels.
  using OverlayDrawer = std::function<void(int width, int height)>;

  virtual ~RenderBackend() = default;

  // Draws the scene from its enabled cameras in depth order, then the overlay.
  virtual void render(Scene& scene) = 0;
  // The last frame drawn, or an empty image when there is none.
  virtual Image screenshot() = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // The window changed size.
  virtual void resize(int width, int height) = 0;

  void setOverlayDrawer(OverlayDrawer drawer) { overlay_ = std::move(drawer); }
  long frameCount() const { return frames_; }

 protected:
  void countFrame() { ++frames_; }
  void drawOverlay(int width, int height) {
    if (overlay_) overlay_(width, height);
  }

 private:
  OverlayDrawer overlay_;
  long frames_ = 0;
};

class NullRenderBackend : public RenderBackend {
 public:
  explicit NullRenderBackend(int width = 1280, int height = 720);

  void render(Scene& scene) override;
  Image screenshot() override { return {}; }
  int width() const override { return width_; }
  int height() const override { return height_; }
  void resize(int width, int height) override;

 private:
  int width_;
  int height_;
};

}  // namespace engine
