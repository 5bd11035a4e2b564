// The craft's sounds: the three engine layers with their pitch (stage 11), the boost
// sound (each boost pass) and the knock on every contact of the hull.
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/smoothing.h"
#include "game/craft/bike_control.h"

namespace game {

namespace {

void fadeVolume(const engine::Weak<engine::AudioSource>& source, float target, float t) {
  if (source) source->setVolume(engine::lerp(source->volume(), target, t));
}

void setPitch(const engine::Weak<engine::AudioSource>& source, float pitch) {
  if (source) source->setPitch(pitch);
}

}  // namespace

// Pitch runs 1.2 at idle to 2.2 at the up-shift point; a shift dips to the low layer for
// 10 steps going up, 20 going down. Idle and reverse keep the idle mix.
void BikeControl::updateEngineSound() {
  const float idle = bikeSetting.idleRPM;
  Pitch = std::clamp((motorRPM - idle) / (bikeSetting.shiftUpRPM - idle) + 1.2f, 1.f, 10.f);
  shiftTime = engine::moveTowards(shiftTime, 0.f, 0.1f);
  if (Pitch != 1.f && currentGear != 0) {
    fadeVolume(bikeSounds.IdleEngine, 1.8f - Pitch, 0.1f);
    const bool pulling = (Pitch > PitchDelay || accel > 0.f) && shiftTime == 0.f;
    fadeVolume(bikeSounds.LowEngine, pulling ? 0.f : 1.f, 0.2f);
    fadeVolume(bikeSounds.HighEngine, pulling ? 1.f : 0.f, 0.2f);
    setPitch(bikeSounds.HighEngine, Pitch);
    setPitch(bikeSounds.LowEngine, Pitch);
    PitchDelay = Pitch;
  } else {
    fadeVolume(bikeSounds.IdleEngine, 1.f, 0.1f);
    fadeVolume(bikeSounds.LowEngine, 0.5f, 0.1f);
    fadeVolume(bikeSounds.HighEngine, 0.f, 0.1f);
  }
}

void BikeControl::boostSound(bool on, float dt) {
  engine::AudioSource* nitro = bikeSounds.nitro.get();
  if (!nitro) return;
  if (on) {
    nitro->setVolume(engine::lerp(nitro->volume(), 1.f, dt * 10.f));
    if (!nitro->isPlaying()) nitro->play();
  } else {
    nitro->setVolume(engine::moveTowards(nitro->volume(), 0.f, 2.f * dt));
    if (nitro->volume() == 0.f) nitro->stop();
  }
}

void BikeControl::onContactEnter(const engine::Contact& /*contact*/) {
  if (bikeSounds.lowCrash) bikeSounds.lowCrash->play();
}

}  // namespace game
