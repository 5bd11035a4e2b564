// What the craft reaches in the race scene's other controllers: the race flow's nitro
// bar, landing splash and splash trail, the stunts' flags and the rider's signed speed.
// Each answers "nothing there" while its controller is absent.
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "game/craft/bike_animation.h"
#include "game/craft/bike_control.h"
#include "game/craft/do_stunts.h"
#include "game/race/game_controller.h"

namespace game {

engine::UiImage* BikeControl::nitroBar() const {
  GameController* race = GameController::instance.get();
  return race && race->nitroBar ? race->nitroBar->getComponent<engine::UiImage>() : nullptr;
}

engine::GameObject* BikeControl::playerSplashes() const {
  GameController* race = GameController::instance.get();
  return race ? race->playerSplashes.get() : nullptr;
}

engine::AudioSource* BikeControl::waterSound() const {
  GameController* race = GameController::instance.get();
  return race ? race->waterSound.get() : nullptr;
}

void BikeControl::setStuntsFall(bool fall) {
  if (DoStunts* stunts = DoStunts::instance.get()) stunts->fall = fall;
}

bool BikeControl::stuntsNitro() const {
  const DoStunts* stunts = DoStunts::instance.get();
  return stunts && stunts->nitro;
}

void BikeControl::clearStuntsNitro() {
  if (DoStunts* stunts = DoStunts::instance.get()) stunts->nitro = false;
}

float BikeControl::riderSignedSpeed() const {
  const BikeAnimation* rider = BikeAnimation::instance.get();
  return rider ? rider->speed : 0.f;
}

}  // namespace game
