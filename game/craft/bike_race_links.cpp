// What the craft reaches in the race scene's other controllers: the race flow's nitro
// bar, landing splash and splash trail (through its race links), the stunts' flags and
// the rider's signed speed. Each answers "nothing there" while its controller is absent.
#include "game/craft/bike_animation.h"
#include "game/craft/bike_control.h"
#include "game/craft/craft_race_links.h"
#include "game/craft/do_stunts.h"

namespace game {

engine::UiImage* BikeControl::nitroBar() const {
  const CraftRaceLinks* race = CraftRaceLinks::race.get();
  return race ? race->nitroBarImage() : nullptr;
}

engine::GameObject* BikeControl::playerSplashes() const {
  const CraftRaceLinks* race = CraftRaceLinks::race.get();
  return race ? race->playerSplashTrail() : nullptr;
}

engine::AudioSource* BikeControl::waterSound() const {
  const CraftRaceLinks* race = CraftRaceLinks::race.get();
  return race ? race->waterSoundSource() : nullptr;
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
