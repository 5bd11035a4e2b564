/*
 * Picks and orders the meshes one camera draws. buildDrawList() takes the live renderers through
 * layer, mesh and frustum tests, turns billboards with facingMatrix(), makes one draw per material
 * and sorts the opaque and transparent lists by different rules. takeAboveWater() can then split
 * the opaque list. The draws hold plain pointers to meshes and materials, so those must outlive
 * the list.
 */
#include "engine/render/gl/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"

namespace engine {

// A point is inside while x, y and z lie within -w..w in clip space, so each plane is the matrix's
// last row plus or minus another row; the transpose makes rows reachable as columns.
Frustum::Frustum(const Mat4& m) {
  const glm::mat4 t = glm::transpose(m);
  planes[0] = t[3] + t[0];
  planes[1] = t[3] - t[0];
  planes[2] = t[3] + t[1];
  planes[3] = t[3] - t[1];
  planes[4] = t[3] + t[2];
  planes[5] = t[3] - t[2];
  // Unit normals make the plane equation give world distances, which intersectsSphere() can
  // compare with a radius.
  for (Vec4& p : planes) p /= glm::length(Vec3(p));
}

// Drops a sphere only when it is wholly behind one plane, so one just outside a corner may be
// kept; that costs a draw but loses nothing visible.
bool Frustum::intersectsSphere(const Vec3& centre, float radius) const {
  for (const Vec4& p : planes)
    if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
  return true;
}

Mat4 facingMatrix(const Mat4& model, const Camera& camera, bool upright) {
  const Vec3 position{model[3]};
  const Vec3 scale{glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                   glm::length(Vec3(model[2]))};
  Quat rotation = camera.transform().rotation();
  if (upright) {
    Vec3 forward = camera.transform().forward();
    forward.y = 0.f;
    // Looking straight down leaves no horizontal direction to turn to, so kForward stands in.
    rotation = lookRotation(glm::length(forward) > 1e-4f ? forward : kForward);
  }
  return glm::translate(Mat4(1.f), position) * glm::mat4_cast(rotation) *
         glm::scale(Mat4(1.f), scale);
}

DrawList buildDrawList(RenderWorld& world, const Camera& camera, const Mat4& viewProjection) {
  std::unordered_map<const GameObject*, const Billboard*> facing;
  for (const Billboard* b : world.billboards.live()) facing[&b->gameObject()] = b;

  const Frustum frustum(viewProjection);
  const Vec3 eye = camera.transform().position();
  DrawList list;
  for (MeshRenderer* r : world.renderers.live()) {
    if (!camera.drawsLayer(r->gameObject().layer())) continue;
    const Mesh* mesh = r->mesh().get();
    if (!mesh || mesh->data().empty() || r->materials().empty()) continue;
    Mat4 model = r->transform().localToWorld();
    if (auto it = facing.find(&r->gameObject()); it != facing.end())
      model = facingMatrix(model, camera, it->second->mode == Billboard::Mode::Upright);
    // Taken after the turn, so culling and sorting see the mesh as it will be drawn.
    const Bounds box = mesh->bounds().transformed(model);
    if (!frustum.intersectsSphere(box.center(), glm::length(box.extents()))) continue;
    // A pose gone bad (a NaN in a transform) must not break the sorts below: an order
    // that is not strict lets the sort run off its range. Such a draw goes last.
    float distance = glm::distance(eye, box.center());
    if (!std::isfinite(distance)) distance = std::numeric_limits<float>::max();
    int pass = 0;
    for (const auto& material : r->materials()) {
      MeshDraw item{mesh, material.get(),          model,           distance,
                    box,  material->renderQueue(), r->sortingOrder, pass++};
      (material->transparent() ? list.transparent : list.opaque).push_back(item);
    }
  }
  // A renderer's materials share one distance, so within a queue the stable sort keeps them in
  // material order.
  std::stable_sort(list.opaque.begin(), list.opaque.end(), [](const auto& a, const auto& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    return a.distance < b.distance;  // near first, so hidden pixels are not shaded
  });
  std::stable_sort(list.transparent.begin(), list.transparent.end(),
                   [](const auto& a, const auto& b) {
                     if (a.queue != b.queue) return a.queue < b.queue;
                     // Sorting order outranks distance: order 1 at distance 50 is drawn after
                     // order 0 at distance 5.
                     if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
                     if (a.distance != b.distance) return a.distance > b.distance;
                     return a.pass < b.pass;
                   });
  return list;
}

std::vector<MeshDraw> takeAboveWater(std::vector<MeshDraw>& opaque, float waterTop, Vec3 eye) {
  std::vector<MeshDraw> above;
  // Written as a negation so that a NaN height also takes nothing out.
  if (!(eye.y > waterTop)) return above;
  // A pose gone bad has a NaN box, which counts as not above: it keeps its place.
  const auto it =
      std::stable_partition(opaque.begin(), opaque.end(),
                            [waterTop](const MeshDraw& d) { return !(d.box.min.y > waterTop); });
  // With waterTop 0 and box bottoms at -1, 2 and 0, only the 2 moves out; a box that just touches
  // the level stays.
  above.assign(std::make_move_iterator(it), std::make_move_iterator(opaque.end()));
  opaque.erase(it, opaque.end());
  return above;
}

}  // namespace engine
