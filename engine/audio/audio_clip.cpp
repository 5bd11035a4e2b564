/*
 * Builds clips with whole frames and a fresh id, and reads them back as one channel by blending
 * neighbouring frames.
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
    : name_(std::move(name)),
      channels_(channels == 2 ? 2 : 1),
      sampleRate_(std::max(sampleRate, 1)),
      samples_(std::move(samples)),
      id_(nextClipId()) {
  // Seven stereo samples become six, so a frame read never runs past the vector.
  samples_.resize(samples_.size() - samples_.size() % channels_);
}

float AudioClip::monoFrame(std::int64_t frame) const {
  if (frame < 0 || frame >= frames()) return 0.f;
  const auto* s = &samples_[static_cast<size_t>(frame * channels_)];
  return channels_ == 2 ? 0.5f * (s[0] + s[1]) : s[0];
}

float AudioClip::monoAt(double seconds) const {
  const double at = seconds * sampleRate_;
  const double whole = std::floor(at);
  const auto frame = static_cast<std::int64_t>(whole);
  const auto t = static_cast<float>(at - whole);
  // At 10 Hz, 0.25 s is position 2.5: half of frame 2 plus half of frame 3. The last frame fades
  // towards 0.
  return monoFrame(frame) * (1.f - t) + monoFrame(frame + 1) * t;
}

}  // namespace engine
