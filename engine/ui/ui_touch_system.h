// The scene's UI input: every frame it reads the touches (from the Input service, when
// one is provided), finds the top-most element under each new finger — later siblings
// and deeper children on top, higher canvas sort orders first — and delivers press,
// release and click to its button and down, drag and up to its touch receivers.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_system.h"
#include "engine/core/weak.h"

namespace engine {

class Canvas;
class GameObject;
class Scene;
struct Touch;

class UiTouchSystem : public SceneSystem {
 public:
  explicit UiTouchSystem(Scene& scene) : scene_(&scene) {}

  // Before audio, so a click's sound goes out in the same frame.
  int order() const override { return -100; }
  void frameStep(float dt, float unscaledDt) override;

  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);
  // The live canvases in draw order: by sort order, then as they came.
  std::vector<Canvas*> canvases() const;

  // The top-most element under a screen point that touches stop at: a shown element with
  // a graphic that catches touches, a button or a touch receiver. Null over bare screen.
  GameObject* hitTest(Vec2 screenPoint) const;
  // The object that takes a touch there: the hit element or the first above it with a
  // live button or touch receiver. Null when nothing takes it (or something blocks it).
  GameObject* pick(Vec2 screenPoint) const;
  // pick() for many points at once, walking the canvases once (the keyboard focus asks
  // for every button it might go to).
  std::vector<GameObject*> pickEach(std::span<const Vec2> screenPoints) const;

 private:
  struct Held {
    int finger;
    Weak<GameObject> target;  // empty: the finger came down on nothing
    Vec2 start;
    Vec2 last;
  };
  void down(const Touch& touch);
  void drag(const Touch& touch, const Held& held);
  void up(int finger, Vec2 position, Vec2 delta, bool canceled);
  Held* find(int finger);
  // From the element a touch stopped at up to the one that takes it.
  static GameObject* taker(GameObject* hit);

  Scene* scene_;
  std::vector<Canvas*> canvases_;
  std::vector<Held> held_;
  std::vector<int> ended_;  // fingers whose end was handled; Input drops them next frame
};

}  // namespace engine
