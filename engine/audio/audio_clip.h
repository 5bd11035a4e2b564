// A sound as the game holds it: PCM samples in memory, mono or stereo, at a sample rate.
// Clips are shared and never change, so sources and backends may keep them without copies.
// A clip may instead be given a maker that synthesises it on first need: a headless race
// holds its crafts' sounds without paying for samples no sound device will play.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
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

  // What a maker hands back: the same three things the eager constructor takes.
  struct Pcm {
    int channels = 1;
    int sampleRate = 1;
    std::vector<float> samples;
  };
  // Made on the first call of any accessor below but name() and id(), once, on any thread.
  AudioClip(std::string name, std::function<Pcm()> maker);
  static std::shared_ptr<const AudioClip> lazy(std::string name, std::function<Pcm()> maker) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(maker));
  }

  const std::string& name() const { return name_; }
  int channels() const { return made().channels_; }
  int sampleRate() const { return made().sampleRate_; }
  std::int64_t frames() const {
    const AudioClip& c = made();
    return static_cast<std::int64_t>(c.samples_.size()) / c.channels_;
  }
  double length() const { return static_cast<double>(frames()) / sampleRate(); }
  const std::vector<float>& samples() const { return made().samples_; }
  // Unique for the life of the process; backends key their buffers on it.
  std::uint64_t id() const { return id_; }

  // The channels averaged at `seconds`, linearly interpolated; 0 outside the clip.
  float monoAt(double seconds) const;

 private:
  float monoFrame(std::int64_t frame) const;
  const AudioClip& made() const {
    if (lazy_) std::call_once(madeOnce_, [this] { make(); });
    return *this;
  }
  void make() const;
  void take(int channels, int sampleRate, std::vector<float> samples) const;

  std::string name_;
  mutable int channels_ = 1;
  mutable int sampleRate_ = 1;
  mutable std::vector<float> samples_;
  std::uint64_t id_;
  bool lazy_ = false;
  mutable std::function<Pcm()> maker_;
  mutable std::once_flag madeOnce_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
