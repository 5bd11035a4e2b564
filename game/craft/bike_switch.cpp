/*
 * Gives the controls to one craft of a list, takes them from the others, and then turns the chase
 * camera to it if there is one.
 */
#include "game/craft/bike_switch.h"

#include "engine/core/game_object.h"
#include "game/craft/bike_camera.h"
#include "game/craft/bike_control.h"

namespace game {

void BikeSwitch::CurrentBikeActive(int index) {
  // Checked before anything changes, so a bad index or an empty slot leaves the present craft in
  // control.
  if (index < 0 || index >= static_cast<int>(Bikes.size()) || !Bikes[index]) return;
  for (int i = 0; i < static_cast<int>(Bikes.size()); ++i)
    if (BikeControl* bike = Bikes[i] ? Bikes[i]->getComponent<BikeControl>() : nullptr)
      bike->activeControl = i == index;

  BikeCamera* camera = MyCamera ? MyCamera->getComponent<BikeCamera>() : nullptr;
  if (!camera) return;
  engine::GameObject* chosen = Bikes[index].get();
  camera->target = chosen;
  camera->Switch = 0;
  // A chosen object without a BikeControl is still followed, but the camera keeps its earlier
  // views and rider.
  if (const BikeControl* bike = chosen->getComponent<BikeControl>()) {
    camera->cameraSwitchView = bike->bikeSetting.cameraSwitchView;
    camera->BikerMan = bike->bikeSetting.bikerMan.get();
  }
}

const engine::StepTable& BikeSwitch::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<BikeSwitch>().add("CurrentBikeActive", &BikeSwitch::CurrentBikeActive);
  return table;
}

}  // namespace game
