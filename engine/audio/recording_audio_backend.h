// A backend for tests: it remembers what sounds now and what started, stopped, paused and
// resumed, frame by frame, and can mix what it hears into a mono buffer, so a test can ask
// "was the click played once at 0.2?" or "was the pause silent?".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

struct RecordedVoice {
  std::uint64_t id = 0;
  std::string clip;   // clip name
  std::string owner;  // object name of the source
  float gain = 0.f;
  float pitch = 1.f;
  bool loop = false;
  bool oneShot = false;
  bool paused = false;
  double position = 0.0;
};

struct AudioEvent {
  enum class Kind { Start, Stop, Pause, Resume };
  Kind kind;
  long frame;  // count of update() calls before this one
  RecordedVoice voice;
};

class RecordingAudioBackend : public AudioBackend {
 public:
  void update(std::span<const AudioVoice> voices, float dt) override;

  // What sounds after the last update.
  const std::vector<RecordedVoice>& voices() const { return current_; }
  const RecordedVoice* find(std::string_view clip) const;
  const std::vector<AudioEvent>& events() const { return events_; }
  // Starts (and restarts) of a clip so far.
  int starts(std::string_view clip) const;
  long frames() const { return frames_; }
  void clear();

  // From now on, mixes every update's voices over its dt into mono samples at `sampleRate`.
  void startMixing(int sampleRate);
  const std::vector<float>& mix() const { return mix_; }
  float peak() const;

 private:
  void record(AudioEvent::Kind kind, const RecordedVoice& voice);
  void mixVoice(const AudioVoice& voice, std::size_t first, std::size_t count);

  std::vector<RecordedVoice> current_;
  std::vector<std::uint64_t> generations_;  // beside current_
  std::vector<AudioEvent> events_;
  long frames_ = 0;
  int mixRate_ = 0;
  double mixDue_ = 0.0;  // samples owed, with the fraction carried between frames
  std::vector<float> mix_;
};

}  // namespace engine
