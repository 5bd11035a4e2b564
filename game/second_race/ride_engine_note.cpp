/*
 * Turns a craft's speed into a share of its top speed and blends the loop's pitch and volume by it
 * each frame.
 */
#include "game/second_race/ride_engine_note.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/smoothing.h"
#include "game/opponents/show_turning_heavy.h"
#include "game/second_rider/player_movement.h"

namespace game {

// A rider is read only without a player. Speed -15 with top 60 gives 0.25, so the default pitch is
// 0.525.
float RideEngineNote::revs() const {
  float speed = 0.f, top = 0.f;
  if (player) {
    speed = std::fabs(player->current_speed);
    top = player->max_speed;
  } else if (rider) {
    speed = std::fabs(rider->current_speed);
    top = rider->max_speed;
  }
  // No top speed rolled yet (a rider on the grid): the engine idles.
  return top > 0.f ? std::clamp(speed / top, 0.f, 1.f) : 0.f;
}

void RideEngineNote::frameStep() {
  if (!sound) return;
  const float r = revs();
  sound->setPitch(engine::lerp(idlePitch, topPitch, r));
  sound->setVolume(engine::lerp(idleVolume, topVolume, r));
}

}  // namespace game
