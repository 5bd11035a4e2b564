/*
 * Steps the registered sources once a frame and submits their voices as one list; sources add and
 * remove themselves as they are enabled and disabled, and are held by plain pointer.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine {

AudioSystem::~AudioSystem() {
  // An empty list stops every voice still sounding.
  if (AudioOutput* out = output()) out->submit({}, 0.f);
}

AudioOutput* AudioSystem::output() const {
  return scene_->engine().services().get<AudioOutput>();
}

void AudioSystem::add(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
    sources_.push_back(&source);
}

void AudioSystem::remove(AudioSource& source) {
  std::erase(sources_, &source);
}

void AudioSystem::frameStep(float /*dt*/, float unscaledDt) {
  AudioOutput* out = output();
  const float master = out ? out->masterVolume() : 1.f;
  voices_.clear();
  for (AudioSource* source : sources_) {
    // Advancing first keeps voices that just ended out of the list.
    source->advance(unscaledDt);
    source->appendVoices(voices_, master);
  }
  if (out) out->submit(voices_, unscaledDt);
}

}  // namespace engine
