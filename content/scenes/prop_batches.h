// Props of one material merged into one mesh per square tile of the ground: a software
// renderer pays its vertex set-up per draw, so two hundred trees drawn one by one cost
// the main thread far more than their triangles. Only the drawing is merged: the props'
// own objects (and colliders) stay as they are.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "content/procedural/mesh_builder.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class Scene;
}  // namespace engine

namespace content {

class PropBatches {
 public:
  explicit PropBatches(float tileSize) : tileSize_(tileSize) {}

  // Adds a prop at `pose` (its foot at `position`). A prop with a distant mesh uses it
  // from `distantFrom` metres on; without one it keeps its mesh at every distance.
  void add(const engine::MeshData& near, const engine::MeshData* distant, float distantFrom,
           const engine::Mat4& pose, const engine::Vec3& position);

  // One child of `parent` per tile, on `layer`, with `material`; a tile whose props have
  // distant meshes swaps them all together, from where its nearest prop would have.
  void build(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
             const std::shared_ptr<engine::Material>& material, int layer) const;

 private:
  struct Prop {
    const engine::MeshData* near;
    const engine::MeshData* distant;
    float distantFrom;
    engine::Mat4 pose;
    engine::Vec3 position;
  };
  float tileSize_;
  std::map<std::pair<int, int>, std::vector<Prop>> tiles_;
};

}  // namespace content
