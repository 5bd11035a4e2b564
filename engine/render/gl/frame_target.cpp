/*
 * Owns the framebuffers a frame is drawn into and the half-size depth copies that shaders read. In
 * direct mode frames go straight to the window and fbo_ stays 0; otherwise they go to an offscreen
 * colour and depth pair that present() blits to the window. ensure() must come first, as it
 * chooses the mode and the sizes, then bind(), then copyDepth() or keptDepthCopy() once there is
 * depth to copy, and present() last.
 */
#include "engine/render/gl/frame_target.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// Only level 0 gets storage, so the min filter must not ask for mipmaps or the texture would be
// incomplete. Leaves the texture bound.
GLuint makeTexture(GLint format, GLenum layout, GLenum type, int width, int height) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, layout, type, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

bool complete() {
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

FrameTarget::~FrameTarget() {
  release();
}

void FrameTarget::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (copyFbo_) glDeleteFramebuffers(1, &copyFbo_);
  const GLuint textures[] = {color_, depth_, depthCopy_};
  for (GLuint t : textures)
    if (t) glDeleteTextures(1, &t);
  // Kept copies take their size and format from the shared copy, so they go when it goes.
  for (auto& [camera, kept] : kept_) {
    glDeleteFramebuffers(1, &kept.fbo);
    glDeleteTextures(1, &kept.texture);
  }
  kept_.clear();
  fbo_ = copyFbo_ = color_ = depth_ = depthCopy_ = 0;
  // A zero size keeps the next ensure() from taking its early return for a real window size.
  width_ = height_ = 0;
}

// Leaves the copy's framebuffer bound, so bind() has to run before drawing. Odd sizes round down:
// a width of 1281 gives 640 texels, the last being 639 as in depthCopyLast().
bool FrameTarget::makeDepthCopy(const DepthFormat& format) {
  copyFormat_ = format;
  copyWidth_ = std::max(width_ / 2, 1);
  copyHeight_ = std::max(height_ / 2, 1);
  depthCopy_ = makeTexture(format.internal, format.layout, format.type, copyWidth_, copyHeight_);
  glGenFramebuffers(1, &copyFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, copyFbo_);
  const GLenum attachment =
      format.layout == GL_DEPTH_STENCIL ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, depthCopy_, 0);
  // A depth-only framebuffer draws and reads no colour.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  return complete();
}

bool FrameTarget::makeOffscreen() {
  direct_ = false;
  color_ = makeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, width_, height_);
  depth_ = makeTexture(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, width_, height_);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  if (!complete()) return false;
  return makeDepthCopy({GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT});
}

// The texture format a copy of the window's depth must have: blits between depth buffers
// need the very same format. None when we have no such texture format.
std::optional<FrameTarget::DepthFormat> FrameTarget::windowDepthFormat() {
  GLint depthBits = 0, stencilBits = 0, kind = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                        GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL,
                                        GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencilBits);
  // Asking for the component type of a depth buffer that does not exist is a GL error.
  if (depthBits > 0)
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, &kind);
  // Clears the error flags, or an old error would look like a failed blit to copyDepth().
  while (glGetError() != GL_NO_ERROR) {
  }
  const bool floating = kind == GL_FLOAT;
  // Stands before the stencil test because this is the one packed format handled; 16 depth bits
  // with 8 of stencil give none, and ensure() goes offscreen.
  if (depthBits == 24 && stencilBits == 8)
    return DepthFormat{GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8};
  if (stencilBits != 0) return std::nullopt;
  if (depthBits == 16)
    return DepthFormat{GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
  if (depthBits == 24)
    return DepthFormat{GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
  if (depthBits == 32 && floating)
    return DepthFormat{GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT};
  // Normalized 32-bit depth textures exist on desktop GL only.
  if (depthBits == 32 && epoxy_is_desktop_gl())
    return DepthFormat{GL_DEPTH_COMPONENT32, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
  return std::nullopt;
}

bool FrameTarget::ensure(int width, int height, bool allowDirect) {
  const bool same = width == width_ && height == height_ && allowDirect == allowDirect_;
  // fbo_ is 0 in direct mode, so direct_ is needed to tell a ready target from an empty one.
  if ((fbo_ || direct_) && same) return true;
  release();
  width_ = width;
  height_ = height;
  allowDirect_ = allowDirect;
  if (allowDirect && !directFailed_) {
    if (const auto format = windowDepthFormat()) {
      direct_ = makeDepthCopy(*format);
      // A complete framebuffer does not prove that a blit from the window works, so the first
      // copyDepth() looks for an error.
      checkCopy_ = direct_;
      if (direct_) return true;
      // Removes the half-made copy, but also zeroes the size, which makeOffscreen() needs set
      // again.
      release();
      width_ = width;
      height_ = height;
    }
  }
  return makeOffscreen();
}

void FrameTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width_, height_);
}

