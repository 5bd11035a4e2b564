// The engine note of a craft on the classic rides: the loop's pitch and loudness follow
// the craft's speed, from a low idle on the grid to the top note at its top speed. It
// serves the player's craft (the second rider controller) and the path-following riders,
// the riders tuned quieter so the player hears its own engine over the field's.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class AudioSource;
}

namespace game {

class Show_turning_heavy;
class player_movement;

class RideEngineNote : public engine::ComponentOf<RideEngineNote> {
 public:
  engine::Weak<engine::AudioSource> sound;
  // The craft whose speed it follows: the player's, or else a rider's.
  engine::Weak<player_movement> player;
  engine::Weak<Show_turning_heavy> rider;
  float idlePitch = 0.3f, topPitch = 1.2f;
  float idleVolume = 0.1f, topVolume = 0.8f;

  // The speed over the craft's top speed, 0..1 (reversing counts as speed).
  float revs() const;

 protected:
  void frameStep() override;
};

}  // namespace game
