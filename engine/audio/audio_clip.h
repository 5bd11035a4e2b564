// A sound as the game holds it: PCM samples in memory, mono or stereo, at a sample rate.
// Clips are shared and never change, so sources and backends may keep them without copies.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // `samples` are interleaved, -1..1. Channels outside 1..2 become mono; a trailing
  // partial frame is dropped.
  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);
  static std::shared_ptr<const AudioClip> make(std::string name, int channels, int sampleRate,
                                               std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate,
                                             std::move(samples));
  }

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  std::int64_t frames() const { return static_cast<std::int64_t>(samples_.size()) / channels_; }
  double length() const { return static_cast<double>(frames()) / sampleRate_; }
  const std::vector<float>& samples() const { return samples_; }
  // Unique for the life of the process; backends key their buffers on it.
  std::uint64_t id() const { return id_; }

  // The channels averaged at `seconds`, linearly interpolated; 0 outside the clip.
  float monoAt(double seconds) const;

 private:
  float monoFrame(std::int64_t frame) const;

  std::string name_;
  int channels_;
  int sampleRate_;
  std::vector<float> samples_;
  std::uint64_t id_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
