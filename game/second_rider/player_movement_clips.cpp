// player_movement: the rider's clips — boost, standing and running, reversing.
#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "game/second_rider/player_movement.h"

namespace game {

namespace {
constexpr float kBoostSpeed = 75.f;
constexpr float kStandSpeed = 0.25f;
constexpr float kReversingSpeed = 3.f;  // above it the reversing clips end
}  // namespace

// boosted_flag makes each crossing of 75 start one clip: 80 plays boost_enter, and falling to 74
// plays boost_exit. If that same clip is still playing, the flag stays as it is and the next frame
// tries again. The scheduled step follows on when the clip's length is over.
void player_movement::boostAndStandingChecks() {
  if (current_speed > kBoostSpeed && !boosted_flag) {
    if (!playing("boost_enter")) {
      boosted_flag = true;
      play("boost_enter");
      schedule("invoked_in_boosted", clipLength("boost_enter"));
    }
  } else if (current_speed <= kBoostSpeed && boosted_flag) {
    if (!playing("boost_exit")) {
      boosted_flag = false;
      play("boost_exit");
      schedule("running", clipLength("boost_exit"));
    }
  }
  if (current_speed < kStandSpeed && !standing_flag)
    standing();
  else if (current_speed >= kStandSpeed && standing_flag)
    running();
}

void player_movement::standing() {
  // Reversing speeds are also below the standing limit, so without this test standing would cut
  // off the walking-back clips.
  if (playing("stop_run") || playing("back_walk") || playing("back_walk2")) return;
  standing_flag = true;
  fade("stop_run", 0.3f);
}

void player_movement::running() {
  if (playing("slow_run")) return;
  standing_flag = false;
  fade("slow_run", 0.2f);
}

void player_movement::invoked_in_boosted() {
  play("boost");
}

void player_movement::commonTail() {
  // At 3 or less, reversing included, the choice of clip is left to standing, running and
  // startReversing.
  if (current_speed <= kReversingSpeed) return;
  stop("back_walk2");
  stop("back_walk");
  runUnlessRunning();
}

void player_movement::runUnlessRunning() {
  // fade stops the other clips, so a playing death clip must be left out or the rider would run
  // again.
  if (!playing("slow_run") && !playing("death")) fade("slow_run", 0.2f);
}

// The first time the brake takes the craft backwards it turns the rider round; after
// that the walking-back loop is kept going.
void player_movement::startReversing() {
  // brake calls this each frame at zero speed or below; once keeps back_walk from restarting until
  // the accelerator is pressed again.
  if (!once) {
    fade("back_walk", 0.3f);
    standing_flag = false;
    schedule("backCamSwitch", 1.f);
    once = true;
  } else if (!playing("back_walk") && !playing("back_walk2")) {
    standing_flag = false;
    fade("back_walk2", 0.3f);
  }
}

engine::Animation* player_movement::anim() const {
  // Null without an animation object or component; the helpers below then do nothing, playing
  // answers false and clipLength gives 0.
  return animation_obj ? animation_obj->getComponent<engine::Animation>() : nullptr;
}

bool player_movement::playing(std::string_view clip) const {
  const engine::Animation* a = anim();
  return a && a->isPlaying(clip);
}

void player_movement::fade(std::string_view clip, float seconds) {
  if (engine::Animation* a = anim()) a->crossFade(clip, seconds, engine::PlayMode::StopAll);
}

void player_movement::play(std::string_view clip) {
  if (engine::Animation* a = anim()) a->play(clip);
}

void player_movement::stop(std::string_view clip) {
  if (engine::Animation* a = anim()) a->stop(clip);
}

float player_movement::clipLength(std::string_view clip) const {
  const engine::Animation* a = anim();
  const engine::AnimationState* s = a ? a->state(clip) : nullptr;
  return s ? s->length() : 0.f;
}

}  // namespace game
