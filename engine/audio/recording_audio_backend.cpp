/*
 * Turns successive voice lists into events by comparing each list with the last one, and can also
 * mix the voices into mono samples. current_ and generations_ are kept index for index and
 * replaced together once the comparison is done. Mixing begins when startMixing sets a rate, and
 * each update then appends as many samples as its time step is worth.
 */
#include "engine/audio/recording_audio_backend.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

RecordedVoice recorded(const AudioVoice& v) {
  RecordedVoice r;
  r.id = v.id;
  r.clip = v.clip ? v.clip->name() : std::string();
  // The name is copied because the record outlives the view.
  r.owner = std::string(v.owner);
  r.gain = v.gain;
  r.pitch = v.pitch;
  r.loop = v.loop;
  r.oneShot = v.oneShot;
  r.paused = v.paused;
  r.position = v.position;
  return r;
}

}  // namespace

void RecordingAudioBackend::update(std::span<const AudioVoice> voices, float dt) {
  std::vector<RecordedVoice> next;
  std::vector<std::uint64_t> generations;
  next.reserve(voices.size());
  for (const AudioVoice& v : voices) {
    next.push_back(recorded(v));
    generations.push_back(v.generation);
    auto was = std::find_if(current_.begin(), current_.end(),
                            [&](const RecordedVoice& r) { return r.id == v.id; });
    // A restart is logged as Start even if the pause flag changed too.
    if (was == current_.end() || generations_[was - current_.begin()] != v.generation) {
      record(AudioEvent::Kind::Start, next.back());
    } else if (was->paused != v.paused) {
      record(v.paused ? AudioEvent::Kind::Pause : AudioEvent::Kind::Resume, next.back());
    }
  }
  for (const RecordedVoice& r : current_) {
    const bool gone = std::none_of(voices.begin(), voices.end(),
                                   [&](const AudioVoice& v) { return v.id == r.id; });
    // The voice is gone from the list, so its last recorded state goes with the event.
    if (gone) record(AudioEvent::Kind::Stop, r);
  }
  current_ = std::move(next);
  generations_ = std::move(generations);

  if (mixRate_ > 0) {
    mixDue_ += static_cast<double>(dt) * mixRate_;
    const auto count = static_cast<std::size_t>(mixDue_);
    // Carries over the part of a sample left: at rate 1000, steps of 0.0625 s give 62 samples,
    // then 63.
    mixDue_ -= static_cast<double>(count);
    const std::size_t first = mix_.size();
    mix_.resize(first + count, 0.f);
    for (const AudioVoice& v : voices)
      if (!v.paused && v.clip) mixVoice(v, first, count);
  }
  ++frames_;
}

void RecordingAudioBackend::mixVoice(const AudioVoice& v, std::size_t first, std::size_t count) {
  const double length = v.clip->length();
  const double step = static_cast<double>(v.pitch) / mixRate_;
  for (std::size_t i = 0; i < count; ++i) {
    double t = v.position + step * static_cast<double>(i);
    if (t >= length) {
      // An empty looping clip stops here too, before fmod would divide by 0.
      if (!v.loop || length <= 0.0) break;
      t = std::fmod(t, length);
    }
    // Overlapping voices add up unclamped, so peak can pass 1.
    mix_[first + i] += v.clip->monoAt(t) * v.gain;
  }
}

void RecordingAudioBackend::record(AudioEvent::Kind kind, const RecordedVoice& voice) {
  events_.push_back({kind, frames_, voice});
}

// The pointer is into current_ and holds only until the next update.
const RecordedVoice* RecordingAudioBackend::find(std::string_view clip) const {
  for (const RecordedVoice& r : current_)
    if (r.clip == clip) return &r;
  return nullptr;
}

int RecordingAudioBackend::starts(std::string_view clip) const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
    return e.kind == AudioEvent::Kind::Start && e.voice.clip == clip;
  }));
}

// Sounding voices stay known, so they do not log a second Start.
void RecordingAudioBackend::clear() {
  events_.clear();
  mix_.clear();
}

void RecordingAudioBackend::startMixing(int sampleRate) {
  mixRate_ = std::max(sampleRate, 1);
  mixDue_ = 0.0;
  mix_.clear();
}

float RecordingAudioBackend::peak() const {
  float p = 0.f;
  for (float s : mix_) p = std::max(p, std::abs(s));
  return p;
}

}  // namespace engine
