/*
 * Turns a canvas's object tree into frames and draw items. scaleFactor() and rootFrame() size the
 * layout from the window, walkFrom() hands a frame down the tree, and collect() makes a DrawItem
 * of each live graphic it meets. walk() takes the same path but keeps undrawn touch-only controls,
 * so its visitors see the frames that drawing uses. collectOverlay() joins the items of the screen
 * canvases and the focus outline into one list.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_focus_system.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_touch_only.h"
#include "engine/ui/ui_touch_system.h"

namespace engine {
namespace {

// A touch-only control with keys or a gamepad in use: left out of the picture, not of
// the touches.
bool undrawn(const GameObject& object) {
  const UiTouchOnly* mark = object.getComponent<UiTouchOnly>();
  return mark && mark->isLive() && !mark->drawn();
}

// `drawing` leaves out what is not drawn now, with everything below it.
void walkFrom(const GameObject& object, const UiFrame& frame, const Canvas::Visitor& visit,
              bool drawing) {
  // Visiting before descending puts a child's items after its parent's, so they draw on top. The
  // object passed in is not tested here: callers check the root, the loop checks the children.
  visit(object, frame);
  const Transform& t = object.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    const GameObject& child = t.child(i).gameObject();
    // A skipped child takes its whole subtree with it. A nested canvas walks its own objects from
    // its own root frame; entered here, they would be visited twice.
    if (!child.activeSelf() || child.destroyed() || child.getComponent<Canvas>()) continue;
    if (drawing && undrawn(child)) continue;
    const UiRect* rect = child.getComponent<UiRect>();
    // A child without a UiRect hands its parent's frame on unchanged, so plain grouping objects do
    // not disturb the layout.
    walkFrom(child, rect ? rect->frameIn(frame) : frame, visit, drawing);
  }
}

// Cuts a linear fill out of the frame's rectangle and out of the sprite's uv alike.
void cutFill(const UiImage& image, Vec2& lo, Vec2& hi, Vec4& uv) {
  const int axis = image.fillMethod == FillMethod::Horizontal ? 0
                   : image.fillMethod == FillMethod::Vertical ? 1
                                                              : -1;
  // Other fill methods keep the whole quad and uv.
  if (axis < 0) return;
  const float a = image.fillAmount();
  float& uvLo = axis == 0 ? uv.x : uv.y;
  float& uvHi = axis == 0 ? uv.z : uv.w;
  if (image.fillReversed) {
    // Reversed keeps the far end: x from 100 to 300 at 0.25 becomes 250 to 300, where the plain
    // fill below gives 100 to 150. The uv shrinks by the same share, so the sprite is cropped, not
    // squeezed.
    lo[axis] = hi[axis] - (hi[axis] - lo[axis]) * a;
    uvLo = uvHi - (uvHi - uvLo) * a;
  } else {
    hi[axis] = lo[axis] + (hi[axis] - lo[axis]) * a;
    uvHi = uvLo + (uvHi - uvLo) * a;
  }
}

DrawItem itemFor(const UiGraphic& graphic, const UiFrame& frame, const UiButton* button) {
  DrawItem item;
  item.graphic = &graphic;
  item.rotation = frame.rotation();
  item.pixelScale = frame.pixelScale();
  item.color = graphic.color;
  if (button && button->tints(graphic)) item.color *= button->tint();
  Vec2 lo = frame.min, hi = frame.max;
  if (const auto* image = dynamic_cast<const UiImage*>(&graphic)) {
    item.kind = DrawItem::Kind::Image;
    item.sprite = &image->activeSprite();
    item.uv = item.sprite->uv;
    item.fillMethod = image->fillMethod;
    item.fillAmount = image->fillAmount();
    item.fillReversed = image->fillReversed;
    // item.uv is the item's own copy, so the cut leaves the shared sprite whole.
    cutFill(*image, lo, hi, item.uv);
  } else if (const auto* text = dynamic_cast<const UiText*>(&graphic)) {
    item.kind = DrawItem::Kind::Text;
    item.text = text->text();
    item.codepoints = &text->codepoints();
    item.fontSize = text->fontSize;
    item.alignment = text->alignment;
    item.overflow = text->overflow;
    if (const auto* field = dynamic_cast<const UiTextField*>(text))
      item.caret = field->caretShown();
  }
  // The cut comes first, along the rectangle's own axes, so a turned element's fill turns with it.
  item.corners = frame.cornersOf(lo, hi);
  return item;
}

}  // namespace

Vec2 Canvas::screenSize() const {
  if (const Screen* s = services().get<Screen>()) return {float(s->width), float(s->height)};
  return referenceResolution;
}

float Canvas::scaleFactor() const {
  if (mode == Mode::World) return 1.f;
  const Vec2 screen = screenSize();
  if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
  // Blending logarithms makes doubling and halving cancel out: twice the reference width at half
  // its height gives 1 and -1, which at matchHeight 0.5 is a scale of 1.
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  const float fit = std::exp2(byWidth + (byHeight - byWidth) * matchHeight);
  // A window of zero width or height gives an infinite logarithm and ends here as zero or not
  // finite; rootFrame() divides by the scale, so 1 stands in.
  if (!std::isfinite(fit) || fit <= 0.f) return 1.f;
  const Screen* s = services().get<Screen>();
  const float player =
      !scaleByElements && s && std::isfinite(s->uiScale) && s->uiScale > 0.f ? s->uiScale : 1.f;
  float scale = fit * player;
  // Larger, but never so large that the layout runs off the screen; never below the fit.
  if (player > 1.f) {
    // Example: fit 1.5 and player scale 2 ask for 3; a 1920 pixel window with a minimum width of
    // 960 allows 2. A minimum of 1600 would allow 1.2, which the last step raises back to 1.5.
    if (minimumSize.x > 0.f) scale = std::min(scale, screen.x / minimumSize.x);
    if (minimumSize.y > 0.f) scale = std::min(scale, screen.y / minimumSize.y);
    scale = std::max(scale, fit);
  }
  return scale;
}

UiFrame Canvas::rootFrame() const {
  if (mode == Mode::World)
    return {glm::mat3(1.f), -referenceResolution * 0.5f, referenceResolution * 0.5f};
  const float s = scaleFactor();
  // A 1920x1080 window at scale 1.5 is laid out as 1280x720 units, and the matrix brings those
  // back to pixels.
  return {scale2d(Vec2(s)), Vec2(0.f), screenSize() / s};
}

void Canvas::walk(const Visitor& visit) const {
  if (!isLive()) return;
  walkFrom(gameObject(), rootFrame(), visit, false);
}

void Canvas::collect(std::vector<DrawItem>& out) const {
  if (!isLive() || undrawn(gameObject())) return;
  walkFrom(
      gameObject(), rootFrame(),
      [&](const GameObject& object, const UiFrame& frame) {
        const UiButton* button = nullptr;
        bool lookedForButton = false;
        for (const auto& c : object.components()) {
          const auto* graphic = dynamic_cast<const UiGraphic*>(c.get());
          if (!graphic || !graphic->isLive()) continue;
          // Looked up at the first live graphic and kept for the object's others; the flag also
          // remembers that there was no button.
          if (!lookedForButton) {
            button = object.getComponent<UiButton>();
            lookedForButton = true;
          }
          out.push_back(itemFor(*graphic, frame, button));
          out.back().canvas = this;
        }
      },
      true);
}

std::vector<DrawItem> Canvas::collect() const {
  std::vector<DrawItem> out;
  collect(out);
  return out;
}

void Canvas::onEnabled() {
  scene().system<UiTouchSystem>().addCanvas(*this);
  scene().system<UiFocusSystem>();
}

void Canvas::onDisabled() {
  // findSystem() may give null, in which case there is no list to leave.
  if (auto* events = scene().findSystem<UiTouchSystem>()) events->removeCanvas(*this);
}

std::vector<DrawItem> collectOverlay(Scene& scene) {
  std::vector<DrawItem> out;
  if (const auto* events = scene.findSystem<UiTouchSystem>())
    for (const Canvas* canvas : events->canvases())
      if (canvas->mode == Canvas::Mode::ScreenOverlay) canvas->collect(out);
  // Appended after every canvas so that no element covers the ring.
  if (const auto* focus = scene.findSystem<UiFocusSystem>()) focus->appendOutline(out);
  return out;
}

}  // namespace engine
