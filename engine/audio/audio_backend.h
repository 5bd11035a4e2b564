// What reaches the speakers: every frame the scene's audio system hands the backend the
// voices sounding now, and the backend makes its output match. A voice missing from the
// list has stopped. Backends: OpenAL Soft, a recorder for tests, and silence.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

struct AudioVoice {
  std::uint64_t id = 0;          // stable while the voice sounds
  std::uint64_t generation = 0;  // changes when the voice starts again or jumps
  ClipRef clip;
  float gain = 1.f;  // volume × one-shot scale × master volume; 0 when muted
  float pitch = 1.f;
  bool loop = false;
  bool oneShot = false;
  bool paused = false;
  double position = 0.0;   // seconds into the clip
  std::string_view owner;  // the source's object name, valid during update() only
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // The voices sounding after a frame of `dt` real seconds.
  virtual void update(std::span<const AudioVoice> voices, float dt) = 0;
};

class NullAudioBackend : public AudioBackend {
 public:
  void update(std::span<const AudioVoice>, float) override {}
};

}  // namespace engine
