// The offscreen target the 3D pass draws into: colour and depth textures of the window's
// size, plus a half-size copy of the depth that the water and particle shaders read (a
// texture cannot be read while it is the depth being tested against; half size is plenty
// for foam and soft edges and a quarter of the copying). The finished picture is copied to
// the window, and screenshots read it back from here.
#pragma once

#include <epoxy/gl.h>

namespace engine {

class FrameTarget {
 public:
  FrameTarget() = default;
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // (Re)makes the textures when the size changed; false if the target is incomplete.
  bool ensure(int width, int height);
  void bind() const;
  // Copies the depth inside the given pixel rectangle to depthCopy(), at half size.
  void copyDepth(int x, int y, int width, int height) const;
  // Copies the colour to the window's framebuffer.
  void present() const;

  GLuint framebuffer() const { return fbo_; }
  GLuint depthCopy() const { return depthCopy_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void release();
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  GLuint copyFbo_ = 0, depthCopy_ = 0;
  int width_ = 0, height_ = 0;
  int copyWidth_ = 0, copyHeight_ = 0;
};

}  // namespace engine
