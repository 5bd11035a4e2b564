/*
 * Keeps the playback state of one sound source and turns it into voice descriptions for the
 * output. The main voice restarts in place, while each one-shot is a separate voice that lives
 * until its clip ends or the source stops. The game's calls set flags, clips and positions; time
 * passes in advance, and appendVoices then reads the result without changing it. Ids and
 * generations tell a new or restarted sound from one that simply goes on.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

// Ids start at 1 because play() reads 0 as a main voice that has no id yet.
std::uint64_t nextVoiceId() {
  static std::uint64_t next = 1;
  return next++;
}

// NaN reads as the low end, so a bad lerp never reaches a backend.
float clampOr(float v, float lo, float hi) {
  return v >= lo ? std::min(v, hi) : lo;
}

}  // namespace

// main_ and oneShots_ keep their defaults, so the copy is silent and its first play() draws an id
// of its own instead of sharing one.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      loop(other.loop),
      playWhenEnabled(other.playWhenEnabled),
      mute(other.mute),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_) {}

const StepTable& AudioSource::steps() const {
  static const StepTable table = StepTable::of<AudioSource>()
                                     .add("play", &AudioSource::play)
                                     .add("stop", &AudioSource::stop)
                                     .add("pause", &AudioSource::pause)
                                     .add("resume", &AudioSource::resume);
  return table;
}

void AudioSource::setClip(ClipRef clip) {
  if (clip == clip_) return;
  playing_ = false;
  main_.position = 0.0;
  main_.clip.reset();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
  volume_ = clampOr(volume, 0.f, 1.f);
}

void AudioSource::setPitch(float pitch) {
  pitch_ = clampOr(pitch, 0.f, 1000.f);
}

bool AudioSource::canPlay() const {
  return enabled() && gameObject().activeInHierarchy();
}

void AudioSource::play() {
  if (!clip_ || !canPlay()) return;
  // A replay keeps the id and raises the generation, so it reads as the same voice started again.
  if (main_.id == 0) main_.id = nextVoiceId();
  ++main_.generation;
  main_.clip = clip_;
  main_.position = 0.0;
  main_.fresh = true;
  playing_ = true;
  paused_ = false;
}

void AudioSource::stop() {
  playing_ = paused_ = false;
  main_.position = 0.0;
  main_.clip.reset();
  oneShots_.clear();
}

void AudioSource::pause() {
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::resume() {
  paused_ = false;
}

void AudioSource::playOneShot(ClipRef clip, float volumeScale) {
  if (!clip || !canPlay()) return;
  Voice v;
  v.id = nextVoiceId();
  v.generation = 1;
  v.clip = std::move(clip);
  v.scale = clampOr(volumeScale, 0.f, 1000.f);
  v.fresh = true;
  oneShots_.push_back(std::move(v));
}

void AudioSource::setTime(double seconds) {
  const ClipRef& clip = playing_ ? main_.clip : clip_;
  const double length = clip ? clip->length() : 0.0;
  main_.position = std::clamp(seconds, 0.0, length);
  if (playing_) ++main_.generation;
}

bool AudioSource::advanceVoice(Voice& voice, double seconds, bool loops) const {
  // The first advance after a start moves nothing, so the opening frame sounds from the starting
  // position rather than one step in.
  if (voice.fresh) {
    voice.fresh = false;
    return true;
  }
  const double length = voice.clip->length();
  voice.position += seconds;
  // With length 2.0, position 1.75 and a step of 0.5, the sum 2.25 wraps to 0.25 in a loop and
  // ends the voice otherwise. A zero length skips fmod, which would give NaN, and ends even a
  // looping voice.
  if (loops && length > 0.0) {
    voice.position = std::fmod(voice.position, length);
    return true;
  }
  return voice.position < length;
}

void AudioSource::advance(float dt) {
  if (paused_) return;
  const double seconds = static_cast<double>(pitch_) * dt;
  if (playing_ && !advanceVoice(main_, seconds, loop)) {
    playing_ = false;
    main_.position = 0.0;
    main_.clip.reset();
  }
  std::erase_if(oneShots_, [&](Voice& v) { return !advanceVoice(v, seconds, false); });
}

AudioVoice AudioSource::describe(const Voice& voice, float masterVolume) const {
  AudioVoice out;
  out.id = voice.id;
  out.generation = voice.generation;
  out.clip = voice.clip;
  // The one-shot scale may exceed 1, so the gain can too: 0.5 × 3 × 1 gives 1.5.
  out.gain = mute ? 0.f : volume_ * voice.scale * masterVolume;
  out.pitch = pitch_;
  out.paused = paused_;
  out.position = voice.position;
  out.owner = gameObject().name();
  return out;
}

void AudioSource::appendVoices(std::vector<AudioVoice>& out, float masterVolume) const {
  if (playing_) {
    out.push_back(describe(main_, masterVolume));
    out.back().loop = loop;
  }
  for (const Voice& v : oneShots_) {
    out.push_back(describe(v, masterVolume));
    out.back().oneShot = true;
  }
}

void AudioSource::onEnabled() {
  scene().system<AudioSystem>().add(*this);
  if (playWhenEnabled) play();
}

void AudioSource::onDisabled() {
  stop();
  if (auto* system = scene().findSystem<AudioSystem>()) system->remove(*this);
}

}  // namespace engine
