// The race flow's side of the craft's and the tracking's race links: the objects the
// scene wired to it, its phase, and its own steps for the laps and the end of the race.
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object_refs.h"
#include "engine/ui/ui_image.h"
#include "game/race/game_controller.h"

namespace game {

// ---- CraftRaceLinks -------------------------------------------------------------------------

engine::UiImage* GameController::nitroBarImage() const {
  return componentOf<engine::UiImage>(nitroBar);
}

engine::GameObject* GameController::playerSplashTrail() const {
  return playerSplashes.get();
}

engine::AudioSource* GameController::waterSoundSource() const {
  return waterSound.get();
}

bool GameController::waitingForStart() const {
  return phase_ == RacePhase::kWaiting || phase_ == RacePhase::kStartList ||
         phase_ == RacePhase::kCountdown;
}

// ---- TrackingRaceLinks ----------------------------------------------------------------------

bool GameController::raceComplete() const {
  return isComplete;
}

void GameController::timeLap() {
  checkTime();
}

void GameController::completeRace() {
  CompleteFtn();
}

void GameController::failRace() {
  FailFtn();
}

void GameController::showStatPanel(bool shown) {
  show(statPanel, shown);
}

}  // namespace game
