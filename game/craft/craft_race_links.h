// What the craft asks of the race around it: the race flow's nitro bar, the player's
// splash trail, the water sound, and whether the controls are handed over yet. The race
// flow implements it and registers as it starts; until then, with no race at all (a
// showroom, a test), or once it is gone, the craft finds nothing there.
#pragma once

#include "engine/core/weak.h"

namespace engine {
class AudioSource;
class GameObject;
class UiImage;
}  // namespace engine

namespace game {

class CraftRaceLinks {
 public:
  // The race under way, or empty.
  static inline engine::WeakAs<CraftRaceLinks> race;

  virtual engine::UiImage* nitroBarImage() const = 0;
  virtual engine::GameObject* playerSplashTrail() const = 0;
  virtual engine::AudioSource* waterSoundSource() const = 0;
  // Before the race hands the controls over: the wait at the start, the start list and
  // the countdown.
  virtual bool waitingForStart() const = 0;

 protected:
  ~CraftRaceLinks() = default;
};

}  // namespace game
