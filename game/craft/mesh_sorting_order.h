// A sorting fix for see-through meshes that must draw over the water: puts the renderer
// on its object late in the transparent order, whenever it is created or enabled.
#pragma once

#include "engine/core/component.h"

namespace game {

class MeshSortingOrder : public engine::ComponentOf<MeshSortingOrder> {
 public:
  static constexpr int kSortingOrder = 1000;

 protected:
  void onCreate() override { apply(); }
  void onEnabled() override { apply(); }

 private:
  void apply();
};

}  // namespace game
