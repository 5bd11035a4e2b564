#include "content/scenes/prop_batches.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "content/scenes/render_helpers.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/lod_group.h"

namespace content {

void PropBatches::add(const engine::MeshData& near, const engine::MeshData* distant,
                      float distantFrom, const engine::Mat4& pose, const engine::Vec3& position) {
  const std::pair<int, int> key{int(std::floor(position.x / tileSize_)),
                                int(std::floor(position.z / tileSize_))};
  tiles_[key].push_back({&near, distant, distantFrom, pose, position});
}

void PropBatches::build(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                        const std::shared_ptr<engine::Material>& material, int layer) const {
  for (const auto& [key, props] : tiles_) {
    engine::Vec3 centre{0.f};
    for (const Prop& p : props) centre += p.position;
    centre /= float(props.size());
    // The tile's meshes are about its centre, which the distant swap measures from. It
    // swaps where the eye is far enough that every prop with a distant mesh is past its
    // own distance (the eye is at least the centre's distance less the prop's offset).
    const engine::Mat4 toTile = glm::translate(engine::Mat4(1.f), -centre);
    MeshBuilder near, distant;
    float swapAt = 0.f;
    bool anyDistant = false;
    for (const Prop& p : props) {
      near.append(*p.near, toTile * p.pose);
      distant.append(p.distant ? *p.distant : *p.near, toTile * p.pose);
      if (!p.distant) continue;
      anyDistant = true;
      swapAt = std::max(swapAt, p.distantFrom + glm::distance(centre, p.position));
    }
    engine::GameObject& o = scene.createObject(name + " tile", &parent);
    o.setLayer(layer);
    o.transform().setPosition(centre);
    addModel(o, toMesh(near.take(), name), material);
    if (anyDistant)
      o.addComponent<engine::LodGroup>().addLevel(swapAt,
                                                  toMesh(distant.take(), name + " distant"));
  }
}

}  // namespace content
