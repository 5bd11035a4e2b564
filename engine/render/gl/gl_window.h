// A small SDL2 window with a current OpenGL 3.3 core context (or OpenGL ES 3.0), for the
// renderer's own tests and benchmarks and for an app that wants no more than that:
// resizable, 1280 x 720 by default, vsync, fullscreen toggle.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct Image;

struct GlWindowOptions {
  std::string title = "Spindrift";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool vsync = true;
  bool fullscreen = false;
  bool hidden = false;      // tests and benchmarks read the picture back instead
  bool depthBuffer = true;  // lets the renderer draw straight into the window
  bool gles = false;        // ask for OpenGL ES 3.0 instead of desktop 3.3 core
};

class GlWindow {
 public:
  // The window with its context current, or null (and the reason in `error`) when no
  // display or no suitable context is available.
  static std::unique_ptr<GlWindow> open(const GlWindowOptions& options = {},
                                        std::string* error = nullptr);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  void swap();
  // Drawable size in pixels (differs from the window size on high-density screens).
  int width() const;
  int height() const;
  bool fullscreen() const { return fullscreen_; }
  void setFullscreen(bool on);
  void toggleFullscreen() { setFullscreen(!fullscreen_); }
  // The picture the desktop shows for the window (title bar, task switcher); an empty
  // image leaves the desktop's default.
  void setIcon(const Image& icon);
  bool gles() const { return gles_; }
  SDL_Window* sdlWindow() const { return window_; }

 private:
  GlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  bool gles_ = false;
};

}  // namespace engine
