// A camera: field of view, clip planes, clear colour, draw order and viewport. The one
// on the object tagged "MainCamera" is the main camera. Screen points are in pixels from
// the bottom-left corner of the window, y up, like touch positions.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Scene;

struct Ray {
  Vec3 origin{0.f};
  Vec3 direction{kForward};  // unit length
  Vec3 point(float distance) const { return origin + direction * distance; }
};

// A part of the window in 0..1 of its width and height, from the bottom-left.
struct ViewportRect {
  float x = 0.f, y = 0.f, width = 1.f, height = 1.f;
};

class Camera : public ComponentOf<Camera> {
 public:
  enum class Clear {
    Sky,         // the scene's sky
    SolidColor,  // clearColor
    DepthOnly,   // draws over the cameras before it
  };

  float fieldOfView = 60.f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.f;
  Vec4 clearColor{0.19f, 0.3f, 0.47f, 1.f};
  Clear clear = Clear::Sky;
  float depth = 0.f;  // cameras draw in ascending depth
  bool fog = true;    // false: this view leaves out the scene's distance fog (a map from high up)
  ViewportRect viewport;
  // Bit n set: this camera draws the renderers, water and particles of objects on layer n.
  // A small view that needs only part of the scene (a map of the ground) leaves the rest
  // out, since every triangle drawn costs time and memory on a software renderer.
  std::uint32_t cullingMask = 0xffffffffu;

  // Whether objects on `layer` are drawn by this camera (layers outside 0..31 never are).
  bool drawsLayer(int layer) const {
    return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0;
  }

  // The enabled camera on the first active object tagged "MainCamera", or none.
  static Camera* main(const Scene& scene);

  Mat4 viewMatrix() const;
  Mat4 projectionMatrix(float aspect) const;
  // Width over height of this camera's part of a screen of `screenSize` pixels.
  float aspect(const Vec2& screenSize) const;

  // Pixels from the bottom-left in x, y; z is the distance in front of the camera along
  // its axis (negative behind it).
  Vec3 worldToScreenPoint(const Vec3& world, const Vec2& screenSize) const;
  // In front of the camera and inside its viewport.
  bool isOnScreen(const Vec3& world, const Vec2& screenSize) const;

  // The same for many points of one frame, with the matrices made once (a map's markers).
  struct ScreenProjection {
    Mat4 view;
    Mat4 projection;
    Vec2 screenSize;
  };
  ScreenProjection screenProjection(const Vec2& screenSize) const;
  Vec3 worldToScreenPoint(const Vec3& world, const ScreenProjection& p) const;
  // Whether a point from worldToScreenPoint is in front of the camera and inside its viewport.
  bool seesScreenPoint(const Vec3& screenPoint, const Vec2& screenSize) const;
  // The ray from the camera through a screen point in pixels.
  Ray screenPointToRay(const Vec2& pixel, const Vec2& screenSize) const;

 protected:
  void onCreate() override;
};

// The window size in pixels from the render backend the app provides as a service, or
// 1280 x 720 when there is none (headless).
Vec2 screenSize(const Scene& scene);

}  // namespace engine