void FrameTarget::blitDepth(GLuint into, int x, int y, int width, int height) {
  // A blit is clipped by the scissor box, which holds the camera's rectangle in full-size
  // pixels: a camera away from the bottom-left corner (the mini-map) had its half-size
  // copy cut away entirely and read the view's depths there instead.
  const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
  // Halves the edges rather than the size, so rectangles that share an edge still meet: x 100 with
  // width 301 fills 50 to 200. Depth can only be blitted with GL_NEAREST.
  glBlitFramebuffer(x, y, x + width, y + height, x / 2, y / 2, (x + width) / 2, (y + height) / 2,
                    GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  if (scissored) glEnable(GL_SCISSOR_TEST);
}

// Reuses the camera's copy until the signature changes. A new rectangle alone triggers no blit, so
// the signature has to cover it along with whatever alters the depth. The texture stays owned
// here; callers must not delete it.
GLuint FrameTarget::keptDepthCopy(const void* camera, std::uint64_t signature, int x, int y,
                                  int width, int height) {
  auto [it, made] = kept_.try_emplace(camera);
  KeptCopy& kept = it->second;
  if (made) {
    // As large as the shared copy, the camera's rectangle at the same place, so the
    // shaders read it the same way; only the rows it covers are ever touched.
    kept.texture = makeTexture(copyFormat_.internal, copyFormat_.layout, copyFormat_.type,
                               copyWidth_, copyHeight_);
    glGenFramebuffers(1, &kept.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, kept.fbo);
    const GLenum attachment =
        copyFormat_.layout == GL_DEPTH_STENCIL ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, kept.texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  }
  // A new texture holds no depth yet, whatever signature its entry starts with.
  if (made || kept.signature != signature) {
    blitDepth(kept.fbo, x, y, width, height);
    kept.signature = signature;
  }
  return kept.texture;
}

// The address is the key, so a camera later created at the same one would find the old entry
// unless it is forgotten.
void FrameTarget::forgetKeptCopy(const void* camera) {
  const auto it = kept_.find(camera);
  if (it == kept_.end()) return;
  glDeleteFramebuffers(1, &it->second.fbo);
  glDeleteTextures(1, &it->second.texture);
  kept_.erase(it);
}

void FrameTarget::copyDepth(int x, int y, int width, int height) {
  blitDepth(copyFbo_, x, y, width, height);
  if (checkCopy_) {
    checkCopy_ = false;
    // A driver that will not copy the window's depth here says so once; from the next
    // frame we draw offscreen instead.
    if (glGetError() != GL_NO_ERROR) {
      // direct_ stays true, so present() still leaves this frame in the window; the next ensure()
      // sees directFailed_ and goes offscreen.
      directFailed_ = true;
      release();
    }
  }
}

void FrameTarget::present(int windowWidth, int windowHeight) const {
  if (!direct_) {
    // Equal sizes copy pixel for pixel; linear filtering only serves a stretch, say from 960 x 540
    // to 1920 x 1080.
    const bool same = windowWidth == width_ && windowHeight == height_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
