// The craft switcher: hands the controls to one of the scene's crafts and points the
// chase camera at it, with that craft's fixed views and rider. Nothing in the game calls
// it; a scene may bind `CurrentBikeActive` to a control.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace game {

class BikeSwitch : public engine::ComponentOf<BikeSwitch> {
 public:
  // ---- set in the scene ----
  std::vector<engine::Weak<engine::GameObject>> Bikes;  // each carries a BikeControl
  engine::Weak<engine::GameObject> MyCamera;            // carries the BikeCamera

  // ---- public steps ----
  // An index that names no craft changes nothing.
  void CurrentBikeActive(int index);

  const engine::StepTable& steps() const override;
};

}  // namespace game
