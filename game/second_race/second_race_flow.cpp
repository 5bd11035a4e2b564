#include "game/second_race/second_race_flow.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_text.h"
#include "game/frontend/menu_input.h"
#include "game/opponents/start_moving.h"
#include "game/second_rider/distance_between_player_position_and_waypoints.h"
#include "game/second_rider/player_movement.h"

namespace game {
namespace {

void show(const engine::Weak<engine::GameObject>& o, bool shown) {
  if (o) o->setActive(shown);
}

}  // namespace

void SecondRaceFlow::onStart() {
  instance = this;
  setPaused(false);
  // The player waits on the grid with the riders: the controller starts at the release.
  if (rider) rider->setEnabled(false);
  show(pausePanel, false);
  show(finishPanel, false);
}

void SecondRaceFlow::onRemove() {
  // A scene left while paused must not leave the next one standing still.
  if (paused_) setPaused(false);
}

void SecondRaceFlow::frameStep() {
  readBackKey();
  if (phase_ == Phase::kGrid) countDown();
}

// One word a second: "3", "2", "1", then "GO" at the release, gone a second later.
void SecondRaceFlow::countDown() {
  countdown_ += time().deltaTime();
  const int word = static_cast<int>(countdown_);
  if (word != shownWord_ && word < static_cast<int>(countdownWords.size())) {
    shownWord_ = word;
    if (countdownText) countdownText->setText(countdownWords[word]);
  }
  if (word + 1 >= static_cast<int>(countdownWords.size())) release();
}

void SecondRaceFlow::release() {
  phase_ = Phase::kRacing;
  if (rider) rider->setEnabled(true);
  if (riders) riders->start_movement();
  if (tracker) {
    tracker->race_start();
    // The lap shows from the start; the tracker writes it again as each lap completes.
    if (tracker->current_lap_text)
      tracker->current_lap_text->setText(std::to_string(tracker->current_lap));
  }
  schedule("hideCountdown", 1.f);
}

bool SecondRaceFlow::pauseKeyReleased() const {
  const auto* input = services().get<engine::Input>();
  return input && std::any_of(pauseKeys.begin(), pauseKeys.end(),
                              [&](const std::string& key) { return input->keyUp(key); });
}

// As in the main races: the back key and the pause keys pause and resume; from the
// finish the back key leaves for the menu.
void SecondRaceFlow::readBackKey() {
  const bool back = takeBackKey(services());
  if (!back && !pauseKeyReleased()) return;
  if (phase_ == Phase::kFinished) {
    if (back) backToMenu();
  } else if (paused_) {
    resumeGame();
  } else {
    pauseGame();
  }
}

// As the main races pause: the game stands still and falls silent.
void SecondRaceFlow::setPaused(bool paused) {
  paused_ = paused;
  engine().time().setTimeScale(paused ? 0.f : 1.f);
  if (auto* audio = services().get<engine::AudioOutput>())
    audio->setMasterVolume(paused ? 0.f : 1.f);
  show(pausePanel, paused);
}

void SecondRaceFlow::pauseGame() {
  if (phase_ != Phase::kFinished) setPaused(true);
}

void SecondRaceFlow::resumeGame() {
  if (paused_) setPaused(false);
}

void SecondRaceFlow::backToMenu() {
  setPaused(false);
  if (!menuScene.empty()) engine().loadScene(menuScene);
}

void SecondRaceFlow::raceAgain() {
  setPaused(false);
  engine().loadScene(scene().buildIndex());
}

// The player is home: the riders ride on, the player's controller rolls out.
void SecondRaceFlow::finishRace(int place) {
  if (phase_ == Phase::kFinished) return;
  phase_ = Phase::kFinished;
  place_ = place;
  if (rider) rider->race_complete();
  show(controls, false);
  show(finishPanel, true);
  if (finishPlaceText && place >= 1 && place <= static_cast<int>(placeWords.size()))
    finishPlaceText->setText(placeWords[place - 1]);
}

void SecondRaceFlow::hideCountdown() {
  if (countdownText) countdownText->setText("");
}

const engine::StepTable& SecondRaceFlow::steps() const {
  static const engine::StepTable table = engine::StepTable::of<SecondRaceFlow>()
                                             .add("pauseGame", &SecondRaceFlow::pauseGame)
                                             .add("resumeGame", &SecondRaceFlow::resumeGame)
                                             .add("backToMenu", &SecondRaceFlow::backToMenu)
                                             .add("raceAgain", &SecondRaceFlow::raceAgain)
                                             .add("finishRace", &SecondRaceFlow::finishRace)
                                             .add("hideCountdown", &SecondRaceFlow::hideCountdown);
  return table;
}

}  // namespace game
