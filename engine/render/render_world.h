// The scene's list of what there is to draw: renderers, lights, cameras, projectors,
// water and camera-facing tags register here when created, so the backend need not
// search every object each frame.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_system.h"
#include "engine/core/weak.h"

namespace engine {

class Billboard;
class Camera;
class Light;
class MeshRenderer;
class Projector;
class Scene;
class WaterSurface;

// Components of one kind, held weakly; gone ones drop out when the list is read.
template <class T>
class LiveList {
 public:
  void add(T* item) { items_.emplace_back(item); }
  // The members that are enabled on active objects, in registration order.
  std::vector<T*> live() {
    std::vector<T*> out;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      T* item = items_[i].get();
      if (!item) continue;
      items_[kept++] = items_[i];
      if (item->isLive()) out.push_back(item);
    }
    items_.resize(kept);
    return out;
  }

 private:
  std::vector<Weak<T>> items_;
};

class RenderWorld : public SceneSystem {
 public:
  explicit RenderWorld(Scene&) {}

  LiveList<MeshRenderer> renderers;
  LiveList<Light> lights;
  LiveList<Camera> cameras;
  LiveList<Projector> projectors;
  LiveList<WaterSurface> waters;
  LiveList<Billboard> billboards;
};

// The scene's render list (made on first use).
RenderWorld& renderWorld(Scene& scene);

}  // namespace engine
