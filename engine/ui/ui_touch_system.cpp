/*
 * Routes each finger to one object for as long as it stays down. frameStep() compares the current
 * touches with held_: a new finger goes through down(), which picks a target and remembers it,
 * later moves go to that same target through drag(), and up() forgets the finger before telling
 * the target. Picking has two stages: hitTest() finds the top-most element that stops touches,
 * then taker() climbs from it to an object that handles them. pickEach() gives the same service
 * for many points by flattening the canvases into one list first.
 */
#include "engine/ui/ui_touch_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_receiver.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_graphic.h"

namespace engine {
namespace {

UiTouchReceiver* receiver(Component& c) {
  return c.isLive() ? dynamic_cast<UiTouchReceiver*>(&c) : nullptr;
}

bool takesTouches(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (!c->isLive()) continue;
    if (dynamic_cast<const UiButton*>(c.get()) || dynamic_cast<UiTouchReceiver*>(c.get()))
      return true;
  }
  return false;
}

// Stopping a touch is wider than taking it: a plain panel whose graphic catches touches handles
// nothing itself, yet keeps the touch from reaching what lies beneath it.
bool stopsTouches(const GameObject& object) {
  for (const auto& c : object.components()) {
    const auto* g = dynamic_cast<const UiGraphic*>(c.get());
    if (g && g->catchesTouches && g->isLive()) return true;
  }
  return takesTouches(object);
}

// Calls the matching handler for each live button or receiver on the object (a copy of the list:
// a handler may add components).
template <class Button, class Receiver>
void forHandlers(GameObject& object, Button onButton, Receiver onReceiver) {
  std::vector<Component*> components;
  for (const auto& c : object.components()) components.push_back(c.get());
  for (Component* c : components) {
    if (auto* b = dynamic_cast<UiButton*>(c)) onButton(*b);
    if (auto* r = receiver(*c)) onReceiver(*r);
  }
}

}  // namespace

void UiTouchSystem::addCanvas(Canvas& canvas) {
  // A canvas added twice is listed once. The list holds plain pointers, so a canvas must be
  // removed before it is destroyed.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
    canvases_.push_back(&canvas);
}

void UiTouchSystem::removeCanvas(Canvas& canvas) {
  std::erase(canvases_, &canvas);
}

std::vector<Canvas*> UiTouchSystem::canvases() const {
  std::vector<Canvas*> out = canvases_;
  // The sort has to be stable, so that canvases with equal sort orders keep the order in which
  // they were added.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

GameObject* UiTouchSystem::hitTest(Vec2 p) const {
  const std::vector<Canvas*> order = canvases();
  struct Candidate {
    const GameObject* object;
    UiFrame frame;
  };
  std::vector<Candidate> candidates;
  // Both loops run backwards, from the canvas drawn last and from the element walked last, so the
  // first frame that contains the point is the top-most one.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if ((*it)->mode != Canvas::Mode::ScreenOverlay) continue;
    candidates.clear();
    (*it)->walk([&](const GameObject& o, const UiFrame& f) {
      if (stopsTouches(o)) candidates.push_back({&o, f});
    });
    for (auto c = candidates.rbegin(); c != candidates.rend(); ++c)
      if (c->frame.contains(p)) return const_cast<GameObject*>(c->object);
  }
  return nullptr;
}

GameObject* UiTouchSystem::taker(GameObject* o) {
  while (o) {
    if (takesTouches(*o)) return o;
    // The climb ends at the canvas's own object, after that object has had its chance to take the
    // touch. Null here means the touch was stopped but nobody handles it.
    if (o->getComponent<Canvas>()) return nullptr;
    Transform* parent = o->transform().parent();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return nullptr;
}

GameObject* UiTouchSystem::pick(Vec2 p) const {
  return taker(hitTest(p));
}

std::vector<GameObject*> UiTouchSystem::pickEach(std::span<const Vec2> points) const {
  // Every element that stops touches, top-most first, with its frame's inverse made once.
  struct Stopper {
    const GameObject* object;
    ScreenRect bounds;
    glm::mat3 toElement;
    Vec2 min, max;
  };
  std::vector<Stopper> stoppers;
  const std::vector<Canvas*> order = canvases();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if ((*it)->mode != Canvas::Mode::ScreenOverlay) continue;
    const std::size_t first = stoppers.size();
    (*it)->walk([&](const GameObject& o, const UiFrame& f) {
      // A frame squashed to nothing, such as one scaled to zero, has no inverse to map points
      // with, so it is left out.
      if (!stopsTouches(o) || std::abs(glm::determinant(f.toScreen)) < 1e-12f) return;
      stoppers.push_back({&o, f.bounds(), glm::inverse(f.toScreen), f.min, f.max});
    });
    // Only this canvas's share is turned round, since the canvases already come top-most first: X,
    // Y followed by a walk of A, B, C becomes X, Y, C, B, A.
    std::reverse(stoppers.begin() + std::ptrdiff_t(first), stoppers.end());
  }
  std::vector<GameObject*> out;
  out.reserve(points.size());
  for (const Vec2 p : points) {
    const Stopper* hit = nullptr;
    for (const Stopper& s : stoppers) {
      // The screen bounds are a cheap first test; a turned element fills only part of them, so the
      // point is then checked in the element's own space.
      if (!s.bounds.contains(p)) continue;
      const Vec2 q = apply2d(s.toElement, p);
      if (q.x >= s.min.x && q.x <= s.max.x && q.y >= s.min.y && q.y <= s.max.y) {
        hit = &s;
        break;
      }
    }
    // Adds an entry for every point, null included, so results line up with the points by index.
    out.push_back(taker(hit ? const_cast<GameObject*>(hit->object) : nullptr));
  }
  return out;
}

