#include "engine/ui/gl/world_canvas_items.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_touch_system.h"

namespace engine {
namespace {

constexpr float kEpsilon = 1e-6f;

// Canvas units to window pixels for one canvas, with the depth in front of the camera
// (as Camera::worldToScreenPoint has it), the matrices made once per canvas.
struct Projector {
  Projector(const Camera& camera, Vec2 screen, const Mat4& toWorld, float mirror)
      : toEye(camera.viewMatrix() * toWorld * glm::scale(Mat4(1.f), Vec3(mirror, 1.f, 1.f))),
        projection(camera.projectionMatrix(camera.aspect(screen))),
        origin(camera.viewport.x * screen.x, camera.viewport.y * screen.y),
        extent(camera.viewport.width * screen.x, camera.viewport.height * screen.y) {}

  Vec3 screenPoint(Vec2 p) const {
    const Vec4 eye = toEye * Vec4(p, 0.f, 1.f);
    const Vec4 clip = projection * eye;
    const float w = std::abs(clip.w) > kEpsilon ? clip.w : kEpsilon;
    return {origin + (Vec2(clip) / w * 0.5f + 0.5f) * extent, eye.z};
  }

  // Where the depth buffer has the point, 0 (near) to 1 (far).
  float windowDepth(Vec2 p) const {
    const Vec4 clip = projection * (toEye * Vec4(p, 0.f, 1.f));
    const float w = std::abs(clip.w) > kEpsilon ? clip.w : kEpsilon;
    return std::clamp(clip.z / w * 0.5f + 0.5f, 0.f, 1.f);
  }

  Mat4 toEye, projection;
  Vec2 origin, extent;
};

bool overlaps(const std::array<Vec2, 4>& corners, Vec2 lo, Vec2 hi) {
  Vec2 a = corners[0], b = corners[0];
  for (const Vec2& c : corners) {
    a = glm::min(a, c);
    b = glm::max(b, c);
  }
  return a.x <= hi.x && a.y <= hi.y && b.x >= lo.x && b.y >= lo.y;
}

}  // namespace

std::vector<DrawItem> projectWorldCanvas(const Canvas& canvas, const Camera& camera,
                                         Vec2 screenSize) {
  std::vector<DrawItem> items = canvas.collect();
  if (items.empty()) return items;
  const Transform& t = canvas.transform();
  // Seen from the +z side the canvas's own x runs to the viewer's left: mirror it.
  const Vec3 toCamera = camera.transform().position() - t.position();
  const Projector p(camera, screenSize, t.localToWorld(),
                    glm::dot(toCamera, t.forward()) > 0.f ? -1.f : 1.f);

  const UiFrame root = canvas.rootFrame();
  Vec2 centre(0.f);
  for (const Vec2& corner : root.corners()) {
    if (p.screenPoint(corner).z < camera.nearClip) return {};
    centre += corner * 0.25f;
  }
  // One depth for the whole canvas, its centre's: a tag is small and faces the camera,
  // and its texts must not cut into its own backing.
  const float depth = p.windowDepth(centre);
  const Vec2 lo{camera.viewport.x * screenSize.x, camera.viewport.y * screenSize.y};
  const Vec2 hi =
      lo + Vec2(camera.viewport.width * screenSize.x, camera.viewport.height * screenSize.y);

  std::vector<DrawItem> out;
  out.reserve(items.size());
  for (DrawItem item : items) {
    const std::array<Vec2, 4> local = item.corners;
    for (int i = 0; i < 4; ++i) item.corners[i] = Vec2(p.screenPoint(local[i]));
    if (!overlaps(item.corners, lo, hi)) continue;
    // Pixels per canvas unit where the element stands, up its side (what text sizes by).
    const float units = glm::length(local[3] - local[0]);
    const float pixels = glm::length(item.corners[3] - item.corners[0]);
    item.pixelScale *= units > kEpsilon ? pixels / units : 0.f;
    const Vec2 bottom = item.corners[1] - item.corners[0];
    item.rotation = glm::degrees(std::atan2(bottom.y, bottom.x));
    item.depth = depth;
    out.push_back(item);
  }
  return out;
}

std::vector<DrawItem> collectWorldOverlay(Scene& scene, Vec2 screenSize) {
  std::vector<DrawItem> out;
  const Camera* camera = Camera::main(scene);
  const auto* events = scene.findSystem<UiTouchSystem>();
  if (!camera || !events) return out;
  struct Placed {
    float distance;
    const Canvas* canvas;
  };
  std::vector<Placed> canvases;
  const Vec3 eye = camera->transform().position();
  for (const Canvas* canvas : events->canvases())
    if (canvas->mode == Canvas::Mode::World && canvas->isLive())
      canvases.push_back({glm::length(canvas->transform().position() - eye), canvas});
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Placed& a, const Placed& b) { return a.distance > b.distance; });
  for (const Placed& c : canvases) {
    std::vector<DrawItem> items = projectWorldCanvas(*c.canvas, *camera, screenSize);
    out.insert(out.end(), items.begin(), items.end());
  }
  return out;
}

}  // namespace engine
