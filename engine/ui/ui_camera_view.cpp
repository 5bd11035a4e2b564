/*
 * Fits a camera's picture to a UI rectangle and pins marker elements over the world objects they
 * follow. Each pass first switches the children on or off with the camera, then sets the viewport
 * as a fraction of the window, and only then places the markers, because their positions are
 * measured from that new viewport.
 */
#include "engine/ui/ui_camera_view.h"

#include <algorithm>

#include "engine/core/audience.h"
#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void UiCameraView::afterFrameStep() {
  if (watched(services())) place();
}

void UiCameraView::place() {
  Camera* view = camera.get();
  const UiRect* rect = gameObject().getComponent<UiRect>();
  const Canvas* canvas = gameObject().getComponentInParent<Canvas>();
  if (!rect || !canvas) return;
  // The frame's edge and markers go with the picture: a hidden camera leaves no empty frame.
  const bool live = view && view->isLive();
  const Transform& t = transform();
  // Markers are left out here because placeMarker decides for each one; switching them on first
  // would show those whose object is hidden.
  for (int i = 0; i < t.childCount(); ++i)
    if (!isMarker(t.child(i).gameObject())) t.child(i).gameObject().setActive(live);
  if (!live) {
    for (const Marker& marker : markers)
      if (GameObject* element = marker.element.get()) element->setActive(false);
    return;
  }
  const Vec2 screen = canvas->screenSize();
  // A window without area would make the divisions below meaningless, so the last viewport stays.
  if (screen.x <= 0.f || screen.y <= 0.f) return;
  const ScreenRect r = rect->screenRect();
  // Cut to the window: x from -100 to 300 on a window 800 wide gives lo.x 0 and hi.x 0.375, so the
  // viewport is 0.375 wide.
  const Vec2 lo = glm::clamp(r.min / screen, Vec2(0.f), Vec2(1.f));
  const Vec2 hi = glm::clamp(r.max / screen, Vec2(0.f), Vec2(1.f));
  view->viewport = {lo.x, lo.y, std::max(hi.x - lo.x, 0.f), std::max(hi.y - lo.y, 0.f)};
  const Camera::ScreenProjection projection = view->screenProjection(screen);
  for (const Marker& marker : markers)
    placeMarker(marker, *view, projection, canvas->scaleFactor());
}

// Pinned to the rectangle's bottom-left corner, offset in canvas units to the seen spot;
// hidden while its object is, or while the camera cannot see the spot.
void UiCameraView::placeMarker(const Marker& marker, const Camera& view,
                               const Camera::ScreenProjection& projection, float scale) {
  GameObject* element = marker.element.get();
  UiRect* rect = element ? element->getComponent<UiRect>() : nullptr;
  if (!rect) return;
  const GameObject* target = marker.target.get();
  // The origin only stands in for a target that is gone; shown is false then, whatever the
  // projection says.
  const Vec3 world = target ? target->transform().position() : Vec3(0.f);
  const Vec2 screen = projection.screenSize;
  const Vec3 point = view.worldToScreenPoint(world, projection);
  const bool shown = target && target->activeInHierarchy() && view.seesScreenPoint(point, screen);
  element->setActive(shown);
  if (!shown) return;
  const Vec2 corner{view.viewport.x * screen.x, view.viewport.y * screen.y};
  const Vec2 seen = Vec2(point);
  rect->anchorMin = rect->anchorMax = Vec2(0.f);
  // Pixels to canvas units: a spot at x 500 with the corner at 300 and a scale of 2 gives 100. A
  // scale of zero or less counts as 1.
  rect->anchorOffset = (seen - corner) / (scale > 0.f ? scale : 1.f);
}

bool UiCameraView::isMarker(const GameObject& o) const {
  for (const Marker& marker : markers)
    if (marker.element.get() == &o) return true;
  return false;
}

void UiCameraView::remapReferences(const CloneMap& map) {
  camera = map.map(camera.get());
  for (Marker& m : markers) {
    m.target = map.map(m.target.get());
    m.element = map.map(m.element.get());
  }
}

}  // namespace engine
