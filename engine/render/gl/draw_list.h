// What one camera draws this frame, worked out on the CPU: visible renderers with their
// world matrices (camera-facing tags turned), opaque ones front to back, transparent
// ones by queue, sorting order and then back to front.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine {

class Camera;
class Material;
class MeshRenderer;
class RenderWorld;

// One mesh with one material, as a camera draws it. (The UI has its own DrawItem: the
// two names must differ, or their inline code would be merged by the linker.)
struct MeshDraw {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Mat4 model{1.f};
  float distance = 0.f;  // from the camera to the bounds' centre
  Bounds box;            // world bounds
  int queue = 0;
  int sortingOrder = 0;
  int pass = 0;  // index of the material on its renderer, to keep overlay passes in order
};

struct DrawList {
  std::vector<MeshDraw> opaque;
  std::vector<MeshDraw> transparent;
};

// The six planes of a view-projection, for culling bounds outside the view.
struct Frustum {
  explicit Frustum(const Mat4& viewProjection);
  bool intersectsSphere(const Vec3& centre, float radius) const;
  Vec4 planes[6];
};

DrawList buildDrawList(RenderWorld& world, const Camera& camera, const Mat4& viewProjection);

// Takes out of `opaque`, in their order, the draws wholly above `waterTop` (the highest any
// water surface in view can reach), for an eye above it too: no water can hide those, so
// they need not be in the depth the water reads and can be drawn after it.
std::vector<MeshDraw> takeAboveWater(std::vector<MeshDraw>& opaque, float waterTop, Vec3 eye);

// The world matrix of an object tagged to face `camera`.
Mat4 facingMatrix(const Mat4& model, const Camera& camera, bool upright);

}  // namespace engine
