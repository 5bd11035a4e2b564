/*
 * Resolves a rectangle by recursion: frameOf climbs the parent chain to a canvas or the root, and
 * each level on the way back applies frameIn to the frame above it. A frame is a matrix to screen
 * space plus a min and max measured from the pivot. Nothing is cached here, so each query walks
 * the chain again.
 */
#include "engine/ui/ui_rect.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

// The element's turn about the screen normal, read off where its x axis points.
float zRotation(const Transform& t) {
  const Vec3 x = t.localRotation() * kRight;
  // An x axis along the screen normal has no direction on screen, so the turn counts as zero.
  if (std::abs(x.x) < 1e-6f && std::abs(x.y) < 1e-6f) return 0.f;
  return glm::degrees(std::atan2(x.y, x.x));
}

UiFrame bareScreen(const GameObject& object) {
  const Screen* screen = object.scene().engine().services().get<Screen>();
  const Screen s = screen ? *screen : Screen{};
  return {glm::mat3(1.f), Vec2(0.f), Vec2(float(s.width), float(s.height))};
}

}  // namespace

void UiRect::pinTo(Vec2 point, Vec2 offset, Vec2 size) {
  anchorMin = anchorMax = pivot = point;
  anchorOffset = offset;
  sizeOffset = size;
}

void UiRect::stretch(float inset) {
  anchorMin = Vec2(0.f);
  anchorMax = Vec2(1.f);
  pivot = Vec2(0.5f);
  anchorOffset = Vec2(0.f);
  // An inset of 10 on a parent 200 wide gives 200 - 20 = 180, centred by the middle pivot.
  sizeOffset = Vec2(-2.f * inset);
}

UiFrame UiRect::frameIn(const UiFrame& parent) const {
  const Vec2 span = parent.size();
  const Vec2 lo = parent.min + anchorMin * span;
  const Vec2 hi = parent.min + anchorMax * span;
  const Vec2 size = (hi - lo) + sizeOffset;
  const Vec2 at = lo + (hi - lo) * pivot + anchorOffset;
  const Transform& t = transform();
  UiFrame f;
  // Scale applies first, then the turn, then the move, so the pivot at the origin stays on its
  // anchored point.
  f.toScreen = parent.toScreen * translation2d(at) * rotation2d(zRotation(t)) *
               scale2d(Vec2(t.localScale()));
  f.min = -size * pivot;
  f.max = size * (Vec2(1.f) - pivot);
  return f;
}

UiFrame UiRect::frame() const {
  return frameOf(gameObject());
}

UiFrame UiRect::frameOf(const GameObject& object) {
  // A canvas ends the climb, whatever its object's own parents are.
  if (const Canvas* canvas = object.getComponent<Canvas>()) return canvas->rootFrame();
  const Transform* parent = object.transform().parent();
  const UiFrame above = parent ? frameOf(parent->gameObject()) : bareScreen(object);
  const UiRect* rect = object.getComponent<UiRect>();
  return rect ? rect->frameIn(above) : above;
}

}  // namespace engine