UiTouchSystem::Held* UiTouchSystem::find(int finger) {
  for (Held& h : held_)
    if (h.finger == finger) return &h;
  return nullptr;
}

void UiTouchSystem::down(const Touch& touch) {
  GameObject* target = pick(touch.position);
  // Remembered even without a target, so a finger that came down on bare screen presses nothing
  // when it later slides over a button.
  held_.push_back({touch.fingerId, target, touch.position, touch.position});
  if (!target) return;
  const TouchEvent e{touch.fingerId, touch.position, touch.deltaPosition, touch.position};
  forHandlers(
      *target, [&](UiButton& b) { b.fingerDown(touch.fingerId); },
      [&](UiTouchReceiver& r) { r.onTouchDown(e); });
}

void UiTouchSystem::drag(const Touch& touch, const Held& held) {
  // The target is the one from the finger's start, even when the finger has moved off it; it may
  // have gone since.
  GameObject* target = held.target.get();
  if (!target) return;
  const TouchEvent e{touch.fingerId, touch.position, touch.deltaPosition, held.start};
  forHandlers(
      *target, [](UiButton&) {}, [&](UiTouchReceiver& r) { r.onTouchDrag(e); });
}

void UiTouchSystem::up(int finger, Vec2 position, Vec2 delta, bool canceled) {
  Held* held = find(finger);
  if (!held) return;
  // Copied because the erase below invalidates the pointer. The finger is forgotten before the
  // handlers run, so they no longer find it held.
  const Held h = *held;
  std::erase_if(held_, [&](const Held& x) { return x.finger == finger; });
  GameObject* target = h.target.get();
  if (!target) return;
  // Picked afresh at the release: sliding off the target, or a panel now lying over it, makes this
  // false, and so does a canceled touch.
  const bool over = !canceled && pick(position) == target;
  const TouchEvent e{finger, position, delta, h.start};
  forHandlers(
      *target, [&](UiButton& b) { b.fingerUp(finger, over); },
      [&](UiTouchReceiver& r) { r.onTouchUp(e); });
}

void UiTouchSystem::frameStep(float /*dt*/, float /*unscaledDt*/) {
  const Input* input = scene_->engine().services().get<Input>();
  if (!input) return;
  const std::vector<Touch> touches = input->touches();  // a handler may feed input
  auto ending = [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  };
  auto present = [&](int finger, bool endingOnly) {
    return std::any_of(touches.begin(), touches.end(), [&](const Touch& t) {
      return t.fingerId == finger && (!endingOnly || ending(t));
    });
  };
  // A finger gone without an end (touches cleared, focus lost): released, no click.
  for (const Held& h : std::vector<Held>(held_))
    if (!present(h.finger, false)) up(h.finger, h.last, Vec2(0.f), true);
  // A finger number leaves the list once its touch has gone or is no longer ending, which lets a
  // new touch use the same number.
  std::erase_if(ended_, [&](int finger) { return !present(finger, true); });

  for (const Touch& t : touches) {
    // An ended touch can still be listed on a later frame; without this check it would be unknown
    // to held_ and come down again as a second tap.
    if (ending(t) && std::find(ended_.begin(), ended_.end(), t.fingerId) != ended_.end()) continue;
    Held* held = find(t.fingerId);
    // Down and up within one frame is still a tap; a finger already down when the scene
    // started comes down on nothing.
    if (!held && t.phase == TouchPhase::Began) down(t);
    if (!held && t.phase != TouchPhase::Began) {
      if (ending(t))
        down(t);
      else
        held_.push_back({t.fingerId, nullptr, t.position, t.position});
    }
    if (held && t.phase == TouchPhase::Moved) drag(t, *held);
    // Looked up again because down() may have added the finger or moved the list's storage. The
    // position kept here is where a finger that vanishes without an end is released.
    if (Held* h = find(t.fingerId)) h->last = t.position;
    if (ending(t)) {
      up(t.fingerId, t.position, t.deltaPosition, t.phase == TouchPhase::Canceled);
      // Noted after up(), which has already dropped the finger from held_.
      ended_.push_back(t.fingerId);
    }
  }
}

}  // namespace engine
