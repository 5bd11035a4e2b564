// Lamps on the craft that the rider switches on and off (the chase camera's key "e"):
// every frame the lamps are lit exactly while `on` is set.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Light;
}

namespace game {

class CraftLights : public engine::ComponentOf<CraftLights> {
 public:
  std::vector<engine::Weak<engine::Light>> lamps;
  bool on = false;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void frameStep() override;
};

}  // namespace game
