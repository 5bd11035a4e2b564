/*
 * Swaps an object's mesh by distance: the system measures from the eye to every live group, and
 * each group touches its renderer only when its level changes.
 */
#include "engine/render/lod_group.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void LodGroup::addLevel(float distance, std::shared_ptr<Mesh> mesh) {
  levels_.push_back({distance, std::move(mesh)});
}

void LodGroup::choose(float distance) {
  int level = -1;
  // The last match wins, hence ascending order: with levels at 50 and 150, distance 100 gives 0
  // and 20 gives -1.
  for (std::size_t i = 0; i < levels_.size(); ++i)
    if (distance >= levels_[i].distance) level = int(i);
  if (level == current_) return;
  auto* renderer = gameObject().getComponent<MeshRenderer>();
  if (!renderer) return;
  // Saved before the first swap so level -1 can restore it.
  if (!nearest_) nearest_ = renderer->mesh();
  renderer->setMesh(level < 0 ? nearest_ : levels_[std::size_t(level)].mesh);
  current_ = level;
}

void LodGroup::onCreate() {
  scene().system<LodSystem>().add(this);
}

void LodSystem::chooseFor(const Vec3& eye) {
  for (LodGroup* group : groups_.live())
    group->choose(glm::distance(eye, group->transform().position()));
}

}  // namespace engine
