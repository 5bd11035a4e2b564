#include "engine/render/gl/gl_window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/core/image.h"

namespace engine {
namespace {

// The GL driver keeps a few allocations for the life of the process, pointed at from its
// own globals, and goes away when the video subsystem quits: once unloaded, LeakSanitizer
// no longer sees those pointers and reports the blocks at exit, with frames it cannot
// name. Keeping every library loaded so far (the driver stays loaded on any ordinary run
// anyway) leaves nothing to report and costs nothing.
void keepLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && *info->dlpi_name)
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

void fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + SDL_GetError();
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const GlWindowOptions& options, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    fail(error, "no video");
    return nullptr;
  }
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      options.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // With a depth buffer the renderer draws straight into the window; without one it
  // draws offscreen and copies the picture over.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, options.depthBuffer ? 24 : 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

  // From here the destructor cleans up: an early return drops w, which frees what exists and
  // balances SDL_InitSubSystem. fail() runs before that, so later SDL calls cannot replace the
  // reason.
  std::unique_ptr<GlWindow> w(new GlWindow());
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!w->window_) {
    fail(error, "no window");
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    fail(error, "no GL context");
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  w->fullscreen_ = options.fullscreen;
  w->gles_ = options.gles;
  return w;
}

GlWindow::~GlWindow() {
  keepLoadedLibraries();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::swap() {
  SDL_GL_SwapWindow(window_);
}

int GlWindow::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int GlWindow::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void GlWindow::setFullscreen(bool on) {
  // The flag changes only on success, so toggleFullscreen() starts from the last state SDL
  // accepted.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    fullscreen_ = on;
}

void GlWindow::setIcon(const Image& icon) {
  if (icon.empty()) return;
  // SDL copies the pixels into the window's icon, so the surface can wrap ours briefly.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

}  // namespace engine
