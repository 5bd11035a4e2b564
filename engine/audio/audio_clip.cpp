/*
 * Builds clips from samples given up front or from a maker run on first need, and reads them as
 * mono. Both routes end in take, which leaves one or two channels, a rate of at least 1 and whole
 * frames only.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

std::uint64_t nextClipId() {
  // Clips may be made on a loading thread while the scene is built.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), id_(nextClipId()) {
  take(channels, sampleRate, std::move(samples));
}

// The id is given out now, so a clip can be identified without synthesising it.
AudioClip::AudioClip(std::string name, std::function<Pcm()> maker)
    : name_(std::move(name)), id_(nextClipId()), lazy_(true), maker_(std::move(maker)) {}

void AudioClip::take(int channels, int sampleRate, std::vector<float> samples) const {
  channels_ = channels == 2 ? 2 : 1;
  sampleRate_ = std::max(sampleRate, 1);
  samples_ = std::move(samples);
  // Relies on channels_ being set above: 7 stereo samples are cut to 6, which is 3 frames.
  samples_.resize(samples_.size() - samples_.size() % channels_);
}

void AudioClip::make() const {
  Pcm pcm = maker_();
  take(pcm.channels, pcm.sampleRate, std::move(pcm.samples));
  // Not reached if the maker throws, so a later call can try again.
  maker_ = nullptr;  // the synthesiser's captures are not needed again
}

float AudioClip::monoFrame(std::int64_t frame) const {
  if (frame < 0 || frame >= frames()) return 0.f;  // frames() makes a lazy clip first
  // Stereo frame 3 starts at sample 6, with its right channel at 7.
  const auto* s = &samples_[static_cast<size_t>(frame * channels_)];
  return channels_ == 2 ? 0.5f * (s[0] + s[1]) : s[0];
}

float AudioClip::monoAt(double seconds) const {
  const double at = seconds * sampleRate_;
  const double whole = std::floor(at);
  const auto frame = static_cast<std::int64_t>(whole);
  const auto t = static_cast<float>(at - whole);
  return monoFrame(frame) * (1.f - t) + monoFrame(frame + 1) * t;
}

}  // namespace engine
