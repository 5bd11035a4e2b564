// Where the 3D pass draws: into colour and depth textures of our own that are copied to
// the window when the frame is done, or, when asked and the window's depth buffer can be
// copied, straight into the window's framebuffer (nothing to copy at the end). Either way a
// half-size copy of the depth is kept for the water and particle shaders (a texture cannot be read
// while it is the depth being tested against; half size is plenty for foam and soft edges).
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace engine {

class FrameTarget {
 public:
  FrameTarget() = default;
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // (Re)makes what is needed when the size changed; false if the target is incomplete.
  // `allowDirect` false keeps it offscreen (a picture smaller than the window).
  bool ensure(int width, int height, bool allowDirect);
  void bind() const;
  // Copies the depth inside the given pixel rectangle to depthCopy(), at half size.
  void copyDepth(int x, int y, int width, int height);
  // The same copy for a camera whose depths repeat frame after frame (one standing still
  // over a scene that does not move, as the mini-map's), into a texture of its own that is
  // made again only when `signature` (what those depths depend on) changes. A copy waits
  // until every draw before it is rasterized, so each one skipped lets a software
  // renderer's threads run on. Returns the texture.
  GLuint keptDepthCopy(const void* camera, std::uint64_t signature, int x, int y, int width,
                       int height);
  // Drops the kept copy of a camera that is gone.
  void forgetKeptCopy(const void* camera);
  // Puts the finished picture in the window of the given size, stretched if need be
  // (nothing to do when drawing there directly). Leaves the window's framebuffer bound.
  void present(int windowWidth, int windowHeight) const;

  // The offscreen framebuffer (0 when drawing into the window).
  GLuint framebuffer() const { return fbo_; }
  bool direct() const { return direct_; }
  GLuint depthCopy() const { return depthCopy_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct DepthFormat {
    GLint internal;
    GLenum layout, type;
  };
  static std::optional<DepthFormat> windowDepthFormat();
  bool makeDepthCopy(const DepthFormat& format);
  struct KeptCopy {
    GLuint texture = 0, fbo = 0;
    std::uint64_t signature = 0;
  };
  void blitDepth(GLuint into, int x, int y, int width, int height);
  bool makeOffscreen();
  void release();

  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  GLuint copyFbo_ = 0, depthCopy_ = 0;
  DepthFormat copyFormat_{};
  std::unordered_map<const void*, KeptCopy> kept_;
  int width_ = 0, height_ = 0;
  int copyWidth_ = 0, copyHeight_ = 0;
  bool direct_ = false;
  bool allowDirect_ = false;
  bool directFailed_ = false;  // the window's depth could not be copied: stay offscreen
  bool checkCopy_ = false;     // the first copy from the window is checked for errors
};

}  // namespace engine
