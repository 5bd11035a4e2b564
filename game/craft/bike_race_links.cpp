// What the craft reaches in the race scene's other controllers: the race flow's nitro
// bar, landing splash and splash trail, the stunts' flags and the rider's signed speed.
// Each answers "nothing there" while its controller is absent.
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "game/craft/bike_control.h"

namespace game {

// GameController::instance->nitroBar (game/race): not in the tree yet.
engine::UiImage* BikeControl::nitroBar() const {
  return nullptr;
}

// GameController::instance->playerSplashes (game/race): not in the tree yet.
engine::GameObject* BikeControl::playerSplashes() const {
  return nullptr;
}

// GameController::instance->waterSound (game/race): not in the tree yet.
engine::AudioSource* BikeControl::waterSound() const {
  return nullptr;
}

// DoStunts::instance->fall (rider stunts): not in the tree yet.
void BikeControl::setStuntsFall(bool /*fall*/) {}

// DoStunts::instance->nitro (rider stunts): not in the tree yet.
bool BikeControl::stuntsNitro() const {
  return false;
}
void BikeControl::clearStuntsNitro() {}

// BikeAnimation::instance->speed (rider): not in the tree yet.
float BikeControl::riderSignedSpeed() const {
  return 0.f;
}

}  // namespace game
