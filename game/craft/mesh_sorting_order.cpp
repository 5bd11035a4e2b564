/*
 * Sets a fixed sorting order on the object's mesh renderer, if it has one.
 */
#include "game/craft/mesh_sorting_order.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void MeshSortingOrder::apply() {
  if (auto* renderer = gameObject().getComponent<engine::MeshRenderer>())
    renderer->sortingOrder = kSortingOrder;
}

}  // namespace game
