// The main menu's list of the classic rides: opened from its entry on the main menu, it
// loads the ride chosen; the back key or its back button closes it first.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
}

namespace game {

class ClassicRidesList : public engine::ComponentOf<ClassicRidesList> {
 public:
  engine::Weak<engine::GameObject> listPanel;

  // ---- public steps (the menu's buttons) ----
  void classicRidesOpen();
  void classicRidesClose();
  // Loads `scene` when it is one of the classic rides; any other name does nothing.
  void rideClassic(std::string scene);

  // Before the main menu, so the back key closes the list rather than ask to quit.
  int executionOrder() const override { return -5; }
  const engine::StepTable& steps() const override;

 protected:
  void frameStep() override;
};

}  // namespace game
