// Releases the path-following riders all at once: a scene binds start_movement to the
// end of its start animation or to a control.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
}

namespace game {

class start_moving : public engine::ComponentOf<start_moving> {
 public:
  // The riders' craft objects, each carrying a Show_turning_heavy.
  std::vector<engine::Weak<engine::GameObject>> opponents_bikes;

  // ---- public steps ----
  void start_movement();

  const engine::StepTable& steps() const override;
  void remapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
