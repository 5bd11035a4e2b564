// The flow of a race of the second set of rides: a countdown on the grid while the
// riders wait, then the second rider and every path-following rider let go together; the
// back key pauses and resumes (the pause offers the menu, and from the finish the key
// leads there); the finish shows the place and offers the race again or the menu.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace game {

class distance_between_player_position_and_waypoints;
class player_movement;
class start_moving;

class SecondRaceFlow : public engine::ComponentOf<SecondRaceFlow> {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;

  // One phase at a time, in this order.
  enum class Phase {
    kGrid,      // counting down; riders and the player held
    kRacing,    // everyone let go
    kFinished,  // the player is home; the finish panel is up
  };

  static inline engine::Weak<SecondRaceFlow> instance;

  // ---- set by the scene ----
  engine::Weak<start_moving> riders;    // its start_movement lets the riders go
  engine::Weak<player_movement> rider;  // the player's controller, held disabled till then
  // Its lap count starts at the release, when there is one (the "Level_" courses).
  engine::Weak<distance_between_player_position_and_waypoints> tracker;
  engine::Weak<engine::UiText> countdownText;
  std::vector<std::string> countdownWords;  // shown one a second, the last at the release
  ObjectRef controls;                       // the pedals and the HUD, hidden at the finish
  ObjectRef pausePanel;
  ObjectRef finishPanel;
  engine::Weak<engine::UiText> finishPlaceText;
  std::vector<std::string> placeWords;  // "1st", "2nd" …: index = place − 1
  std::string menuScene;
  // The keys of the player's pause binding; the back key pauses as well.
  std::vector<std::string> pauseKeys;

  Phase phase() const { return phase_; }
  int finishingPlace() const { return place_; }
  bool paused() const { return paused_; }

  // ---- public steps (buttons, messages) ----
  void pauseGame();
  void resumeGame();
  void backToMenu();
  void raceAgain();
  void finishRace(int place);
  void hideCountdown();

  const engine::StepTable& steps() const override;

 protected:
  void onStart() override;
  void frameStep() override;
  void onRemove() override;

 private:
  void countDown();
  void release();
  void readBackKey();
  bool pauseKeyReleased() const;
  void setPaused(bool paused);

  Phase phase_ = Phase::kGrid;
  float countdown_ = 0.f;  // seconds since the countdown began
  int shownWord_ = -1;
  int place_ = 0;
  bool paused_ = false;
};

}  // namespace game
