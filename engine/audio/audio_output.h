// The process-wide audio output: the master volume (0 silences everything, as pause and
// the result panels do) and the backend the scenes' sources feed. The app provides one
// as a service; it must outlive the engine, whose last scene silences it on the way out.
#pragma once

#include <span>

#include "engine/audio/audio_backend.h"

namespace engine {

class AudioOutput {
 public:
  // No backend plays nothing; sources still keep their time.
  explicit AudioOutput(AudioBackend* backend = nullptr) { setBackend(backend); }

  float masterVolume() const { return masterVolume_; }
  // Clamped to 0..1.
  void setMasterVolume(float volume);

  AudioBackend& backend() const { return *backend_; }
  void setBackend(AudioBackend* backend) { backend_ = backend ? backend : &silent_; }

  void submit(std::span<const AudioVoice> voices, float dt) { backend_->update(voices, dt); }

 private:
  NullAudioBackend silent_;
  AudioBackend* backend_ = &silent_;
  float masterVolume_ = 1.f;
};

}  // namespace engine
